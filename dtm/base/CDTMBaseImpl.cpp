// CDTMBaseImpl: its start and end, the link to the frame, and the channels.

#include "dtm/base/CDTMBaseImplMembers.h"

#include "dtm/base/SatelliteRegistration.h"
#include "dtm/documents/CFdtVersionExtender_1_2.h"
#include "dtm/documents/CFdtVersionExtender_1_2_1.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CXMLLoader.h"
#include "platform/com/Bstr.h"

namespace {
// The DTMs of this process that share its schemas and language texts.
std::atomic<unsigned> g_initializeTerminateBalance = 0;
} // namespace

CDTMBaseImpl::CDTMBaseImpl() : m_members(std::make_unique<Members>(*this)) {}

CDTMBaseImpl::~CDTMBaseImpl()
{
    Trace(LogLevel::LibraryTrace, {});
}

void CDTMBaseImpl::Initialize(IDTMBaseCallback& owner, HINSTANCE module, CMessageDecoupler& decoupler)
{
    Members& m = *m_members;
    ++g_initializeTerminateBalance;
    m.initialized = true;
    m.owner = &owner;
    m.decoupler = &decoupler;
    m.linkedDtms.SetContainerServices(this);

    SelfRegistration(module, GetTag());
    m.channels = CreateChannelDictionary();
    if (!m.channels)
        throw CBaseException(Here(), ErrorCode::ComObjectCreationFailed, L"CChannelDictionary");

    m.persistence.Initialize(*this, *this, *this, owner, m.deviceType,
                             [this](std::function<void()> work) { return RunOnOwnThread(std::move(work)); });
    m.parameterDocument.Initialize(&m);
    m.functions.Initialize(*this, owner);
    m.userInterfaces.Initialize(*this, *this);
    m.onlineStateObserver.Register(m.stateMachine.GetStateTracker(), *this, *this, m.userInterfaces);
    m.versionExtender = std::make_shared<CFdtVersionExtender_1_2>(*this);
}

void CDTMBaseImpl::Terminate()
{
    Members& m = *m_members;
    Trace(LogLevel::LibraryTrace, GetTag());
    // A second call leaves the count of the process's DTMs alone, so that the caches of the others stay.
    if (!std::exchange(m.initialized, false)) {
        Trace(LogLevel::Warning, GetTag(), L"Imbalance between Initialize and Terminate detected!");
        return;
    }
    m.userInterfaces.Terminate();
    m.onlineStateObserver.Unregister();
    SetContainer(nullptr);
    SetCommunicationInterface(nullptr);
    m.stateMachine.GetStateTracker().UnregisterAll();
    if (--g_initializeTerminateBalance == 0) {
        GetXMLLoader().Reset();
        GetLanguageSupport().Clear();
    }
    if (g_dtmForSystemTagBalance != 0)
        Trace(LogLevel::Warning, GetTag(),
              L"Imbalance between GetDTMForSystemTag and ReleaseDTMForSystemTag detected!");
    // Each channel keeps its DTM alive, and the frame may go on holding the dictionary.
    RemoveAllChannels();
    m.channels.Reset();
}

void CDTMBaseImpl::VerifyInitialized() const
{
    if (!m_members->initialized)
        throw CBaseException(Here(), ErrorCode::NotInitialized);
}

CUIManager& CDTMBaseImpl::GetUIManager() const
{
    return m_members->userInterfaces;
}

CFunctionManagerImpl& CDTMBaseImpl::GetFunctionManager() const
{
    return m_members->functions;
}

CPersistenceManager& CDTMBaseImpl::GetPersistenceManager() const
{
    return m_members->persistence;
}

CDTMStateMachine& CDTMBaseImpl::GetStateMachine() const
{
    return m_members->stateMachine;
}

CDeviceType& CDTMBaseImpl::GetDeviceType() const
{
    return m_members->deviceType;
}

CUserInfo& CDTMBaseImpl::GetUserInfo() const
{
    return m_members->userInfo;
}

CDTMParameterDocumentImpl& CDTMBaseImpl::GetParameterDocument() const
{
    return m_members->parameterDocument;
}

void CDTMBaseImpl::SetUserInfo(const std::wstring& document)
{
    WithLocation([&] { m_members->userInfo.LoadFromXML(document); });
}

void CDTMBaseImpl::SetDeviceType(const CDeviceType& deviceType)
{
    Trace(LogLevel::LibraryTrace, GetTag());
    deviceType.CopyTo(m_members->deviceType);
}

