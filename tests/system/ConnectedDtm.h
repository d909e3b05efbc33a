// A DTM in its frame, with a channel to the simulated positioner and one user interface that records what it is told.
#pragma once

#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "common/RequestNumber.h"
#include "common/RequestType.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CNotificationRecorder.h"
#include "testbed/frame/CTraceReader.h"
#include "testbed/frame/FrameDocuments.h"
#include "testbed/frame/Pump.h"
#include "testbed/positioner/CPositionerChannel.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>

/// The audit events, and the transactions around them as brackets.
std::wstring AuditTrail(const testbed::CFrame& frame);
/// The configuration memory as it would be saved now.
std::wstring ConfigurationImage(const testbed::CFrame& frame);

/// A number issued to the window registered under this invoke identifier; 0 when the DTM gives none.
RequestNumber NewNumber(IDTMBaseServices& services, const std::wstring& window);
/// A notification of a request's failure or end as EndsIn gives it: "561 7", "562 7".
std::wstring Told(NotificationId id, RequestNumber number);
/// What of these notifications told of the failures and the ends of these requests, in order.
std::vector<std::wstring> EndsIn(const std::vector<testbed::RecordedNotification>& all,
                                 std::initializer_list<RequestNumber> requests);

/// The DTM starts with its channel set; it connects at its first request, or in GoOnline.
class ConnectedDtm : public ::testing::Test {
protected:
    using Ids = std::vector<ParameterId>;
    using Values = std::vector<std::pair<ParameterId, std::wstring>>;

    /// True when the DTM accepted the request.
    bool Request(RequestType type, const std::wstring& argument = {}, MemoryId memory = Memory::Diagnosis);
    bool RequestRead(const Ids& ids);
    bool RequestWrite(const Values& values);
    /// A request of this thread's window, named by a number of its own.
    RequestNumber Numbered(RequestType type, const std::wstring& argument = {});
    /// What the DTM told this thread's window of the failures and the ends of these requests, in order.
    std::vector<std::wstring> Ends(std::initializer_list<RequestNumber> requests) const
    {
        return EndsIn(ui.All(), requests);
    }

    /// Returns when the worker has done all that was queued and the notifications it caused have arrived.
    void Settle();
    /// Only waits for the notifications that have been sent.
    void ReceiveNotifications();
    /// Gets the identity check and the first read of the tag out of the way, and forgets their traces.
    void GoOnline();
    /// Asks for a read and returns while the worker waits for its answer, which comes after ReleaseWorker.
    void HoldWorker();
    void ReleaseWorker() { channel->HoldAnswers(false); }
    void ClearRecords();
    /// Has the frame ask for the channel's release inside its first news that the DTM is online; `accepted` gets its
    /// answer, and `then`, if given, runs once the frame's call has returned.
    void ReleaseAsTheFrameHearsOnline(std::optional<bool>& accepted, std::function<void()> then = {})
    {
        frame.Script().onEvent = [this, &accepted, then = std::move(then)](const testbed::FrameEvent& event) {
            if (event.kind != testbed::EventKind::OnlineStateChanged || !event.flag || accepted)
                return;
            accepted = frame.Ask(&IDtm::PrepareToReleaseCommunication);
            if (then)
                then();
        };
    }

    /// Puts a value into the model of the live values, as a window does before it asks for a write.
    void Put(ParameterId id, const std::wstring& value)
    {
        EXPECT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Diagnosis, id, value), L"");
    }
    std::wstring ModelValue(ParameterId id, MemoryId memory = Memory::Diagnosis);
    double ModelNumber(ParameterId id, MemoryId memory = Memory::Diagnosis);
    /// The parameters that were notified as changed, in order.
    Ids Changed() const;
    std::vector<unsigned> Commands() const;
    /// The values that the positioner was written for the parameter, in order.
    std::vector<double> WritesOf(ParameterId id) const;
    /// A data set of the user's that commands the valve digitally, with the command 30, committed.
    void DigitalDataSet();
    /// The frame turns the trending off, and a read connects to a device that answers its identity check busy from
    /// now on: the trending that the DTM owes the positioner for a release waits for the device.
    void TurnTheTrendingOffAtABusyDevice();

    com::Ptr<testbed::CPositionerChannel> channel = com::Make<testbed::CPositionerChannel>();
    testbed::CPositioner& device = channel->Device();
    testbed::CFrame frame{{.channel = channel}};
    testbed::CNotificationRecorder ui{frame, false};
    testbed::CTraceReader trace;
};
