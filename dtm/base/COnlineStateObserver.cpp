#include "dtm/base/COnlineStateObserver.h"

#include "dtm/base/CDTMStateMachine.h"
#include "dtm/base/DtmInfo.h"
#include "dtm/documents/IContainerServices.h"
#include "dtm/documents/IDTMStatus.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/IUINotifier.h"
#include "idl/Interfaces.h"
#include "platform/com/Bstr.h"

namespace {

using enum DtmState;

constexpr wchar_t kTransitionTemplate[] =
    L"<FDT xmlns='x-schema:DTMStateSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml' >"
    L"\t<DtmStateTransition>"
    L"\t\t<PreviousState fdt:dtmStateMachine='' />"
    L"\t\t<CurrentState fdt:dtmStateMachine='' />"
    L"</DtmStateTransition></FDT>";

const wchar_t* GetOnlineStateText(DtmState state)
{
    switch (state) {
    case GoingOffline: return L"goingOffline";
    case Online: return L"online";
    case GoingOnline: return L"goingOnline";
    case CommunicationSet: return L"communicationSet";
    default: return L"";
    }
}

void TraceIfFailed(const IDTMStatus& status, HRESULT result, const Here& where = {})
{
    if (FAILED(result))
        Trace(LogLevel::Error, status.GetTag(), L"Failed!", std::to_wstring(result), where);
}

} // namespace

void COnlineStateObserver::Register(CStateTracker& tracker, IContainerServices& container, IDTMStatus& status,
                                    IUINotifier& userInterfaces)
{
    m_tracker = &tracker;
    m_container = &container;
    m_status = &status;
    m_userInterfaces = &userInterfaces;
    for (const DtmState state : {Online, CommunicationSet, GoingOffline, GoingOnline, Configured})
        m_cookies.push_back(tracker.RegisterStateObserver(state, *this));
}

void COnlineStateObserver::Unregister()
{
    for (const CStateTracker::Cookie cookie : m_cookies)
        m_tracker->Unregister(cookie);
    m_cookies.clear();
}

void COnlineStateObserver::OnStateChanged(DtmState previous, DtmState current, const std::wstring& argument)
{
    // The frame itself moves the DTM into and out of Configured.
    if (previous != Configured && current != Configured) {
        TraceFailures(m_status->GetTag(), [&] {
            if (m_status->GetFdtVersion() >= FdtVersion::V1_2_1)
                UseIDtmEvents2(previous, current, argument);
            else
                UseIDtmEvents(previous, current);
        });
    }
    const bool aborted = current == CommunicationSet && !argument.empty();
    const std::wstring state = aborted ? L"Aborted" : CDTMStateMachine::GetStateName(current);
    m_userInterfaces->NotifyAll(Notification::DtmInfoChanged, DtmInfo::Change(DtmInfo::kState, state));
}

void COnlineStateObserver::UseIDtmEvents(DtmState previous, DtmState current) const
{
    const bool cameOnline = previous == GoingOnline && current == Online;
    const bool wentOffline = (previous == GoingOffline || previous == Online) && current == CommunicationSet;
    if (!cameOnline && !wentOffline)
        return;
    const auto events = m_container->GetContainer().As<IDtmEvents>();
    const com::Bstr systemTag(m_status->GetSystemTag());
    TraceIfFailed(*m_status, events ? events->OnOnlineStateChanged(systemTag, com::ToVariantBool(cameOnline)) : E_FAIL);
}

void COnlineStateObserver::UseIDtmEvents2(DtmState previous, DtmState current, const std::wstring& argument) const
{
    HRESULT result = E_FAIL;
    if (const auto events = m_container->GetContainer().As<IDtmEvents2>())
        result = events->OnStateChanged(com::Bstr(m_status->GetSystemTag()),
                                        com::Bstr(MakeTransitionDocument(previous, current, argument)));
    TraceIfFailed(*m_status, result);
}

std::wstring COnlineStateObserver::MakeTransitionDocument(DtmState previous, DtmState current,
                                                          const std::wstring& argument) const
{
    xml::Node error;
    if (!argument.empty())
        TraceFailures(m_status->GetTag(),
                      [&] { error = GetXMLLoader().LoadFromString(argument).Select(L"//fdt:CommunicationError"); });

    const xml::Document document = GetXMLLoader().LoadFromString(kTransitionTemplate);
    if (error)
        document.Select(L"//DtmStateTransition").Append(error.Clone());
    document.Select(L"//PreviousState/@fdt:dtmStateMachine").SetValue(GetOnlineStateText(previous));
    document.Select(L"//CurrentState/@fdt:dtmStateMachine").SetValue(GetOnlineStateText(current));
    const std::wstring text = document.Xml();
    Trace(LogLevel::LibraryTrace, m_status->GetTag(), text);
    return text;
}
