// The audit service between the device model and a frame that may refuse its transactions.
#include "dtm/device_model/services/CAuditService.h"

#include "tests/dtm/device_model/services/SmallModel.h"
#include "tests/dtm/documents/DocumentsFixture.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// The bar at the end separates the message from its details, so the tests compare only the start
// of the log line.
constexpr wchar_t kDiscarded[] =
    L"Fail to commit cached audit trail event: service not started yet. They are discarded.|";

/// Records what reaches the frame's audit trail.
struct AuditFrame : test::FakeHost {
    bool SignalAuditTrailTransaction(bool start) override
    {
        // Recorded before the answer is given, so a refused start or end appears in the trail too.
        trail.push_back(start ? L"start" : L"end");
        return start ? acceptsStart : acceptsEnd;
    }
    void SignalAuditTrailEvent(const std::wstring& event) override { trail.push_back(event); }

    Texts trail;
    bool acceptsStart = true;
    bool acceptsEnd = true;
};

// Gives each test a running service with no transaction open. The frame and the recorder are
// declared before the service built from them, and so outlive it.
class AuditService : public testing::Test {
protected:
    AuditService()
    {
        GetLanguageSupport().SetLanguage((test::InstallFolder() / L"XML" / L"Language.xml").wstring(), L"1033");
        service.StartService();
    }

    // Reading the trail or the log also empties it, so each check covers only what has happened
    // since the last one.
    Texts TakeTrail() { return std::exchange(frame.trail, {}); }
    Texts TakeLog() { return std::exchange(common.log, {}); }

    CModelRecorder common;
    AuditFrame frame;
    CAuditService service{common, frame};
};

TEST_F(AuditService, CachedEventsReachTheFrameInTheirOrderOnlyWhenCommittedInsideATransaction)
{
    // The second argument puts the event into the cache instead of sending it to the frame.
    for (const wchar_t* event : {L"a", L"b", L"c"})
        service.LogAuditEvent(event, true);
    service.DiscardCachedAuditEvents();
    // The cache is empty by now, but a commit outside a transaction is logged all the same; that
    // is the one line expected in the log below.
    service.CommitCachedAuditEvents();
    EXPECT_THAT(TakeTrail(), IsEmpty()) << "discarded";

    for (const wchar_t* event : {L"a", L"b", L"c"})
        service.LogAuditEvent(event, true);
    ASSERT_TRUE(service.StartAuditTransaction());
    service.CommitCachedAuditEvents();
    // The first commit emptied the cache, so this one must not send the events again.
    service.CommitCachedAuditEvents();
    EXPECT_TRUE(service.StopAuditTransaction());
    EXPECT_THAT(TakeTrail(), ElementsAre(L"start", L"a", L"b", L"c", L"end"));
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith(kDiscarded))) << "only the commit outside the transaction";

    // Cached while no transaction is open, and committed after the frame refused one: dropped, and said so.
    frame.acceptsStart = false;
    service.LogAuditEvent(L"d", true);
    EXPECT_FALSE(service.StartAuditTransaction());
    // The refused start opened no transaction, so this commit drops d and logs it. The commit in
    // the next, accepted transaction therefore finds nothing to send.
    service.CommitCachedAuditEvents();
    frame.acceptsStart = true;
    ASSERT_TRUE(service.StartAuditTransaction());
    service.CommitCachedAuditEvents();
    // The first start is the refused one and the second the accepted one; d appears in neither.
    EXPECT_THAT(TakeTrail(), ElementsAre(L"start", L"start"));
    EXPECT_THAT(TakeLog(), ElementsAre(StartsWith(kDiscarded)));
}

TEST_F(AuditService, AnEventGoesOutOnlyWhileTheServiceRunsAndATransactionIsOpen)
{
    // An uncached event needs an open transaction at once. Without one it is logged as a failure
    // and does not reach the frame.
    service.LogAuditEvent(L"outside", false);
    service.LogStandardAuditEvent(L"standard outside");
    EXPECT_THAT(TakeLog(), ElementsAre(AllOf(StartsWith(L"Fail to log audit event.|"),
                                             HasSubstr(L"No audit trail transaction has been started.")),
                                       StartsWith(L"Fail to log standard audit event.|")));
    EXPECT_THAT(TakeTrail(), IsEmpty());

    // A frame that will not end the transaction leaves it open, and events still go out.
    ASSERT_TRUE(service.StartAuditTransaction());
    frame.acceptsEnd = false;
    // The frame is asked, which leaves end in the trail, but its refusal keeps the transaction
    // open for the next event.
    EXPECT_FALSE(service.StopAuditTransaction());
    service.LogAuditEvent(L"inside", false);
    EXPECT_THAT(TakeTrail(), ElementsAre(L"start", L"end", L"inside"));

    // With the service stopped, an event is logged with its own text as details. Starting a
    // transaction fails without asking the frame, so the trail stays empty.
    service.StopService();
    service.LogAuditEvent(L"<event/>", false);
    EXPECT_FALSE(service.StartAuditTransaction());
    EXPECT_THAT(TakeTrail(), IsEmpty());
    EXPECT_THAT(TakeLog(), ElementsAre(L"Fail to log audit trail event: service not started yet.|<event/>"));
}

} // namespace
