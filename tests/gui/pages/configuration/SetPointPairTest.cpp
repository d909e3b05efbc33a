#include "gui/pages/configuration/CSetPointPairIds.h"
#include "tests/support/pages/CPageDriver.h"
#include "tests/support/pages/PageLook.h"

namespace {

using namespace testing;
using test::Wrote;

struct PairPage {
    ViewId view;
    ParameterId upper;
    ParameterId lower;
    const wchar_t* picture;
};

class SetPointPair : public TestWithParam<PairPage>, public test::CPageDriver {
protected:
    void Open(double upper, double lower)
    {
        Device().Set(GetParam().upper, upper);
        Device().Set(GetParam().lower, lower);
        Show(GetParam().view);
    }
};

TEST_P(SetPointPair, ReadsWritesBothInOrderAndRetrieveShowsTheDevice)
{
    Open(50, 20);
    EXPECT_EQ(Text(IDC_UPPER_VALUE), L"50");
    EXPECT_EQ(Text(IDC_LOWER_VALUE), L"20");
    Tick();
    SavePicture(GetParam().picture);

    Type(IDC_LOWER_VALUE, L"60");
    EXPECT_EQ(Text(IDC_UPPER_VALUE), L"61");
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(GetParam().lower, 60), Wrote(GetParam().upper, 61)));
    EXPECT_EQ(Device().Get(GetParam().upper), 61);

    Device().Set(GetParam().upper, 95.25);
    Device().Set(GetParam().lower, 4);
    Type(IDC_UPPER_VALUE, L"30");
    Press(IDC_RETRIEVE);
    EXPECT_EQ(Text(IDC_UPPER_VALUE), L"95.3");
    EXPECT_EQ(Text(IDC_LOWER_VALUE), L"4");
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(GetParam().lower, 60), Wrote(GetParam().upper, 61),
                                               Wrote(GetParam().lower, 4), Wrote(GetParam().upper, 95.25)));
}

TEST_P(SetPointPair, KeepsTheUpperValueAboveTheLowerOneWithinTheEntryRange)
{
    Open(50, 20);
    struct Case {
        int entry;
        const wchar_t* typed;
        const wchar_t* upper;
        const wchar_t* lower;
    };
    for (const Case& edit : {Case{IDC_LOWER_VALUE, L"50", L"51", L"50"},
                             {IDC_UPPER_VALUE, L"20", L"20", L"19"},
                             {IDC_UPPER_VALUE, L"-10", L"-9", L"-10"},
                             {IDC_LOWER_VALUE, L"110", L"110", L"109"},
                             {IDC_UPPER_VALUE, L"150", L"110", L"109"},
                             {IDC_LOWER_VALUE, L"-20", L"110", L"-10"},
                             {IDC_LOWER_VALUE, L"12.34", L"110", L"12.3"},
                             {IDC_LOWER_VALUE, L"abc", L"110", L"0"}}) {
        Type(edit.entry, edit.typed);
        EXPECT_EQ(Text(IDC_UPPER_VALUE), edit.upper) << edit.typed;
        EXPECT_EQ(Text(IDC_LOWER_VALUE), edit.lower) << edit.typed;
    }
    Spin(IDC_LOWER_SPIN, 3);
    EXPECT_EQ(Text(IDC_LOWER_VALUE), L"0.3");
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pages, SetPointPair,
                         Values(PairPage{ViewId::Cutoff, Param::PARAMETER_TightShutoffUpr,
                                         Param::PARAMETER_TightShutoffLwr, L"TightShutoff"},
                                PairPage{ViewId::SoftLimits, Param::SLC_Limit_HighF, Param::SLC_Limit_LowF,
                                         L"SoftLimits"}));

class SoftLimitsPage : public Test, public test::CPageDriver {
protected:
    /// The first and the last row of the item, in the page's pixels, in which some pixel is as `inked` says.
    std::pair<LONG, LONG> Rows(int id, const std::function<bool(COLORREF)>& inked) const
    {
        const RECT place = test::PlaceOf(Page().Handle(), id);
        const auto pixels = test::PixelsOf(Item(id).Handle());
        std::optional<LONG> first;
        LONG last = 0;
        for (LONG y = 0; y < static_cast<LONG>(pixels.size()); ++y) {
            if (std::ranges::any_of(pixels[y], inked)) {
                first = first.value_or(place.top + y);
                last = place.top + y;
            }
        }
        return {first.value_or(-1), last};
    }
};

// The brace spans the range between the picture's two grey bands, beyond which the position does not go.
TEST_F(SoftLimitsPage, TheBraceSpansTheAllowedRangeOfThePicture)
{
    Show(ViewId::SoftLimits);
    const auto [braceTop, braceBottom] =
        Rows(IDC_RANGE_BRACE, [](COLORREF pixel) { return GetRValue(pixel) < 128 && GetGValue(pixel) < 128; });
    // Down the picture's first column: the rows of the two light grey bands, and the trace somewhere between them.
    const HWND picture = Item(IDC_ILLUSTRATION).Handle();
    const RECT place = test::PlaceOf(Page().Handle(), IDC_ILLUSTRATION);
    const auto pixels = test::PixelsOf(picture);
    std::vector<LONG> band;
    for (LONG y = 0; y < static_cast<LONG>(pixels.size()); ++y) {
        const COLORREF pixel = pixels[y][1];
        if (GetRValue(pixel) > 180 && GetRValue(pixel) < 245 && std::abs(GetRValue(pixel) - GetBValue(pixel)) < 20)
            band.push_back(place.top + y);
    }
    ASSERT_THAT(band, SizeIs(Gt(10)));
    auto topEnd = band.begin();
    while (std::next(topEnd) != band.end() && *std::next(topEnd) == *topEnd + 1)
        ++topEnd;
    auto bottomStart = std::prev(band.end());
    while (bottomStart != band.begin() && *std::prev(bottomStart) == *bottomStart - 1)
        --bottomStart;
    ASSERT_LT(topEnd, bottomStart);
    EXPECT_NEAR(braceTop, *topEnd + 1, 3);
    EXPECT_NEAR(braceBottom, *bottomStart - 1, 3);
}

} // namespace