// The FDT version.

std::shared_ptr<const CFdtVersionExtenderBase> CDTMBaseImpl::GetVersionExtender() const
{
    CAutoLock lock(m_members->lock);
    return m_members->versionExtender;
}

FdtVersion CDTMBaseImpl::GetFdtVersion() const
{
    const auto extender = GetVersionExtender();
    return extender ? extender->GetFdtVersion() : FdtVersion::V1_2;
}

void CDTMBaseImpl::SetFdtVersion(FdtVersion version)
{
    std::shared_ptr<const CFdtVersionExtenderBase> extender = GetVersionExtender();
    if (extender && extender->GetFdtVersion() == version)
        return;
    if (version == FdtVersion::V1_2_1)
        extender = std::make_shared<CFdtVersionExtender_1_2_1>(*this);
    else
        extender = std::make_shared<CFdtVersionExtender_1_2>(*this);
    if (extender->GetFdtVersion() != version)
        Trace(LogLevel::Warning, GetTag(), L"Unknown Fdt Version, fall back to 1.2");
    Trace(LogLevel::LibraryTrace, GetTag(), L"Running in " + FdtVersionToText(extender->GetFdtVersion()));

    CAutoLock lock(m_members->lock);
    m_members->versionExtender = extender;
}

// The link to the frame.

void CDTMBaseImpl::SetContainer(IFdtContainer* container)
{
    Members& m = *m_members;
    m.scanEvents.Register(com::Query<IDtmScanEvents>(container).Get());
    m.events.Register(com::Query<IDtmEvents>(container).Get());
    m.events2.Register(com::Query<IDtmEvents2>(container).Get());
    m.auditTrailEvents.Register(com::Query<IDtmAuditTrailEvents>(container).Get());
    m.container.Register(container);
    if (!container)
        return;

    com::Bstr schemaPath;
    if (FAILED(container->GetXmlSchemaPath(schemaPath.Out())) || schemaPath.Str().empty())
        throw CBaseException(Here(), ErrorCode::SchemaPathNotAvailable);
    GetXMLLoader().LoadSchemas(schemaPath.Str());

    std::vector<std::wstring> untold;
    {
        CAutoLock lock(m.lock);
        if (m.untoldErrors)
            untold = std::move(*m.untoldErrors);
        m.untoldErrors.reset();
    }
    for (const std::wstring& message : untold)
        SignalError(message);
}

void CDTMBaseImpl::ForgetUntoldErrors()
{
    CAutoLock lock(m_members->lock);
    if (m_members->untoldErrors)
        m_members->untoldErrors->clear();
}

void CDTMBaseImpl::SetCommunicationInterface(IFdtCommunication* communication)
{
    m_members->communication.Register(communication);
}

com::Ptr<IFdtCommunication> CDTMBaseImpl::GetCommunication() const
{
    return m_members->communication.Get<IFdtCommunication>();
}

com::Ptr<IFdtContainer> CDTMBaseImpl::GetContainer() const
{
    return m_members->container.Get<IFdtContainer>();
}

com::Ptr<IDtmEvents> CDTMBaseImpl::GetDtmEvents() const
{
    return m_members->events.Get<IDtmEvents>();
}

com::Ptr<IDtmEvents2> CDTMBaseImpl::GetDtmEvents2() const
{
    return m_members->events2.Get<IDtmEvents2>();
}

com::Ptr<IDtmScanEvents> CDTMBaseImpl::GetScanEvents() const
{
    return m_members->scanEvents.Get<IDtmScanEvents>();
}

com::Ptr<IDtmAuditTrailEvents> CDTMBaseImpl::GetAuditTrailEvents() const
{
    return m_members->auditTrailEvents.Get<IDtmAuditTrailEvents>();
}

// The channels.

com::Ptr<IFdtChannelCollection> CDTMBaseImpl::GetChannelDictionary() const
{
    return m_members->channels;
}

void CDTMBaseImpl::AddChannel(const std::wstring& id, IFdtChannel* channel)
{
    const auto administration = m_members->channels.As<IChannelDictionaryAdministration>();
    if (!administration)
        return;
    if (const auto configuration = com::Query<IChannelConfiguration>(channel))
        com::Check(configuration->SetChannelId(com::Bstr(id)));
    com::Check(administration->Add(com::Bstr(id), channel));
}

void CDTMBaseImpl::RemoveAllChannels()
{
    if (const auto administration = m_members->channels.As<IChannelDictionaryAdministration>())
        administration->RemoveAll();
}
