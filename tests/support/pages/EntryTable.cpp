/*
 * Runs one row of a table against an entry and its button: each text is typed and left in each of
 * the four ways, and then the button acts. Empty text and "abc" come first and must be refused
 * with the row's message; the row's numbers follow and must show and write what the row lists.
 * Each pass prepares the positioner anew and counts writes and dialogs from its own start.
 */
#include "tests/support/pages/EntryTable.h"

#include <algorithm>
#include <cwctype>

namespace test {
namespace {

using namespace testing;

std::wstring Capitals(std::wstring text)
{
    std::ranges::transform(text, text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text;
}

std::wstring Filled(std::wstring text, std::initializer_list<std::wstring> values)
{
    // Each value takes the first %s still left, so order matters: "%s is not in %s to %s" with
    // 120, 0 and 100 gives "120 is not in 0 to 100". A value that finds no place is dropped.
    for (const std::wstring& value : values)
        if (const std::size_t at = text.find(L"%s"); at != text.npos)
            text.replace(at, 2, value);
    return text;
}

/// What the page says when the button finds the text in the entry.
std::wstring Refusal(const CPageDriver& driver, const EntryRow& row, const std::wstring& text)
{
    // An empty highest bound chooses the text for a range that is open upwards.
    const std::wstring bound = *row.highest ? L"" : L"_FROM";
    if (text.empty())
        return Filled(driver.TextOf(row.refusal + std::wstring(L"_EMPTY") + bound), {row.lowest, row.highest});
    // A masked entry's message does not quote the typed text; only the two bounds are filled in.
    if (row.masked)
        return Filled(driver.TextOf(L"ENTRY_MASKED" + bound), {row.lowest, row.highest});
    return Filled(driver.TextOf(row.refusal + std::wstring(L"_REFUSED") + bound), {text, row.lowest, row.highest});
}

constexpr Leaving kLeavings[] = {Leaving::ClickOnButton, Leaving::Tab, Leaving::ClickElsewhere, Leaving::Enter};

} // namespace

void WorkEntry(CPageDriver& driver, const EntryRow& row)
{
    row.prepare(driver);
    driver.Show(row.view);
    driver.TickUntil([&] { return driver.IsEnabled(row.entry) && !driver.Text(row.entry).empty(); }, 12);
    // The two nulls stand for the texts without a number: index 0 types nothing, index 1 types
    // "abc".
    std::vector<const TypedCase*> cases{nullptr, nullptr};
    for (const TypedCase& number : row.numbers)
        cases.push_back(&number);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const TypedCase* number = cases[k];
        const std::wstring typed = number ? number->typed : k == 0 ? L"" : L"abc";
        for (const Leaving leaving : kLeavings) {
            SCOPED_TRACE(Message() << row.name << ": " << PrintToString(typed) << ", left by " << NameOf(leaving));
            row.prepare(driver);
            if (row.retrieve)
                driver.Press(row.retrieve);
            // Cleared after the retrieve button, so that its traffic is not taken for writes of
            // the button under test.
            driver.Device().ClearRecords();
            if (row.beforeButton)
                row.beforeButton(driver);
            // The driver's dialogs add up over all passes, so later checks compare with this
            // count.
            const std::size_t said = driver.Dialogs().size();
            driver.TypeWithFocus(row.entry, typed);
            driver.LeaveEntry(leaving, row.button);
            if (leaving == Leaving::Enter) {
                EXPECT_EQ(::GetFocus(), driver.Item(row.entry).Handle()) << "Enter stays in the entry";
                EXPECT_THAT(driver.Device().Writes(), IsEmpty()) << "and writes nothing";
            }
            // However it was left, the page shows what its rules make of the number before the button acts.
            if (number) {
                for (const ShownText& shown : number->shown)
                    EXPECT_EQ(driver.Text(shown.item), shown.text) << "item " << shown.item;
            } else {
                EXPECT_EQ(driver.Text(row.entry), typed) << "a text that holds no number stays as typed";
            }
            const bool takenAway = number && number->takesTheButtonAway;
            if (takenAway) {
                // A click here would throw, since Click demands an enabled item.
                EXPECT_FALSE(driver.IsEnabled(row.button)) << "leaving has taken the button away";
            } else if (leaving != Leaving::ClickOnButton) {
                // When the entry was left by a click on the button, that click has already worked
                // it; another would run the action twice.
                driver.Click(row.button);
            }
            if (row.settle) {
                row.settle(driver);
            } else {
                driver.Settle();
                driver.AwaitDtm();
            }
            if (takenAway) {
                EXPECT_THAT(driver.Device().Writes(), IsEmpty());
                EXPECT_EQ(driver.Dialogs().size(), said);
            } else if (number) {
                // Other writes may accompany the listed ones, but a number with an empty list must
                // write nothing.
                for (const WrittenValue& written : number->written)
                    EXPECT_THAT(driver.Device().Writes(), Contains(Wrote(written.parameter, written.value)));
                if (number->written.empty()) {
                    EXPECT_THAT(driver.Device().Writes(), IsEmpty());
                }
                EXPECT_EQ(driver.Dialogs().size(), said + row.asks) << "nothing to say but the button's question";
            } else {
                const std::wstring judged = row.capitals ? Capitals(typed) : typed;
                EXPECT_THAT(driver.Device().Writes(), IsEmpty());
                EXPECT_EQ(driver.Text(row.entry), judged);
                // Exactly one new dialog is required before its text is compared.
                if (driver.Dialogs().size() == said + 1) {
                    EXPECT_EQ(driver.Dialogs().back(), Refusal(driver, row, judged));
                } else {
                    ADD_FAILURE() << "the button said " << driver.Dialogs().size() - said << " things";
                }
            }
            // Null tells the row that nothing was carried out, either because the text was refused
            // or because the button was gone.
            if (row.expectDone)
                row.expectDone(driver, takenAway ? nullptr : number);
            if (!takenAway) {
                EXPECT_TRUE(driver.IsEnabled(row.button)) << "the button is given back";
            }
        }
    }
}

} // namespace test
