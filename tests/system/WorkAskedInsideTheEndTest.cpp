// The frame asks the DTM for work inside what the DTM's end asks of the frame: the windows' close, the save of the data
// set and its lock and unlock, an audit transaction while the end waits for a commit. An end once begun takes no work
// that it could not finish: what would be queued is refused, what is done at once is in the data set that the frame
// stores, nothing reaches the frame after it has heard that the DTM is ready, and every audit transaction begun is
// ended. An end that the frame asks inside its answer to the worker, which cannot go on before that answer, is refused
// at once and goes through when asked again.
#include "common/CParameterListBuilder.h"
#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "common/RequestType.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CNotificationRecorder.h"
#include "testbed/frame/FrameDocuments.h"
#include "testbed/frame/Pump.h"
#include "testbed/positioner/CPositionerChannel.h"
#include "tests/support/CWatchdog.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace testing;
using testbed::CFrame;
using testbed::EventKind;
using testbed::FrameEvent;

constexpr std::chrono::seconds kHangGuard{sizeof(void*) == 8 ? 90 : 200};
constexpr wchar_t kTagPath[] = L"//DtmDevice/@fdt:tag";
constexpr wchar_t kNewTag[] = L"FV-303";
/// What a window committed before the end, and what the frame asks for inside it.
constexpr double kCommittedBefore = 1234;
constexpr double kAskedInside = 4321;

bool Transfer(CFrame& frame, MemoryId memory, RequestType type, const std::wstring& argument = {})
{
    return frame.Ask(&IDTMParameterAccess::RequestTransfer, memory, static_cast<long>(type), argument);
}

bool AuditEvent(CFrame& frame)
{
    return Transfer(frame, Memory::Configuration, RequestType::WriteAuditEvent, L"<Stroked by='hand'/>");
}

/// Whether the data set took the value.
bool Edit(CFrame& frame, double value)
{
    com::Bstr answer;
    const HRESULT result = frame.As<IDTMParameterAccess>()->SetEngineeringValue(
        Memory::Configuration, Param::PGainMaxOpn, com::Bstr(std::to_wstring(value)), answer.Out());
    return SUCCEEDED(result) && answer.Str().empty();
}

bool Commit(CFrame& frame)
{
    return Transfer(frame, Memory::Configuration, RequestType::CommitEditSession);
}

// Each of these asks for one kind of work, and answers whether any of what it asked was accepted.

bool AskEditAndCommit(CFrame& frame)
{
    const bool edited = Edit(frame, kAskedInside);
    return Commit(frame) || edited;
}

bool AskAuditEventEditAndCommit(CFrame& frame)
{
    const bool audited = AuditEvent(frame);
    const bool edited = Edit(frame, kAskedInside);
    return Commit(frame) || edited || audited;
}

bool AskRestartOfTheEditSession(CFrame& frame)
{
    return Transfer(frame, Memory::Configuration, RequestType::RestartEditSession);
}

bool AskRead(CFrame& frame)
{
    return Transfer(frame, Memory::Diagnosis, RequestType::ReadList,
                    CParameterListBuilder().AddParameter(Param::ControlEnable).GetXml());
}

bool AskUpload(CFrame& frame)
{
    return frame.Ask(&IDtmOnlineParameter::UploadRequest, frame.NewInvokeId(), L"FDT");
}

bool AskDownload(CFrame& frame)
{
    return frame.Ask(&IDtmOnlineParameter::DownloadRequest, frame.NewInvokeId(), L"FDT");
}

bool AskChannel(CFrame& frame)
{
    return frame.Connect(com::Make<testbed::CPositionerChannel>());
}

bool AskParameters(CFrame& frame)
{
    return frame.SetParameters(testbed::WithXmlValue(frame.Parameters(), kTagPath, kNewTag));
}

/// What the DTM holds of a data set that the frame stored.
struct StoredDataSet {
    double value;
    std::wstring tag;
};

StoredDataSet ReadBack(const testbed::DataSet& stored)
{
    const CFrame reloaded({.dataSet = stored});
    long kind = 0;
    const std::wstring description = reloaded.AskText(&IDTMParameterAccess::GetParameterDescription,
                                                      Memory::Configuration, Param::PGainMaxOpn, &kind);
    return {std::stod(testbed::XmlValue(description, L"/ControlData/@value")),
            testbed::XmlValue(reloaded.Parameters(), kTagPath)};
}

