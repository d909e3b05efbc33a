/*
 * Checks how the manager of open user interfaces registers controls, delivers notifications to
 * them and closes them. Notifications are queued and reach a control while messages are pumped, so
 * the tests send first, then wait with Await, and look at the received texts last. Control passes
 * on what arrives, and the fake host records what the frame is told. Several tests remove a
 * control or end the manager while notifications are still waiting or one is being delivered.
 */
#include "dtm/documents/CUIManager.h"
#include "dtm/runtime/MessagePump.h"
#include "platform/com/Variant.h"
#include "tests/dtm/documents/DocumentsFixture.h"

namespace {

using namespace test;
using testing::ElementsAre;

// Control double that passes each update on as the id followed by the text, so id 1 with "x"
// arrives as "1x".
struct Control : com::Object<FdtDual<IDtmActiveXControl>, com::Dual<IUpdateUI, kSatellite1Library>> {
    explicit Control(std::function<void(Text)> receiver) : receive(std::move(receiver)) {}

    STDMETHODIMP Init(BSTR, BSTR, IDtm*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP Update(long id, VARIANT text) override
    {
        receive(std::to_wstring(id) + com::Variant(text).Str());
        return S_OK;
    }

    std::function<void(Text)> receive;
};

// A control that offers no notification interface.
struct DeafControl : com::Object<FdtDual<IDtmActiveXControl>> {
    STDMETHODIMP Init(BSTR, BSTR, IDtm*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL*) override { return E_NOTIMPL; }
};

struct UIManager : testing::Test {
    UIManager() { manager->Initialize(host, host); }

    void Open(Text progId, Text key)
    {
        // The key is captured by value, since the control receives its notifications after the
        // caller's string may be gone. The local pointer ends with this method; from then on the
        // control lives through the manager's reference.
        const auto control = com::Make<Control>([this, key](Text notification) {
            // Recorded before onUpdate runs, because that may destroy the manager.
            received.push_back(key + L":" + notification);
            if (onUpdate)
                onUpdate();
        });
        manager->RegisterControl(progId, key, control->Unknown());
    }

    bool Await(std::size_t count)
    {
        // Pumps messages until enough notifications have arrived or the time is up. Without the
        // pump nothing would be delivered.
        return WaitUntilWithMessagePump([&] { return received.size() >= count; }, kPatience);
    }

    FakeHost host;
    std::vector<std::wstring> received;
    std::function<void()> onUpdate;
    // Held by pointer so that a test can destroy it early. As the last member it is also destroyed
    // first, while the host and the received texts still exist.
    std::unique_ptr<CUIManager> manager = std::make_unique<CUIManager>();
};

TEST_F(UIManager, DeliversLaterInOrderAndToTheRightControls)
{
    Open(L"View", L"a");
    Open(L"View", L"b");
    manager->NotifyAll(1, L"x");
    // Controls are found by ProgID with regard to case, so "view" reaches nobody.
    manager->NotifyControl(L"view", 2, L"y");
    // Both controls are open under this ProgID, but the one registered first gets the
    // notification, as "a:3y".
    manager->NotifyControl(L"View", 3, L"y");
    manager->NotifyAll(4, L"");
    // By the key, case aside, as the frame names a control; a key that names no control reaches nobody.
    manager->NotifyKey(L"B", 5, L"z");
    manager->NotifyKey(L"c", 6, L"z");
    // No message has been pumped yet, so nothing may have arrived, not even for the first control.
    EXPECT_THAT(received, ElementsAre());
    ASSERT_TRUE(Await(6));
    EXPECT_THAT(received, ElementsAre(L"a:1x", L"b:1x", L"a:3y", L"a:4", L"b:4", L"b:5z"));
    EXPECT_TRUE(manager->IsKeyRegistered(L"A"));
    EXPECT_FALSE(manager->IsKeyRegistered(L"c"));
}

TEST_F(UIManager, AControlThatCannotBeNotifiedHoldsUpNoOther)
{
    const TraceLog log;
    manager->RegisterControl(L"View", L"deaf", com::Make<DeafControl>()->Unknown());
    Open(L"View", L"b");
    manager->NotifyAll(1, L"");
    manager->NotifyAll(2, L"");
    ASSERT_TRUE(Await(2));
    EXPECT_THAT(received, ElementsAre(L"b:1", L"b:2"));
    EXPECT_EQ(log.Errors(), 0) << "a control need not listen";
}

TEST_F(UIManager, AfterTerminateAControlStillRegistersButItsLeavingChangesNoFunctions)
{
    manager->Terminate();
    Open(L"View", L"a");
    EXPECT_TRUE(manager->IsControlRegistered(L"View"));
    manager->UnregisterControl(L"a");
    // Registering announces the change of functions, and after Terminate the leaving adds only its
    // closing. Without Terminate, leaving announces a change as well, as the next test shows.
    EXPECT_THAT(host.calls, ElementsAre(L"functions changed", L"a closed"));
    EXPECT_FALSE(manager->HasOpenControls());
}

TEST_F(UIManager, UnregisteringDropsThatControlsNotificationsAndTellsTheFrame)
{
    Open(L"One", L"a");
    Open(L"Two", L"B");
    // Drops the events of the two registrations, so that those of the unregistering remain.
    host.calls.clear();
    manager->NotifyAll(1, L"");
    manager->NotifyAll(2, L"");
    // An unknown key is passed over without an event.
    manager->UnregisterControl(L"unknown");
    // Keys match without regard to case, but the frame is told the key as it was registered, "B".
    // The notifications 1 and 2 waiting for this control are dropped.
    manager->UnregisterControl(L"b");
    manager->NotifyAll(3, L"");
    ASSERT_TRUE(Await(3));
    EXPECT_THAT(received, ElementsAre(L"a:1", L"a:2", L"a:3"));
    EXPECT_THAT(host.calls, ElementsAre(L"functions changed", L"B closed"));
    EXPECT_FALSE(manager->IsControlRegistered(L"Two"));
    EXPECT_TRUE(manager->HasOpenControls());
}

TEST_F(UIManager, LetsGoOfAControlThatHasUnregistered)
{
    // The control's callback shares ownership of this flag, so the weak pointer expires when the
    // control itself is destroyed.
    auto witness = std::make_shared<bool>(false);
    const std::weak_ptr<bool> controlAlive = witness;
    manager->RegisterControl(L"View", L"a", com::Make<Control>([witness](Text) { *witness = true; })->Unknown());
    manager->NotifyAll(1, L"");
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return *witness; }, kPatience));
    // The test's own reference has to go first, or the weak pointer would never expire.
    witness.reset();
    manager->UnregisterControl(L"a");
    // The last reference may be let go a little later, so messages are pumped while waiting.
    EXPECT_TRUE(WaitUntilWithMessagePump([&] { return controlAlive.expired(); }, kPatience));
}

