// The frame's waits, while its record of events is emptied at the worst moment: right after the event that a wait
// wants has been recorded, in the same batch of messages as the DTM's call, before the wait looks. The frame program's
// housekeeping empties the record on a timer, and a loaded machine may hold the frame's thread until it runs.

#include "testbed/frame/CFrame.h"
#include "testbed/frame/CNotificationRecorder.h"
#include "testbed/positioner/CPositionerChannel.h"

#include <gmock/gmock.h>

using testbed::EventKind;
using testbed::FrameEvent;
using testing::IsEmpty;

namespace {

class FrameWaits : public testing::Test {
protected:
    FrameWaits()
    {
        frame.Script().onEvent = [this](const FrameEvent&) {
            ++eventsEmptied;
            frame.ClearEvents();
        };
    }

    com::Ptr<testbed::CPositionerChannel> channel = com::Make<testbed::CPositionerChannel>();
    testbed::CFrame frame{{.channel = channel}};
    int eventsEmptied = 0;
};

} // namespace

TEST_F(FrameWaits, SeeTheirEventThoughTheRecordIsEmptiedAsItArrives)
{
    {
        const testbed::CNotificationRecorder ui(frame, false);
        EXPECT_TRUE(ui.AwaitIdleDtm());
    }
    EXPECT_TRUE(frame.Upload());
    ASSERT_TRUE(frame.Ask(&IDtmOnlineParameter::DownloadRequest, frame.NewInvokeId(), L"FDT"));
    EXPECT_TRUE(frame.WaitFor(EventKind::DownloadFinished));
    EXPECT_TRUE(frame.Disconnect());
    EXPECT_FALSE(channel->IsConnected());
    EXPECT_TRUE(frame.Close());
    // Each of those waits had its events taken away as they came.
    EXPECT_GT(eventsEmptied, 0);
    EXPECT_THAT(frame.Events(), IsEmpty());
}
