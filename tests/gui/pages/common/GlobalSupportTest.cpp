/*
 * Checks the helpers that pages share for formatting and reading numbers, trimming and replacing
 * text, naming units, looking up error classes and grouping choices. The tests need no positioner
 * or window: they call the functions directly, mostly with tables of inputs and expected results.
 * Many rows are edge cases that fix a rule, so a changed row means changed behaviour for the
 * callers.
 */
#include "gui/pages/common/CGlobalSupport.h"
#include "gui/pages/common/ChoiceGroups.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

// The number of decimals also selects the rounding: the rows with 1 or 2 decimals round half up,
// those with 0 or 4 round down towards minus infinity. Zeros at the end of the fraction are
// dropped, so 3.0 with one decimal is "3".
TEST(GlobalSupport, FormatsNumbersHalfUpOrDown)
{
    // Half up also holds below zero: -0.05 is -0.5 tenths, and adding a half gives 0, shown
    // without a sign. With no decimals -7.1 becomes -8, not -7, and with four 1.23456 becomes
    // 1.2345, although the nearest would be 1.2346. The last row does not fit a signed 32-bit
    // integer.
    const struct {
        double value;
        int decimals;
        const wchar_t* text;
    } cases[] = {{12.346, 2, L"12.35"},   {12.344, 2, L"12.34"},
                 {3.0, 1, L"3"},          {0.05, 1, L"0.1"},
                 {-0.05, 1, L"0"},        {7.9, 0, L"7"},
                 {-7.1, 0, L"-8"},        {-7.96, 1, L"-8"},
                 {1.23456, 4, L"1.2345"}, {4294967295.0, 0, L"4294967295"}};
    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ(CGlobalSupport::FormatNumber(value, decimals), text) << value;
}

TEST(GlobalSupport, TellsNumbersFromOtherTexts)
{
    EXPECT_EQ(CGlobalSupport::TextToDouble(L"-1.5"), -1.5);
    EXPECT_EQ(CGlobalSupport::TextToDouble(L"abc"), std::nullopt);
    EXPECT_EQ(CGlobalSupport::TextToDouble(L""), std::nullopt);
    // Out of range is refused, not wrapped: cut to 16 bits, 70000 would turn into 4464.
    EXPECT_EQ(CGlobalSupport::TextToUInt16(L"70000"), std::nullopt);
    EXPECT_EQ(CGlobalSupport::TextToInt16(L"-3"), -3);
}