/// A kind of work that the frame asks for; whether the end has to refuse it, as work that it could not wait for or a
/// channel that it could not go on with, and whether what it asked landed in the data set that the frame stored.
struct Work {
    const char* name;
    bool (*ask)(CFrame&);
    bool refused;
    bool (*landed)(const StoredDataSet&);
};

bool NothingLands(const StoredDataSet&)
{
    return false;
}

bool ValueLanded(const StoredDataSet& stored)
{
    return stored.value == kAskedInside;
}

bool TagLanded(const StoredDataSet& stored)
{
    return stored.tag == kNewTag;
}

const Work kWork[] = {
    {"AnAuditEvent", &AuditEvent, true, &NothingLands},
    {"AnEditAndItsCommit", &AskEditAndCommit, true, &ValueLanded},
    {"AnAuditEventAnEditAndACommit", &AskAuditEventEditAndCommit, true, &ValueLanded},
    {"ARestartOfTheEditSession", &AskRestartOfTheEditSession, true, &NothingLands},
    {"ARead", &AskRead, true, &NothingLands},
    {"AnUpload", &AskUpload, true, &NothingLands},
    {"ADownload", &AskDownload, true, &NothingLands},
    {"AChannel", &AskChannel, true, &NothingLands},
    {"TheFramesParameters", &AskParameters, false, &TagLanded},
};

/// Inside the frame's answer to which of the end's calls the frame asks; with a window that the end closes, or with an
/// audit event and a commit queued before the end, which the end waits for.
struct Inside {
    const char* name;
    EventKind asked;
    bool window;
    bool commitWaits;
};

const Inside kInside[] = {
    {"TheWindowsClose", EventKind::CloseControl, true, false},
    {"TheSavesLock", EventKind::LockDataSet, false, false},
    {"TheSaveRequest", EventKind::SaveRequest, false, false},
    {"TheSavesUnlock", EventKind::UnlockDataSet, false, false},
    {"TheWaitForACommit", EventKind::StartTransaction, false, true},
};

void PrintTo(const Work& work, std::ostream* out)
{
    *out << work.name;
}

void PrintTo(const Inside& inside, std::ostream* out)
{
    *out << inside.name;
}

std::vector<FrameEvent> After(const std::vector<FrameEvent>& events, EventKind kind)
{
    const auto found = std::ranges::find(events, kind, &FrameEvent::kind);
    return found == events.end() ? std::vector<FrameEvent>() : std::vector<FrameEvent>(std::next(found), events.end());
}

std::size_t CountOf(const std::vector<FrameEvent>& events, EventKind kind, bool granted)
{
    return std::ranges::count_if(
        events, [&](const FrameEvent& event) { return event.kind == kind && (!granted || event.flag); });
}

std::vector<std::string> Kinds(const std::vector<FrameEvent>& events)
{
    std::vector<std::string> kinds;
    for (const FrameEvent& event : events)
        kinds.push_back(std::to_string(static_cast<int>(event.kind)));
    return kinds;
}

class WorkAskedInsideTheEnd : public TestWithParam<std::tuple<Inside, Work>> {};

