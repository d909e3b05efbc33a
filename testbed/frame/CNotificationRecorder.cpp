#include "testbed/frame/CNotificationRecorder.h"

#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "common/OwedWrite.h"
#include "common/RequestType.h"
#include <algorithm>

namespace testbed {
namespace {

// A number that is no view's identifier, so that a control has nothing to free.
std::wstring NewMark()
{
    static int last = 2'000'000;
    return std::to_wstring(++last);
}

} // namespace

class CNotificationRecorder::CSink
    : public com::Object<FdtDual<IDtmActiveXControl>, com::Dual<IUpdateUI, kSatellite1Library>> {
public:
    std::vector<RecordedNotification> received;

    // The recorder registers and unregisters by itself, so nobody has a reason to call these two.
    STDMETHODIMP Init(BSTR, BSTR, IDtm*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL*) override { return E_NOTIMPL; }

    STDMETHODIMP Update(long notification, VARIANT data) override
    {
        return com::Guard([&] {
            received.push_back({notification, com::Variant(data).Str()});
            return S_OK;
        });
    }
};

CNotificationRecorder::CNotificationRecorder(CFrame& frame, bool lockDataSet, const std::wstring& progId)
    : m_frame(frame), m_sink(com::Make<CSink>()), m_invokeId(frame.NewInvokeId())
{
    IDtmActiveXControl* control = m_sink.Get();
    m_locked = frame.Ask(&IDTMBaseServices::RegisterActiveXControl, progId, m_invokeId, control,
                         com::ToVariantBool(lockDataSet)) &&
               lockDataSet;
}

CNotificationRecorder::~CNotificationRecorder()
{
    com::Guard([&] {
        Unregister();
        return S_OK;
    });
}

void CNotificationRecorder::Unregister()
{
    if (std::exchange(m_registered, false))
        m_frame.Ask(&IDTMBaseServices::UnregisterActiveXControl, m_invokeId, com::ToVariantBool(m_locked));
}

const std::vector<RecordedNotification>& CNotificationRecorder::All() const
{
    return m_sink->received;
}

std::vector<std::wstring> CNotificationRecorder::Texts(NotificationId id) const
{
    std::vector<std::wstring> texts;
    for (const RecordedNotification& notification : All()) {
        if (notification.id == id)
            texts.push_back(notification.text);
    }
    return texts;
}

void CNotificationRecorder::Clear()
{
    m_sink->received.clear();
}

bool CNotificationRecorder::WaitFor(NotificationId id) const
{
    return PumpUntil([&] { return std::ranges::count(All(), id, &RecordedNotification::id) > 0; });
}

bool CNotificationRecorder::WaitFor(NotificationId id, const std::wstring& text) const
{
    const RecordedNotification wanted{id, text};
    return PumpUntil([&] { return std::ranges::count(All(), wanted) > 0; });
}

bool CNotificationRecorder::AwaitNotifications() const
{
    const std::wstring mark = NewMark();
    m_frame.SetItem(ItemName::kFreeWindow, mark);
    return WaitFor(Notification::FreeWindow, mark);
}

bool CNotificationRecorder::AwaitIdleDtm() const
{
    // An audit event needs no device, and the frame hears of it when its turn in the queue has come.
    const std::wstring mark = L"<Mark n='" + NewMark() + L"'/>";
    const auto queueMark = [&] {
        return m_frame.Ask(&IDTMParameterAccess::RequestTransfer, Memory::Configuration,
                           static_cast<long>(RequestType::WriteAuditEvent), mark);
    };
    const CEventWatch watch(*m_frame.Site());
    const auto markHasPassed = [&] {
        const auto& events = watch.Seen();
        const auto marked = std::ranges::find(events, mark, &FrameEvent::text);
        return std::ranges::find(marked, events.end(), EventKind::EndTransaction, &FrameEvent::kind) != events.end();
    };
    // A write that the DTM tries again waits in its queue for its time, and lets the mark pass meanwhile.
    const auto nothingOwedOnItsWay = [&] {
        com::Variant document;
        return FAILED(m_frame.As<IDTMBaseServices>()->GetItem(com::Bstr(ItemName::kOwedWrites), document.Out())) ||
               document.IsEmpty() || std::ranges::none_of(OwedWrite::Read(document.Str()), &OwedWrite::onItsWay);
    };
    if (!PumpUntil(nothingOwedOnItsWay))
        return false;
    // A DTM that has given up its channel still takes the mark, which needs no device; one whose release is under way
    // takes it once the release has ended.
    const bool queued = m_frame.IsConnected() ? PumpUntil(queueMark) : queueMark();
    return (queued ? PumpUntil(markHasPassed) : !m_frame.IsConnected()) && PumpUntil(nothingOwedOnItsWay) &&
           AwaitNotifications();
}

} // namespace testbed
