#include "testbed/frame/CNotificationRecorder.h"

#include <algorithm>

namespace testbed {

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

} // namespace testbed
