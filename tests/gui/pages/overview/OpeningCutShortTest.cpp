#include "common/ItemName.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "gui/pages/health/CHealth_Valve_ToleranceSettingIds.h"
#include "testbed/positioner/CHistograms.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using testbed::CHistograms;

// Pages whose buttons come on before the reads that open a visit are all done. A click may come at any moment after
// that, and gives up the read under way, or the one named next; every field that the opening fills must still show
// what the positioner holds once the click's own work is done.
class OpeningCutShort : public Test, public test::CPageDriver {
protected:
    OpeningCutShort()
    {
        // As a frame does for a positioner with an output card.
        Frame().SetItem(ItemName::kAddAo);
        AwaitDtm();
        CHistograms& histograms = Device().Behaviour<CHistograms>();
        histograms.recording = false;
        histograms.SetCurrent(CHistograms::kFriction, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3});
        Device().Set(Param::ActuatorAreaIn2, 25);
        Device().Set(Param::HartForceUnits, 63);
        Device().Set(Param::TrainingConfig, 0x04);
        for (const auto& [id, value] : {std::pair{Param::CurrentDateTimeYr, 26},
                                        {Param::CurrentDateTimeMon, 6},
                                        {Param::CurrentDateTimeDay, 15},
                                        {Param::CurrentDateTimeHr, 9}})
            Device().Set(id, value);
    }

    struct Page {
        const char* name;
        ViewId view;
        int button;     // the first that comes on
        int readsAfter; // how many reads of the opening may still be owed once it is on
        std::function<void(OpeningCutShort&)> expectOpened;
    };
};

TEST_F(OpeningCutShort, AClickDuringTheOpeningLeavesNothingOfItUndone)
{
    const Page kPages[] = {
        {"friction tolerance", ViewId::FrictionTolerance, IDC_APPLY, 2,
         [](OpeningCutShort& test) {
             // Bin 1 of the current histogram, at 25 lbf a bin.
             const auto current = test.Points(IDC_FRICTION_PLOT, L"Current");
             ASSERT_THAT(current, SizeIs(23));
             EXPECT_EQ(std::pair(current[2].x, current[2].y), std::pair(1.5 * 25, 25.0));
             EXPECT_THAT(test.Points(IDC_FRICTION_PLOT, L"Training"), SizeIs(23));
         }},
        {"output card calibration", ViewId::AnalogOutCalibration, IDC_START, 2,
         [](OpeningCutShort& test) {
             EXPECT_EQ(test.Text(IDC_LAST_DATE), L"12/15/2025 10:47:52");
             EXPECT_EQ(test.Text(IDC_LAST_BY), L"MKR");
             EXPECT_EQ(test.Text(IDC_TODAY).substr(0, 10), L"06/15/2026");
         }},
    };
    for (const Page& page : kPages) {
        for (int answered = 0; answered < page.readsAfter; ++answered) {
            for (const bool underWay : {false, true}) {
                SCOPED_TRACE(Message() << page.name << ", " << answered << " read(s) after the button came on"
                                       << (underWay ? ", the next under way" : ""));
                Leave();
                ShowWithoutTicks(page.view);
                TickUntil([&] { return IsEnabled(page.button); }, 20);
                Tick(answered);
                if (underWay) {
                    Channel().HoldAnswers(true);
                    TickWithoutWaiting();
                }
                Click(page.button);
                Channel().HoldAnswers(false);
                Settle();
                page.expectOpened(*this);
            }
        }
    }
}

} // namespace
