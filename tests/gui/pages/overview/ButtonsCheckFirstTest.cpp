// A button that writes, starts or asks judges every entry that it uses first: with one that holds no number, it says
// so and nothing else, writing, starting and asking nothing. Worked as a user works the page: typed into with the
// keyboard focus, and left with a click on the button or with Tab.

#include "gui/pages/calibration/CalibrationIds.h"

// The calibration pages number their items from the same numbers as the signature test pages.
constexpr int kCalibrationStart = IDC_START;
constexpr int kInitials = IDC_INITIALS;
#undef IDC_START
#undef IDC_PROGRESS

#include "gui/pages/diagnostics/CPartialStrokeIds.h"
#include "gui/pages/diagnostics/CRampTestIds.h"
#include "gui/pages/diagnostics/SignaturePageIds.h"
#include "gui/pages/overview/CDashboardIds.h"
#include "gui/pages/transfer/CDiagnostic_HDRLIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Leaving;

constexpr std::uint8_t kDigital = 0x01; // of ControlEnable

/// An entry that the button uses, with the numbers that its refusal names.
struct Used {
    int entry;
    const wchar_t* lowest;
    const wchar_t* highest;
};

struct Button {
    const char* name;
    ViewId view;
    int button;
    std::vector<Used> entries;
    std::function<void(test::CPageDriver&)> prepare = {};
};

/// The dialogs that the driver's page has shown after the first `count`.
std::vector<std::wstring> SaidSince(const test::CPageDriver& driver, std::size_t count)
{
    const std::vector<std::wstring> said = driver.Dialogs();
    return {said.begin() + static_cast<std::ptrdiff_t>(count), said.end()};
}

void Fill(std::wstring& text, std::initializer_list<std::wstring> values)
{
    for (const std::wstring& value : values)
        if (const std::size_t at = text.find(L"%s"); at != text.npos)
            text.replace(at, 2, value);
}

const Used kPosition[] = {{IDC_START_POSITION, L"-10", L"110"}, {IDC_STOP_POSITION, L"-10", L"110"}};
const std::vector<Used> kPartialStroke = {kPosition[0],
                                          kPosition[1],
                                          {IDC_TIME_LIMIT, L"0", L"65.5"},
                                          {IDC_HOLD_TIME, L"2", L"65.5"},
                                          {IDC_PST_RAMP_TIME, L"0", L"65.5"}};

// Works the keyboard focus, which a window of another test process would take: the suite runs alone.
class ButtonsCheckFirstSerial : public TestWithParam<Button>, public test::CPageDriver {
protected:
    std::wstring Refusal(const Used& used, const std::wstring& typed) const
    {
        std::wstring said = TextOf(typed.empty() ? L"ENTRY_EMPTY" : L"ENTRY_REFUSED");
        if (typed.empty())
            Fill(said, {used.lowest, used.highest});
        else
            Fill(said, {typed, used.lowest, used.highest});
        return said;
    }
};

// "1,5" has a thousands separator before one digit: it is no number, not fifteen.
TEST_P(ButtonsCheckFirstSerial, RefusesAnEntryWithoutANumberBeforeItWritesOrAsksAnything)
{
    const Button& button = GetParam();
    ASSERT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
    if (button.prepare)
        button.prepare(*this);
    Show(button.view);
    TickUntil([&] { return IsEnabled(button.button) && !Text(button.entries.front().entry).empty(); }, 40);
    for (const Used& used : button.entries) {
        for (const std::wstring typed : {L"", L"abc", L"1,5"}) {
            for (const Leaving leaving : {Leaving::ClickOnButton, Leaving::Tab}) {
                SCOPED_TRACE(Message() << "entry " << used.entry << " \"" << PrintToString(typed) << "\", left by "
                                       << NameOf(leaving));
                Device().ClearRecords();
                const std::size_t said = Dialogs().size();
                TypeWithFocus(used.entry, typed);
                LeaveEntry(leaving, button.button);
                EXPECT_EQ(Text(used.entry), typed) << "a text without a number stays as typed";
                if (leaving != Leaving::ClickOnButton)
                    Click(button.button);
                Settle();
                AwaitDtm();
                EXPECT_THAT(Device().Writes(), IsEmpty());
                EXPECT_THAT(SaidSince(*this, said), ElementsAre(Refusal(used, typed))) << "and no question is asked";
                EXPECT_TRUE(IsEnabled(button.button)) << "the button is given back";
                // The next entry's case begins with a number here, which this entry's own rule keeps.
                TypeWithFocus(used.entry, used.lowest);
                LeaveEntry(Leaving::Tab, button.button);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ButtonsCheckFirstSerial,
    Values(Button{"RampTestStart",
                  ViewId::RampTest,
                  IDC_START,
                  {kPosition[0], kPosition[1], {IDC_HOLD_TIME, L"1", L"65"}, {IDC_RAMP_TIME, L"0", L"65"}}},
           Button{"StepTestStart",
                  ViewId::StepTest,
                  IDC_START,
                  {kPosition[0], kPosition[1], {IDC_HOLD_TIME, L"1", L"65"}}},
           Button{"PartialStrokeStart", ViewId::PartialStrokeTest, IDC_START, kPartialStroke},
           Button{"PartialStrokeApply", ViewId::PartialStrokeTest, IDC_APPLY, kPartialStroke},
           Button{"HdrlStart", ViewId::HdrlTest, IDC_HDRL_START, {{IDC_SETTLING_TIME, L"2", L"10000"}}},
           Button{"DigitalCommand",
                  ViewId::Dashboard,
                  IDC_APPLY,
                  {{IDC_DIGITAL_COMMAND, L"-10", L"110 %"}},
                  [](test::CPageDriver& driver) {
                      driver.Device().Set(Param::ControlEnable, kDigital);
                      driver.Device().Set(Param::PARAMETER_CmdPctDigital, 30);
                  }}),
    [](const TestParamInfo<Button>& info) { return info.param.name; });

class StrokeCalibrationStartSerial : public Test, public test::CPageDriver {};

// The initials are judged before the user is asked whether the valve may move.
TEST_F(StrokeCalibrationStartSerial, AsksForInitialsBeforeItWarnsThatTheValveMoves)
{
    ASSERT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
    Show(ViewId::StrokeCalibration);
    TickUntil([&] { return IsEnabled(kCalibrationStart); }, 40);
    for (const std::wstring typed : {L"", L"AB"}) {
        SCOPED_TRACE(PrintToString(typed));
        Device().ClearRecords();
        const std::size_t said = Dialogs().size();
        TypeWithFocus(kInitials, typed);
        LeaveEntry(Leaving::ClickOnButton, kCalibrationStart);
        Settle();
        AwaitDtm();
        EXPECT_THAT(Device().Writes(), IsEmpty());
        EXPECT_THAT(SaidSince(*this, said), ElementsAre(TextOf(L"ENTERINITIALS")));
    }
    // With initials the question comes, and its No starts nothing.
    const std::size_t said = Dialogs().size();
    TypeWithFocus(kInitials, L"ABC");
    LeaveEntry(Leaving::ClickOnButton, kCalibrationStart);
    Settle();
    AwaitDtm();
    EXPECT_THAT(Device().Writes(), IsEmpty());
    ASSERT_EQ(Dialogs().size(), said + 1);
    EXPECT_THAT(Dialogs().back(), StartsWith(TextOf(L"CAUSEMOVEMENT")));
}

} // namespace