// The data set is new, and so changed: the end has the frame save it.
TEST_P(WorkAskedInsideTheEnd, IsRefusedOrDoneBeforeTheFrameIsTold)
{
    const auto& [inside, work] = GetParam();
    const test::CWatchdog guard(kHangGuard, std::string(inside.name) + " " + work.name);
    const double before = ReadBack(CFrame().Save()).value;
    std::optional<CFrame> frame{std::in_place};
    const com::Ptr<testbed::CFrameSite> site = frame->Site();
    std::optional<testbed::CNotificationRecorder> window;
    if (inside.window) {
        window.emplace(*frame);
        frame->Script().onCloseControl = [&](const std::wstring&) {
            window->Unregister();
            return true;
        };
    }
    if (inside.commitWaits) {
        ASSERT_TRUE(AuditEvent(*frame));
        ASSERT_TRUE(Edit(*frame, kCommittedBefore));
        ASSERT_TRUE(Commit(*frame));
    }
    bool ending = false;
    std::optional<bool> told;
    frame->Script().whileAnswering = [&](EventKind asked) {
        if (ending && asked == inside.asked && !told)
            told = work.ask(*frame);
    };
    ending = true;
    EXPECT_TRUE(frame->Ask(&IDtm::PrepareToRelease)) << "the end was refused";
    ASSERT_TRUE(frame->WaitFor(EventKind::PreparedToRelease));
    ASSERT_TRUE(told.has_value()) << "the frame was not asked that";
    const testbed::DataSet stored = frame->Stored();
    window.reset();
    frame.reset();

    if (work.refused) {
        EXPECT_FALSE(*told) << "work that the end could not finish was accepted";
    }
    ASSERT_FALSE(stored.empty()) << "the end did not have the frame store the data set";
    const StoredDataSet read = ReadBack(stored);
    EXPECT_EQ(work.landed(read), *told) << "what the frame was told differs from what it stored";
    if (!*told || !work.landed(read)) {
        EXPECT_EQ(read.value, inside.commitWaits ? kCommittedBefore : before);
    }
    EXPECT_THAT(Kinds(After(site->events, EventKind::PreparedToRelease)), IsEmpty())
        << "the frame heard of the DTM after it had heard that the DTM was ready";
    EXPECT_EQ(CountOf(site->events, EventKind::StartTransaction, true),
              CountOf(site->events, EventKind::EndTransaction, false))
        << "an audit transaction was begun and not ended";
}

INSTANTIATE_TEST_SUITE_P(Endings, WorkAskedInsideTheEnd, Combine(ValuesIn(kInside), ValuesIn(kWork)),
                         [](const TestParamInfo<std::tuple<Inside, Work>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class TheEndInsideTheAnswerToTheWorker : public TestWithParam<EventKind> {};

// An audit event with nothing behind it: the worker waits for the frame's answer to the start or the end of its
// transaction, and the frame asks for the end inside it.
TEST_P(TheEndInsideTheAnswerToTheWorker, IsRefusedAtOnceAndGoesOnceTheTransactionHasEnded)
{
    const test::CWatchdog guard(kHangGuard, "An end inside the answer to the worker");
    std::optional<CFrame> frame{std::in_place};
    frame->Save();
    const com::Ptr<testbed::CFrameSite> site = frame->Site();
    std::optional<bool> endInside;
    bool waitedInside = false;
    frame->Script().whileAnswering = [&](EventKind asked) {
        if (asked == GetParam() && !endInside)
            waitedInside = testbed::PumpedInside([&] { endInside = frame->Ask(&IDtm::PrepareToRelease); });
    };
    ASSERT_TRUE(AuditEvent(*frame));
    ASSERT_TRUE(testbed::PumpUntil([&] { return endInside.has_value(); }));
    frame->Script().whileAnswering = {};
    EXPECT_EQ(endInside, false) << "the end was accepted while the worker waited for the frame";
    EXPECT_FALSE(waitedInside) << "the end kept the frame's thread waiting for the worker";

    EXPECT_TRUE(frame->Ask(&IDtm::PrepareToRelease));
    ASSERT_TRUE(frame->WaitFor(EventKind::PreparedToRelease));
    frame.reset();

    EXPECT_EQ(CountOf(site->events, EventKind::AuditTrailEvent, false), 1u);
    EXPECT_EQ(CountOf(site->events, EventKind::StartTransaction, true), 1u);
    EXPECT_EQ(CountOf(site->events, EventKind::EndTransaction, false), 1u);
    EXPECT_THAT(Kinds(After(site->events, EventKind::PreparedToRelease)), IsEmpty())
        << "the frame heard of the DTM after it had heard that the DTM was ready";
}

INSTANTIATE_TEST_SUITE_P(Endings, TheEndInsideTheAnswerToTheWorker,
                         Values(EventKind::StartTransaction, EventKind::EndTransaction),
                         [](const TestParamInfo<EventKind>& info) {
                             return info.param == EventKind::StartTransaction ? std::string("StartTransaction")
                                                                              : std::string("EndTransaction");
                         });

} // namespace
