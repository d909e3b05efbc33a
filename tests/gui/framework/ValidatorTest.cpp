/*
 * Builds validators from XML through their factory and checks which values they accept and how
 * they word a refusal. The fixture's text provider has no DTM behind it, so the messages are the
 * provider's own English ones. Separate tests cover the choice list and the helpers for numbers
 * and texts, which need no fixture.
 */
#include "common/xml/Document.h"
#include "gui/framework/CChoiceEntry.h"
#include "gui/framework/CTextProvider.h"
#include "gui/framework/TextUtilities.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/validators/CValidatorFactory.h"
#include "platform/com/Variant.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;

class Validator : public Test {
protected:
    std::unique_ptr<IValidator> Make(const std::wstring& attributes) const
    {
        // The factory is given the parent and looks for a Validator child in it, hence the outer
        // element.
        const xml::Document element = LoadXmlDocument(L"<C><Validator " + attributes + L"/></C>");
        return CValidatorFactory(&texts).CreateValidator(element.Root());
    }

    /// The error text, or "" for an accepted value.
    static std::wstring Check(IValidator& validator, const std::wstring& value)
    {
        return validator.Validate(com::Variant(value)) ? L"" : L"refused: " + validator.GetErrorText();
    }

    // The factory gets the address of this provider, so it has to outlive the validators that take
    // their wording from it.
    CTextProvider texts;
};

TEST_F(Validator, ChecksWholeNumbersAgainstRangeAndStep)
{
    const auto validator = Make(L"type='numericRange' min='0' max='100' step='5'");
    // The range is checked before the step: 101 fails both and is reported as out of range, as is
    // -5, although 5 divides it. The whole text must be a number, so "12abc" is refused and not
    // read as 12.
    for (const auto& [value, verdict] : std::initializer_list<std::pair<const wchar_t*, const wchar_t*>>{
             {L"0", L""},
             {L"100", L""},
             {L"101", L"refused: Numeric value must be within 0 and 100"},
             {L"7", L"refused: Input value must be divisible by 5"},
             {L"-5", L"refused: Numeric value must be within 0 and 100"},
             {L"12abc", L"refused: Input is not a valid whole number"},
             {L"1.5", L"refused: Input is not a valid whole number"},
             {L"", L"refused: Input is not a valid whole number"},
         }) {
        EXPECT_EQ(Check(*validator, value), verdict) << value;
    }
    EXPECT_EQ(Check(*validator, L"50"), L"") << "a later success clears the text";
    EXPECT_EQ(validator->GetErrorText(), L"");

    // Without limits a value must still fit into 32 bits. One above the largest counts as no whole
    // number, not as out of range.
    const auto open = Make(L"type='numericRange'");
    EXPECT_EQ(Check(*open, L"-2147483648"), L"");
    EXPECT_EQ(Check(*open, L"2147483648"), L"refused: Input is not a valid whole number");
}

TEST_F(Validator, ChecksFloatingNumbersAgainstTheirRange)
{
    // Both limits belong to the range.
    const auto validator = Make(L"type='numericRange_double' min='0.5' max='2.5'");
    EXPECT_EQ(Check(*validator, L"0.5"), L"");
    EXPECT_EQ(Check(*validator, L"2.5"), L"");
    EXPECT_EQ(Check(*validator, L"3"), L"refused: Numeric value must be within 0.5 and 2.5");
    EXPECT_EQ(Check(*validator, L"abc"), L"refused: Input is not a valid floating number");
}

TEST_F(Validator, StepsCountFromZeroOnBothSidesOfIt)
{
    // Counted from the minimum, -4 would be a step, being -10 + 2 * 3; counted from zero it is
    // not, while -9 is. The value -12 is a multiple of 3 but lies below the range.
    const auto validator = Make(L"type='numericRange' min='-10' max='10' step='3'");
    EXPECT_EQ(Check(*validator, L"-9"), L"");
    EXPECT_EQ(Check(*validator, L"-4"), L"refused: Input value must be divisible by 3");
    EXPECT_EQ(Check(*validator, L"-12"), L"refused: Numeric value must be within -10 and 10");
}

TEST_F(Validator, ChecksANumberThatArrivesAsANumber)
{
    // The bit controls hand their value over as a 32-bit integer, not as text.
    const auto validator = Make(L"type='numericRange' min='0' max='100' step='5'");
    EXPECT_FALSE(validator->Validate(com::Variant(7L)));
    EXPECT_EQ(validator->GetErrorText(), L"Input value must be divisible by 5");
    EXPECT_TRUE(validator->Validate(com::Variant(45L)));
}

