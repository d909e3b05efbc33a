// CDTMBaseImpl as IContainerServices.

#include "dtm/base/CDTMBaseImplMembers.h"

#include "dtm/runtime/CMessageDecoupler.h"
#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/VariantBool.h"
#include "platform/com/Bstr.h"

#include <algorithm>
#include <optional>

namespace {

using com::Bstr;

/// The result of a request; empty when the state forbids it or the frame does not offer the interface.
using Outcome = std::optional<HRESULT>;

template <class Interface, class Method, class... Arguments>
Outcome Request(const CDTMBaseImpl& dtm, OutgoingCondition condition, const Here& where, Method Interface::*method,
                Arguments... arguments)
{
    Outcome outcome;
    const auto ask = [&] {
        dtm.VerifyCondition(condition);
        if (const auto frame = dtm.GetContainer().As<Interface>())
            outcome = ((*frame).*method)(arguments...);
    };
    TraceFailures(dtm.GetTag(), ask, where);
    return outcome;
}

bool Succeeded(const Outcome& outcome)
{
    return outcome && SUCCEEDED(*outcome);
}

/// A request that the frame answers with a flag.
template <class Method, class... Texts>
bool Granted(const CDTMBaseImpl& dtm, OutgoingCondition condition, const Here& where, Method method,
             const Texts&... texts)
{
    VARIANT_BOOL granted = VARIANT_FALSE;
    return Succeeded(Request(dtm, condition, where, method, Bstr(texts).Get()..., &granted)) && IsVariantTrue(granted);
}

} // namespace

bool CDTMBaseImpl::OpenActiveXRequest(const std::wstring& functionCall)
{
    return Granted(*this, OutgoingCondition::FdtActiveX, Here(), &IFdtActiveX::OpenActiveXControlRequest,
                   GetSystemTag(), functionCall);
}

bool CDTMBaseImpl::CloseActiveXRequest(const std::wstring& invokeId, bool decoupled)
{
    if (decoupled)
        return PostCloseRequest(invokeId);
    VARIANT_BOOL accepted = VARIANT_FALSE;
    const Outcome outcome = Request(*this, OutgoingCondition::FdtActiveX, Here(),
                                    &IFdtActiveX::CloseActiveXControlRequest, Bstr(invokeId).Get(), &accepted);
    if (Succeeded(outcome) && IsVariantTrue(accepted))
        return true;
    if (outcome)
        Trace(LogLevel::Warning, GetTag(), L"IFdtActiveX::CloseActiveXControlRequest failed!",
              std::to_wstring(*outcome));
    return false;
}

bool CDTMBaseImpl::PostCloseRequest(const std::wstring& invokeId)
{
    return TraceFailures(GetTag(), [&] { VerifyCondition(OutgoingCondition::FdtActiveX); }) &&
           RunOnOwnThread([this, invokeId] { CloseActiveXRequest(invokeId, false); });
}

// The work waits here and not in the message, which is lost when the window goes first.
bool CDTMBaseImpl::RunOnOwnThread(std::function<void()> work)
{
    CAutoLock lock(m_members->lock);
    if (!m_members->decoupler || !m_members->decoupler->Post(0, 0))
        return false;
    m_members->posted.push_back(std::move(work));
    return true;
}

void CDTMBaseImpl::RunPosted()
{
    CAutoLock lock(m_members->lock);
    if (m_members->posted.empty())
        return;
    const std::function<void()> work = std::move(m_members->posted.front());
    m_members->posted.pop_front();
    lock.Unlock();
    TraceFailures(GetTag(), work);
}

void CDTMBaseImpl::DropPosted()
{
    // What a piece of work holds may call back into this object as it goes, so it goes without the lock.
    std::deque<std::function<void()>> dropped;
    CAutoLock lock(m_members->lock);
    dropped.swap(m_members->posted);
    lock.Unlock();
}

bool CDTMBaseImpl::LockDataSet()
{
    const bool locked =
        Granted(*this, OutgoingCondition::LockDataSet, Here(), &IFdtContainer::LockDataSet, GetSystemTag());
    if (locked)
        Trace(LogLevel::LibraryTrace, GetTag(), L"DataSet was successfully locked", GetSystemTag());
    else
        Trace(LogLevel::Warning, GetTag(), L"Cannot lock DTM dataset");
    return locked;
}

