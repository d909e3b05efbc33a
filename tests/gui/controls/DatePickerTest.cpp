/*
 * Tests the date picker: reading and writing ISO dates, the moment at which a date is reported,
 * and the order in which the status is decided. The fixture builds the control directly and
 * records what its set events carry. A user's input takes two steps, SetDate to change the date in
 * the window and then a notification or a loss of focus, because the control reports on the second
 * and not on the first.
 */
#include "gui/controls/CFdtDatePickerControl.h"
#include "gui/framework/events/CValueSetEvent.h"
#include "tests/gui/controls/ControlFixture.h"

namespace {

using namespace testing;

class DatePicker : public test::ControlTest {
protected:
    DatePicker()
    {
        Answer([this](CUIEventBase& event) {
            if (const auto* set = event.As<CGenericSetEvent>())
                sent.push_back(set->GetValue());
            return false;
        });
        // The 6 is the control id that page.statusUpdates shows when the level changes.
        picker = std::make_unique<CFdtDatePickerControl>(6, Context());
        picker->Create();
        picker->SetTag(L"date");
    }

    void Apply(const std::wstring& attributes, const std::wstring& children = L"") const
    {
        picker->Update(Data(attributes, children).Root());
    }
    void SetDate(WORD year, WORD month, WORD day) const
    {
        SYSTEMTIME date{.wYear = year, .wMonth = month, .wDay = day};
        ::SendMessageW(picker->Picker(), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&date));
    }
    void Notify(int code) const
    {
        // The DTN codes are unsigned and turn negative as an int; the cast restores them for the
        // header. The page receives the message because it is the parent of the picker.
        NMHDR header{picker->Picker(), 0, static_cast<UINT>(code)};
        ::SendMessageW(page.GetHwnd(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    }

    std::unique_ptr<CFdtDatePickerControl> picker;
    std::vector<std::wstring> sent;
};

TEST(IsoDate, ReadsOnlyTheFormYearMonthDay)
{
    // Text behind a complete date is ignored, so a date with a time is readable, but a date
    // without a day is not.
    for (const auto& [text, readable] : {std::pair{L"2008-02-29", true},
                                         {L"29.02.2008", false},
                                         {L"2008-2", false},
                                         {L"", false},
                                         {L"2008-02-29T10:00", true}}) {
        EXPECT_EQ(CFdtDatePickerControl::ParseIsoDate(text).has_value(), readable) << text;
    }
    const SYSTEMTIME date = CFdtDatePickerControl::ParseIsoDate(L"2008-02-29").value();
    EXPECT_EQ(CFdtDatePickerControl::FormatIsoDate(date), L"2008-02-29");
}

TEST_F(DatePicker, ShowsTheDateAndReportsTheOneChosenInTheCalendar)
{
    Apply(L"value='2008-02-29'");
    EXPECT_EQ(picker->GetDateText(), L"2008-02-29");
    SetDate(2008, 3, 3);
    Notify(DTN_CLOSEUP);
    // One entry shows that the date set by the control data was not reported back.
    EXPECT_THAT(sent, ElementsAre(L"2008-03-03"));
}

TEST_F(DatePicker, ReportsATypedDateWhenTheUserLeavesTheField)
{
    Apply(L"value='2008-02-29'");
    SetDate(2009, 1, 2);
    // A typed date is still being edited at this point, so the change is held until the focus
    // leaves. The second loss of focus finds nothing new and reports nothing.
    Notify(DTN_DATETIMECHANGE);
    EXPECT_THAT(sent, IsEmpty());
    ::SendMessageW(picker->Picker(), WM_KILLFOCUS, 0, 0);
    ::SendMessageW(picker->Picker(), WM_KILLFOCUS, 0, 0);
    EXPECT_THAT(sent, ElementsAre(L"2009-01-02"));
}

TEST_F(DatePicker, KeepsItsDateForATextThatIsNoDateAndShowsItInvalid)
{
    Apply(L"value='2008-02-29'");
    // The first text has the wrong form; the second has the right form but a month that does not
    // exist.
    for (const wchar_t* value : {L"29.02.2008", L"2008-13-01"}) {
        Apply(std::wstring(L"value='") + value + L"'");
        EXPECT_EQ(picker->GetDateText(), L"2008-02-29") << value;
        EXPECT_EQ(picker->GetStatusLevel(), StatusLevel::Invalid) << value;
    }
    Notify(DTN_CLOSEUP);
    EXPECT_THAT(sent, ElementsAre(L"2008-02-29")) << "a date chosen by the user is a date";
    EXPECT_EQ(picker->GetStatusLevel(), StatusLevel::Normal);
}

TEST_F(DatePicker, EvaluatesItsStatusInOrder)
{
    // All three flags are given, and missing availability outranks the error and the modification.
    // In the next step semanticError counts although it is empty.
    Apply(L"value='2008-02-29' available='0' modified='1' semanticError='x'");
    EXPECT_EQ(picker->GetStatusLevel(), StatusLevel::NotAvailable);
    Apply(L"semanticError=''");
    EXPECT_EQ(picker->GetStatusLevel(), StatusLevel::Invalid);
    Apply(L"modified='1'");
    EXPECT_EQ(picker->GetStatusLevel(), StatusLevel::Modified);
    Apply(L"modified='yes'");
    EXPECT_EQ(picker->GetStatusLevel(), StatusLevel::Normal);
    // Four entries, because every step above changes the level and each set of control data
    // replaces the earlier flags.
    EXPECT_THAT(page.statusUpdates, ElementsAre(6, 6, 6, 6));

    // The validator comes with the control data, and a date is no number from 0 to 10.
    Apply(L"", L"<Validator type='numericRange' min='0' max='10'/>");
    Notify(DTN_CLOSEUP);
    EXPECT_THAT(sent, IsEmpty()) << "a refused date is not reported";
}

TEST_F(DatePicker, IsDisabledForAnObserver)
{
    controller.SetUserLevel(kObserverLevel);
    picker->UpdateEnabled();
    EXPECT_FALSE(win::CWindow(picker->Picker()).IsEnabled());
}

} // namespace
