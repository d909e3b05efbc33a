/*
 * Checks that simulated seconds turn into histogram samples, and that the number written to
 * HistogramReadNumber decides which histogram a read shows and a clear empties. The counts are
 * read directly from the CHistograms behaviour and, for the read command, from the table
 * parameters.
 */
#include "testbed/positioner/CHistograms.h"
#include "testbed/positioner/CPositioner.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using namespace testbed;
using testing::Each;

namespace {

constexpr unsigned kReadHistogram = 208;
constexpr int kBinOfFiftyPercent = 6; // 50 to 60 % of travel

TEST(Histograms, SampleOnceASecondAndShowTheSelectedOne)
{
    CPositioner device;
    CHistograms& histograms = device.Behaviour<CHistograms>();
    device.Advance(5s);
    EXPECT_EQ(histograms.Current(CHistograms::kPosition)[kBinOfFiftyPercent], 5);
    EXPECT_EQ(histograms.Current(CHistograms::kDeviationAround)[5], 5); // no deviation at rest

    // With recording off, the five samples taken so far remain the count to compare the table
    // with.
    histograms.recording = false;
    device.Write(Param::HistogramReadNumber, CHistograms::kPosition);
    device.Execute(kReadHistogram);
    EXPECT_EQ(device.Get(Param::HistogramTable0 + kBinOfFiftyPercent), 5);
}

TEST(Histograms, AClearEmptiesOnlyTheSelectedOne)
{
    CPositioner device;
    device.Advance(3s);
    device.Write(Param::HistogramReadNumber, CHistograms::kPosition);
    // The 1 is a request and not a lasting setting: the parameter reads 0 again once the clear is
    // done.
    device.Write(Param::HistogramConfig, 1);
    CHistograms& histograms = device.Behaviour<CHistograms>();
    EXPECT_THAT(histograms.Current(CHistograms::kPosition), Each(0));
    EXPECT_EQ(histograms.Current(CHistograms::kDeviationAround)[5], 3);
    EXPECT_EQ(device.GetInt(Param::HistogramConfig), 0);
}

} // namespace