bool CDTMBaseImpl::UnlockDataSet()
{
    const bool unlocked =
        Granted(*this, OutgoingCondition::UnlockDataSet, Here(), &IFdtContainer::UnlockDataSet, GetSystemTag());
    if (unlocked)
        Trace(LogLevel::LibraryTrace, GetTag(), L"DataSet was successfully unlocked", GetSystemTag());
    else
        Trace(LogLevel::Warning, GetTag(), L"UnlockDataSet failed!");
    return unlocked;
}

std::wstring CDTMBaseImpl::UserDialog(const std::wstring& message)
{
    Bstr answer;
    if (Succeeded(Request(*this, OutgoingCondition::FdtDialog, Here(), &IFdtDialog::UserDialog,
                          Bstr(GetSystemTag()).Get(), Bstr(message).Get(), answer.Out())))
        return answer.Str();
    Trace(LogLevel::Warning, GetTag(), L"UserDialog failed!");
    return {};
}

com::Ptr<IDtm> CDTMBaseImpl::GetDTMForSystemTag(const std::wstring& systemTag)
{
    Trace(LogLevel::LibraryTrace, GetTag());
    ++g_dtmForSystemTagBalance;
    com::Ptr<IDtm> dtm;
    const Outcome outcome = Request(*this, OutgoingCondition::FdtTopology, Here(), &IFdtTopology::GetDtmForSystemTag,
                                    Bstr(systemTag).Get(), dtm.Out());
    if (Succeeded(outcome))
        return dtm;
    if (outcome)
        Trace(LogLevel::Warning, GetTag(), L"SystemTag not found!");
    return nullptr;
}

bool CDTMBaseImpl::ReleaseDTMForSystemTag(const std::wstring& systemTag)
{
    Trace(LogLevel::LibraryTrace, GetTag());
    --g_dtmForSystemTagBalance;
    const bool released =
        Granted(*this, OutgoingCondition::FdtTopology, Here(), &IFdtTopology::ReleaseDtmForSystemTag, systemTag);
    if (!released)
        Trace(LogLevel::Warning, GetTag(), L"ReleaseDTMForSystemTag failed!");
    return released;
}

bool CDTMBaseImpl::IsProtocolRequired(const std::wstring& systemTag, const std::wstring& protocolId)
{
    const com::Ptr<IDtm> child = GetDTMForSystemTag(systemTag);
    if (!child)
        return false;

    const Here here;
    bool required = false;
    TraceFailures(GetTag(), [&] {
        const auto parameters = child.As<IDtmParameter>();
        Bstr document;
        if (!parameters || FAILED(parameters->GetParameters(Bstr(L"FDT"), document.Out())))
            return;
        const xml::Document protocols =
            GetXMLLoader().LoadFromString(CDeviceType(document.Str(), this).ExtractRequiredProtocols(), true);
        Trace(LogLevel::LibraryTrace, GetTag(), L"Required protocols of the child DTM", protocols.Xml(), here);
        required =
            std::ranges::any_of(protocols.SelectAll(L"//fdt:BusCategory/@busCategory"), [&](const xml::Node& category) {
                return CStringUtilities::IsEqual(category.Value(), protocolId, true);
            });
    });
    ReleaseDTMForSystemTag(systemTag);
    return required;
}

void CDTMBaseImpl::GetLinkedDTMs(const std::wstring& systemTag, const std::wstring& channelPath,
                                 std::vector<std::wstring>& children)
{
    Bstr nodes;
    const Outcome outcome = Request(*this, OutgoingCondition::FdtTopology, Here(), &IFdtTopology::GetChildNodes,
                                    Bstr(systemTag).Get(), Bstr(channelPath).Get(), nodes.Out());
    if (Succeeded(outcome)) {
        TraceFailures(GetTag(), [&] {
            for (const xml::Node& tag :
                 GetXMLLoader().LoadFromString(nodes.Str(), true).SelectAll(L"//DtmSystemTag/@systemTag"))
                children.push_back(tag.Value());
        });
    } else if (outcome) {
        Trace(LogLevel::Warning, GetTag(), L"IFdtContainer::GetChildNodes failed!", std::to_wstring(*outcome));
    } else if (!GetContainer().As<IFdtTopology>()) {
        Trace(LogLevel::Warning, GetTag(), L"Container application does not suppoert IFdtTopology");
    }
}