// The system's conversion would take a thousands separator anywhere: "1,5" as fifteen, where the user most likely
// meant one and a half.
TEST(GlobalSupport, TakesAThousandsSeparatorOnlyBeforeAGroupOfThreeDigits)
{
    // Every group after a separator needs exactly three digits, so "1,500,0" fails on its last
    // group. A separator also needs a digit before it, and none may stand in the fraction or the
    // exponent. Blanks around a number are accepted, as in " 15 ", but do not rescue a wrong
    // group.
    const std::pair<const wchar_t*, std::optional<double>> cases[] = {{L"1,500", 1500},
                                                                      {L"12,345,678", 12345678},
                                                                      {L"-1,500", -1500},
                                                                      {L"1,234.5", 1234.5},
                                                                      {L"1,000e3", 1e6},
                                                                      {L"1,5", std::nullopt},
                                                                      {L"1,50", std::nullopt},
                                                                      {L"1,5000", std::nullopt},
                                                                      {L",500", std::nullopt},
                                                                      {L"-,500", std::nullopt},
                                                                      {L"1,,500", std::nullopt},
                                                                      {L"1,500,0", std::nullopt},
                                                                      {L"1.234,5", std::nullopt},
                                                                      {L"1e3,000", std::nullopt},
                                                                      {L"1, 500", std::nullopt},
                                                                      {L"1,5 ", std::nullopt},
                                                                      {L"1.5", 1.5},
                                                                      {L" 15 ", 15}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(CGlobalSupport::TextToDouble(text), number) << testing::PrintToString(std::wstring(text));
    // The integer conversions have to keep the same rule, or "1,5" would be stored as 15 through
    // them.
    EXPECT_EQ(CGlobalSupport::TextToUInt16(L"1,5"), std::nullopt);
    EXPECT_EQ(CGlobalSupport::TextToUInt16(L"1,000"), 1000);
    EXPECT_EQ(CGlobalSupport::TextToInt16(L"-1,5"), std::nullopt);
    EXPECT_EQ(CGlobalSupport::FormatNumber(1500, 0), L"1500") << "what is shown has no separator to be read back";
}

TEST(GlobalSupport, TakesTheNumberOffAnErrorCaption)
{
    // The cut is at the first dash, and the blank after it goes too. A later dash belongs to the
    // caption and stays, and a text without a dash comes back whole.
    EXPECT_EQ(CGlobalSupport::TrimErrorText(L"88 - Über-Hub"), L"Über-Hub");
    EXPECT_EQ(CGlobalSupport::TrimErrorText(L"No dash"), L"No dash");
    EXPECT_EQ(CGlobalSupport::TrimErrorText(L"ab-"), L"");
}

TEST(GlobalSupport, ReplacesEveryOccurrenceOnceFromTheLeft)
{
    EXPECT_EQ(CGlobalSupport::ReplaceText(L"1.5.0", L".", L","), L"1,5,0");
    // Matches do not overlap: the first two letters become "b", and the single one left no longer
    // matches.
    EXPECT_EQ(CGlobalSupport::ReplaceText(L"aaa", L"aa", L"b"), L"ba");
    EXPECT_EQ(CGlobalSupport::ReplaceText(L"%%", L"%", L"%%"), L"%%%%") << "what was put in is not searched again";
    EXPECT_EQ(CGlobalSupport::ReplaceText(L"abc", L"", L"x"), L"abc");
    EXPECT_EQ(CGlobalSupport::ReplaceText(L"abc", L"d", L"x"), L"abc");
}

TEST(GlobalSupport, NamesTheTravelUnitAndTakesInchesForAnyOther)
{
    const std::pair<std::uint8_t, const wchar_t*> units[] = {{47, L"in."},  {49, L"mm"}, {57, L"%"},
                                                             {143, L"deg"}, {0, L"in."}, {255, L"in."}};
    for (const auto& [code, text] : units)
        EXPECT_EQ(CGlobalSupport::GetTravelUnitText(code), text) << int{code};
}

TEST(ErrorClassTable, PassesOverWhatIsNoEntry)
{
    std::stringstream file;
    // A comment line of more than 200 characters, an empty line, a line ending in CR LF, a second
    // line for 12, an error number above 255, a line without a class and one whose class is no
    // number. None of them may stop the reading of the lines that follow.
    file << "// " << std::string(200, 'x') << "\n\n12\t1\r\n12\t3\n300\t2\n13\n14\tx\n";
    // Adds 216 good entries after the bad ones, up to the highest number 255, so that a reader
    // that gives up early or drops the last entry is noticed.
    for (int error = 40; error <= 255; ++error)
        file << error << "\t2\n";
    CErrorClassTable table;
    table.Read(file);
    // The second line for 12 does not change its class 1. The broken lines for 13 and 14 leave no
    // entry, and Find then gives 0.
    for (const auto& [error, errorClass] : {std::pair{12, 1}, {13, 0}, {14, 0}, {40, 2}, {255, 2}})
        EXPECT_EQ(table.Find(error), errorClass) << error;
}

TEST(ChoiceGroups, HoldTheModelsOfOneMaker)
{
    // Offers the same mixed list to each group and returns the codes that are kept, in the order
    // in which they were offered.
    const auto codes = [](ParameterId id, unsigned group) {
        std::vector<CGlobalSupport::Choice> all;
        for (const std::uint32_t code : {0, 14, 20, 41, 42, 45, 51, 74, 129, 130, 177, 178, 254})
            all.push_back({code, L""});
        std::vector<std::uint32_t> result;
        for (const auto& choice : ChoicesOfGroup(id, group, all))
            result.push_back(choice.value);
        return result;
    };
    // The same code can fall into different groups depending on the parameter: 51 is in group 3
    // for ACT_Size but in group 0 for VALVE_Model, and 0 is in group 10 for the one and in group 0
    // for the other. Codes such as 254 appear in none of the groups asked for here.
    EXPECT_THAT(codes(Param::ACT_Size, 3), testing::ElementsAre(45, 51, 74, 130, 177));
    // A group without a match among the offered codes gives an empty list, not the whole one.
    EXPECT_THAT(codes(Param::ACT_Size, 8), testing::IsEmpty());
    EXPECT_THAT(codes(Param::ACT_Size, 10), testing::ElementsAre(0));
    EXPECT_THAT(codes(Param::VALVE_Model, 0), testing::ElementsAre(0, 14, 42, 51));
    EXPECT_THAT(codes(Param::VALVE_Model, 2), testing::ElementsAre(41));
}

} // namespace
