// The entries that write to the positioner, worked as a user works them: typed into with the keyboard focus, and left
// with the mouse or the keyboard.

#include "common/ItemName.h"
#include "gui/pages/configuration/CConfig_Cust_CharIds.h"
#include "gui/pages/configuration/CConfig_Cust_GainsIds.h"
#include "gui/pages/configuration/CEditVariableIds.h"
#include "gui/pages/configuration/CPControlIds.h"
#include "gui/pages/overview/CDashboardIds.h"
#include "tests/support/pages/CPageDriver.h"

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <fstream>

namespace {

using namespace testing;
using test::Leaving;
using test::Wrote;

constexpr std::uint8_t kDigital = 0x01; // of ControlEnable

/// An entry, the button that writes what it holds, and what it takes.
struct Entry {
    const char* name;
    ViewId view;
    /// Puts the positioner where the entry can be used, before the page is shown and again before each case.
    std::function<void(test::CPageDriver&)> prepare;
    int entry;
    int apply;
    int retrieve; ///< 0 for a page without one
    ParameterId parameter;
    /// The numbers that the entry takes, as its refusal names them.
    const wchar_t* lowest;
    const wchar_t* highest;
    const wchar_t* inRange;
    double inRangeWritten;
    const wchar_t* tooHigh;
    /// What the entry shows once it is left with tooHigh in it, other than for the button.
    const wchar_t* tooHighLeft;
    /// Whether the button then writes that; else the entry's check has taken the button away.
    bool writesWhatLeavingShows;
    /// The button turns the entry's text into capitals before it judges it.
    bool capitals = false;
};

std::wstring Capitals(std::wstring text)
{
    std::ranges::transform(text, text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text;
}

void Fill(std::wstring& text, std::initializer_list<std::wstring> values)
{
    for (const std::wstring& value : values)
        if (const std::size_t at = text.find(L"%s"); at != text.npos)
            text.replace(at, 2, value);
}

// Works the keyboard focus, which a window of another test process would take: the suite runs alone.
class EntriesSerial : public TestWithParam<Entry>, public test::CPageDriver {
protected:
    void Prepare()
    {
        GetParam().prepare(*this);
        if (GetParam().retrieve)
            Press(GetParam().retrieve);
        Device().ClearRecords();
    }

    /// What the page says when the button finds the text in the entry.
    std::wstring Refusal(const std::wstring& typed) const
    {
        const Entry& entry = GetParam();
        std::wstring said = TextOf(typed.empty() ? L"ENTRY_EMPTY" : L"ENTRY_REFUSED");
        if (typed.empty())
            Fill(said, {entry.lowest, entry.highest});
        else
            Fill(said, {typed, entry.lowest, entry.highest});
        return said;
    }
};

// Whatever the entry holds and however it is left, the button writes the number that the entry shows or nothing, and
// then says why. A text that holds no number stays as typed and is never written as one. Left for the button, the
// entry is judged as typed; left otherwise, a number beyond the limits may show the nearest one that the entry takes.
TEST_P(EntriesSerial, TheButtonWritesWhatTheEntryShowsOrNothing)
{
    const Entry& entry = GetParam();
    entry.prepare(*this);
    Show(entry.view);
    TickUntil([&] { return IsEnabled(entry.entry) && !Text(entry.entry).empty(); }, 12);
    const std::wstring kTypes[] = {L"", L"abc", entry.tooHigh, entry.inRange};
    for (const std::wstring& typed : kTypes) {
        for (const Leaving leaving : {Leaving::ClickOnButton, Leaving::Tab, Leaving::ClickElsewhere, Leaving::Enter}) {
            SCOPED_TRACE(Message() << "\"" << testing::PrintToString(typed) << "\", left by " << NameOf(leaving));
            Prepare();
            const std::size_t said = Dialogs().size();
            TypeWithFocus(entry.entry, typed);
            LeaveEntry(leaving, entry.apply);
            const bool leftForTheButton = leaving == Leaving::ClickOnButton || IsFocusOnAButton();
            const bool limited = typed == entry.tooHigh && !leftForTheButton;
            if (leaving == Leaving::Enter) {
                EXPECT_EQ(::GetFocus(), Item(entry.entry).Handle()) << "Enter stays in the entry";
                EXPECT_THAT(Device().Writes(), IsEmpty()) << "and writes nothing";
            }
            if (leaving != Leaving::ClickOnButton) {
                EXPECT_EQ(Text(entry.entry), limited ? entry.tooHighLeft : typed);
                if (limited && !entry.writesWhatLeavingShows) {
                    EXPECT_FALSE(IsEnabled(entry.apply));
                    continue;
                }
                Click(entry.apply);
            }
            Settle();
            AwaitDtm();
            if (typed == entry.inRange) {
                EXPECT_THAT(Device().Writes(), Contains(Wrote(entry.parameter, entry.inRangeWritten)));
                EXPECT_EQ(Dialogs().size(), said);
            } else if (limited) {
                EXPECT_THAT(Device().Writes(), Contains(Wrote(entry.parameter, std::stod(entry.tooHighLeft))));
                EXPECT_EQ(Dialogs().size(), said);
            } else {
                const std::wstring judged = entry.capitals ? Capitals(typed) : typed;
                EXPECT_THAT(Device().Writes(), IsEmpty());
                ASSERT_EQ(Dialogs().size(), said + 1);
                EXPECT_EQ(Dialogs().back(), Refusal(judged));
                EXPECT_EQ(Text(entry.entry), judged);
                if (typed == L"abc" && leaving == Leaving::ClickOnButton)
                    SavePicture(std::wstring(L"Refused") + std::wstring(entry.name, entry.name + strlen(entry.name)));
            }
            EXPECT_TRUE(IsEnabled(entry.apply)) << "the button is given back";
        }
    }
}

// Rows of a variable list: a tight shutoff that may be written.
constexpr char kVariableList[] = "59 104 -10 110 RW\n";

INSTANTIATE_TEST_SUITE_P(Pages, EntriesSerial,
                         Values(Entry{"DigitalCommand", ViewId::Dashboard,
                                      [](test::CPageDriver& driver) {
                                          driver.Device().Set(Param::ControlEnable, kDigital);
                                          driver.Device().Set(Param::PARAMETER_CmdPctDigital, 30);
                                      },
                                      IDC_DIGITAL_COMMAND, IDC_APPLY, 0, Param::PARAMETER_CmdPctDigital, L"-10",
                                      L"110 %", L"42.5", 42.5, L"150", L"110", true},
                                Entry{"PressureControlWindow", ViewId::PressureControl,
                                      [](test::CPageDriver& driver) {
                                          driver.Device().Set(Param::DipSwSaved,
                                                              0); // high friction, with which the window is set
                                          driver.Device().Set(Param::PARAMETER_PressureControlWindow, 5);
                                      },
                                      IDC_WINDOW, IDC_APPLY, IDC_RETRIEVE, Param::PARAMETER_PressureControlWindow, L"0",
                                      L"327", L"12.5", 12.5, L"400", L"327", true},
                                Entry{"Gain", ViewId::Gains,
                                      [](test::CPageDriver& driver) { driver.Device().Set(Param::PGainMaxOpn, 1200); },
                                      IDC_P_OPEN, IDC_APPLY, IDC_RETRIEVE, Param::PGainMaxOpn, L"0", L"32767", L"900",
                                      900, L"40000", L"32767", true},
                                Entry{"CurvePoint", ViewId::CustomCharacterization,
                                      [](test::CPageDriver& driver) {
                                          constexpr int kPoints = 21;
                                          for (int i = 0; i < kPoints; ++i) {
                                              driver.Device().Set(Param::CurveCstX_00 + i, 5 * i);
                                              driver.Device().Set(Param::CurveCstY_0 + i, 5 * i);
                                          }
                                      },
                                      IDC_OUTPUT(5), IDC_APPLY, IDC_RETRIEVE, Param::CurveCstY_0 + 5, L"0", L"100",
                                      L"31.5", 31.5, L"150", L"100", true},
                                Entry{"EditVariable", ViewId::EditVariable,
                                      [](test::CPageDriver& driver) {
                                          static bool listed = false;
                                          if (!std::exchange(listed, true)) {
                                              driver.Frame().SetItem(ItemName::kAddTech);
                                              driver.AwaitDtm();
                                              std::ofstream(test::InstallFolder() / L"varnum.txt") << kVariableList;
                                          }
                                          driver.Device().Set(Param::PARAMETER_TightShutoffUpr, 98.46);
                                      },
                                      IDC_VALUE, IDC_APPLY, IDC_RETRIEVE, Param::PARAMETER_TightShutoffUpr, L"-10",
                                      L"110", L"12.5", 12.5, L"150", L"98.5", false, true}),
                         [](const TestParamInfo<Entry>& info) { return info.param.name; });

} // namespace