TEST_F(Validator, WritesFloatingLimitsWithEighteenDigits)
{
    const auto validator = Make(L"type='numericRange_double' min='0.1' max='2'");
    // The double nearest to 0.1 lies slightly above it, which shows at eighteen significant
    // digits. The text "0.1" reads as the same double and so meets the limit exactly.
    EXPECT_EQ(Check(*validator, L"0.05"), L"refused: Numeric value must be within 0.100000000000000006 and 2");
    EXPECT_EQ(Check(*validator, L"0.1"), L"");
}

TEST_F(Validator, RefusesWithoutWordsWhenItHasNoTexts)
{
    const xml::Document element = LoadXmlDocument(L"<C><Validator type='numericRange' min='0' max='9'/></C>");
    // With no text provider the checks still work; a refusal just leaves the error text empty.
    const auto validator = CValidatorFactory(nullptr).CreateValidator(element.Root());
    ASSERT_NE(validator, nullptr);
    EXPECT_FALSE(validator->Validate(com::Variant(L"10")));
    EXPECT_EQ(validator->GetErrorText(), L"");
    EXPECT_FALSE(validator->Validate(com::Variant(L"x")));
    EXPECT_TRUE(validator->Validate(com::Variant(L"9")));
}

TEST_F(Validator, IsMadeOnlyOfAKnownTypeWithReadableLimits)
{
    // Three ways to get no validator: a type name in the wrong case, a limit that is no number,
    // and no Validator element at all.
    EXPECT_EQ(Make(L"type='NumericRange'"), nullptr);
    EXPECT_EQ(Make(L"type='numericRange' min='low'"), nullptr);
    EXPECT_EQ(CValidatorFactory(&texts).CreateValidator(LoadXmlDocument(L"<C/>").Root()), nullptr);
}

TEST(ChoiceList, SelectsByTagAndComparesTheChoicesOnly)
{
    CChoiceEntry list;
    list.Append({L"Open", L"1"});
    list.Append({L"Closed", L"0"});
    // The tag decides, not the position: "0" belongs to the second entry, which has index 1.
    EXPECT_EQ(list.SelectByTag(L"0"), 1);
    // A tag that is not found leaves the earlier selection in place.
    EXPECT_EQ(list.SelectByTag(L"2"), CChoiceEntry::kNoSelection);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    // An index past the end gives an entry marked as empty.
    EXPECT_TRUE(list.GetAt(2).empty);

    CChoiceEntry copy = list;
    copy.SetSelectedIndex(0);
    // The two lists have different selections and still compare equal.
    EXPECT_TRUE(copy == list);
    copy.Clear();
    // Clearing the copy must not touch the list it was made from.
    EXPECT_EQ(list.GetCount(), 2);
    CChoiceEntry other;
    other.Append({L"Open", L"1"});
    // The captions match; the tag alone makes the lists differ.
    other.Append({L"Closed", L"9"});
    EXPECT_FALSE(other == list);
}

TEST(TextUtilities, ReadAndRoundNumbersAndCutTexts)
{
    // Reading stops at the first character that is no digit, skips leading blanks and gives 0
    // where there is no number.
    EXPECT_EQ(TextToULong(L"42abc"), 42u);
    EXPECT_EQ(TextToULong(L"abc"), 0u);
    EXPECT_EQ(TextToULong(L" 7"), 7u);
    // Halves go away from zero on both sides: 12.5 tenths become 13 and -12.5 become -13.
    EXPECT_DOUBLE_EQ(RoundToDecimals(1.25, 1), 1.3);
    EXPECT_DOUBLE_EQ(RoundToDecimals(-1.25, 1), -1.3);
    EXPECT_DOUBLE_EQ(RoundToDecimals(0.04, 1), 0);
    EXPECT_EQ(ReplaceFirst(L"a{x}b{x}", L"{x}", L"1"), L"a1b{x}");
    // A piece that would run past the end comes back empty, not shortened: 3 + 3 is more than the
    // five characters, while 2 + 3 just fits.
    EXPECT_EQ(SubText(L"abcde", 3, 3), L"");
    EXPECT_EQ(SubText(L"abcde", 2, 3), L"cde");
}

} // namespace