TEST_F(UIManager, TerminateClosesEveryControlWhileADeliveryIsUnderWay)
{
    Open(L"View", L"a");
    Open(L"View", L"b");
    // Leaves a hundred deliveries waiting, fifty for each control, when Terminate begins.
    for (int id = 0; id < 50; ++id)
        manager->NotifyAll(id, L"");
    host.calls.clear();
    // Unregisters the control from inside the close request, so the manager's list of controls
    // changes while Terminate is working through it.
    host.onClose = [&](Text key) { manager->UnregisterControl(key); };
    manager->Terminate();
    manager->Terminate();
    EXPECT_THAT(host.calls, ElementsAre(L"close a", L"a closed", L"close b", L"b closed"));
    // One delivery may already have been under way; the rest must be dropped. The second Terminate
    // adds no events.
    EXPECT_LE(received.size(), 1u);
    EXPECT_FALSE(manager->HasOpenControls());
}

TEST_F(UIManager, MayBeTerminatedAndDestroyedFromInsideANotification)
{
    Open(L"View", L"a");
    onUpdate = [&] {
        manager->Terminate();
        // Destroys the manager while its own delivery is still on the call stack, so the delivery
        // must not touch it after the control returns.
        manager.reset();
    };
    manager->NotifyAll(1, L"");
    manager->NotifyAll(2, L"");
    ASSERT_TRUE(Await(1));
    EXPECT_FALSE(manager);
    EXPECT_THAT(received, ElementsAre(L"a:1"));
}

TEST_F(UIManager, ACloseRequestIsDeferredAndNeedsAHost)
{
    // This request is passed on as decoupled, recorded as "later", unlike the requests that
    // Terminate makes. A manager without a host answers false.
    EXPECT_TRUE(manager->CloseActiveXRequest(L"a"));
    EXPECT_THAT(host.calls, ElementsAre(L"close a later"));
    EXPECT_FALSE(CUIManager().CloseActiveXRequest(L"a"));
}

TEST_F(UIManager, WhatIsNoControlIsNotRegistered)
{
    com::Ptr<IStream> stream;
    // A stream is a real COM object without the control interface, so it is refused for its type
    // and not for being null.
    CreateStreamOnHGlobal(nullptr, TRUE, stream.Out());
    EXPECT_EQ(CodeOf([&] { manager->RegisterControl(L"View", L"a", stream.Get()); }), 548);
    EXPECT_FALSE(manager->HasOpenControls());
}

} // namespace
