/*
 * Runs the same tests on two pages that edit an upper and a lower value, the tight shutoff and the
 * soft limits, and then checks what the soft limits page has besides: a link to the travel alerts
 * and a brace on its picture. The pair tests take the view and its two parameters from the test
 * parameter, while the control identifiers are common to both pages. Values are set on the device
 * before the page is shown, and edits reach the device through Apply.
 */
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

    // The value just typed wins and pushes its partner: a lower value of 60 would pass the upper
    // 50, which moves to 61.
    Type(IDC_LOWER_VALUE, L"60");
    EXPECT_EQ(Text(IDC_UPPER_VALUE), L"61");
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(GetParam().lower, 60), Wrote(GetParam().upper, 61)));
    EXPECT_EQ(Device().Get(GetParam().upper), 61);

    // 95.25 is shown as 95.3, but Apply writes the value read and not its rounded text.
    Device().Set(GetParam().upper, 95.25);
    Device().Set(GetParam().lower, 4);
    Type(IDC_UPPER_VALUE, L"30");
    Press(IDC_RETRIEVE);
    EXPECT_EQ(Text(IDC_UPPER_VALUE), L"95.3");
    EXPECT_EQ(Text(IDC_LOWER_VALUE), L"4");
    Press(IDC_APPLY);
    // The record runs on from the first Apply, so its two writes come first; in both rounds the
    // lower value goes before the upper.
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
    // The edits build on one another, so their order matters. Entries are held within -10 and 110
    // and the values stay at least 1 apart. The partner normally gives way, but at an end of the
    // range the edited value does: typing 110 as the lower value leaves 109 below 110. A text that
    // is no number stays and moves nothing.
    for (const Case& edit : {Case{IDC_LOWER_VALUE, L"50", L"51", L"50"},
                             {IDC_UPPER_VALUE, L"20", L"20", L"19"},
                             {IDC_UPPER_VALUE, L"-10", L"-9", L"-10"},
                             {IDC_LOWER_VALUE, L"110", L"110", L"109"},
                             {IDC_UPPER_VALUE, L"150", L"110", L"109"},
                             {IDC_LOWER_VALUE, L"-20", L"110", L"-10"},
                             {IDC_LOWER_VALUE, L"12.34", L"110", L"12.3"},
                             {IDC_LOWER_VALUE, L"abc", L"110", L"abc"},
                             {IDC_LOWER_VALUE, L"0", L"110", L"0"}}) {
        Type(edit.entry, edit.typed);
        EXPECT_EQ(Text(IDC_UPPER_VALUE), edit.upper) << edit.typed;
        EXPECT_EQ(Text(IDC_LOWER_VALUE), edit.lower) << edit.typed;
    }
    // Three steps of 0.1 from the 0 that the last edit left.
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
    // Hands the driver its options, so that a derived fixture can start in another state.
    explicit SoftLimitsPage(const test::DriverOptions& options = {}) : CPageDriver(options) {}

    bool LinkIsActive() const
    {
        return widgets::Inspect<widgets::LabelState>(Item(IDC_ALERTS_LINK).Handle()).value().clickable;
    }
};

// Whether the session is online is settled when the driver is constructed, so the offline case
// needs its own fixture.
class OfflineSoftLimitsPage : public SoftLimitsPage {
protected:
    OfflineSoftLimitsPage() : SoftLimitsPage({.online = false}) {}
};

TEST_F(SoftLimitsPage, TheLinkLeadsToTheTravelAlerts)
{
    Show(ViewId::SoftLimits);
    ASSERT_TRUE(LinkIsActive());
    Click(IDC_ALERTS_LINK);
    EXPECT_EQ(CurrentView(), ViewId::TravelAlerts);
}

// Offline the tree holds no page of travel alerts, so the link leads nowhere and is not drawn as one.
TEST_F(OfflineSoftLimitsPage, TheLinkToTheTravelAlertsIsOff)
{
    Show(ViewId::SoftLimits);
    EXPECT_FALSE(LinkIsActive());
    EXPECT_EQ(CurrentView(), ViewId::SoftLimits);
}

// The brace spans the range between the picture's two grey bands, beyond which the position does not go.
TEST_F(SoftLimitsPage, TheBraceSpansTheAllowedRangeOfThePicture)
{
    Show(ViewId::SoftLimits);
    test::ExpectBraceBetweenBands(Page().Handle(), IDC_RANGE_BRACE, IDC_ILLUSTRATION);
}

} // namespace
