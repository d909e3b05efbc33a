#include "dtm/base/CDTMStateMachine.h"

#include "dtm/documents/DtmStateSet.h"
#include "dtm/runtime/CBaseException.h"

#include <algorithm>

namespace {

using enum DtmState;

struct StateRow {
    DtmState key;
    const wchar_t* name;
    DtmStateSet successors;
};

constexpr StateRow kStates[] = {
    {Up, L"Up", {NewCreated, ExistingCreated}},
    {NewCreated, L"NewCreated", {NewEnabled}},
    {NewEnabled, L"NewEnabled", {Running, Zombie}},
    {ExistingCreated, L"ExistingCreated", {Running}},
    {Running, L"Running", {Configured}},
    {Configured, L"Configured", {Destroyed, CommunicationSet, Zombie}},
    {GoingOffline, L"GoingOffline", {Online, CommunicationSet}},
    {Online, L"Online", {GoingOffline, CommunicationSet}},
    {GoingOnline, L"GoingOnline", {Online, CommunicationSet}},
    {Destroyed, L"Destroyed", {Zombie}},
    {CommunicationSet, L"CommunicationSet", {Configured, GoingOnline}},
    {Zombie, L"Zombie", {NewCreated, ExistingCreated}},
};

struct ConditionRow {
    Condition key;
    const wchar_t* name;
    DtmStateSet allowedIn;
};

constexpr ConditionRow kConditions[] = {
    {Condition::PersistInitNew, L"IPersistXXX::InitNew", {Up, Zombie}},
    {Condition::PersistLoad, L"IPersistXXX::Load", {Up, Zombie}},
    {Condition::PersistSave, L"IPersistXXX::Save", kFromConfigured},
    {Condition::Environment, L"IDtm::Environment", {NewCreated, ExistingCreated}},
    {Condition::InitNew, L"IDtm::InitNew", {NewEnabled}},
    {Condition::Config, L"IDtm::Config", {Running}},
    {Condition::SetCommunication, L"IDtm::SetCommunication", {Configured}},
    {Condition::ReleaseCommunication, L"IDtm::ReleaseCommunication", {CommunicationSet}},
    {Condition::PrepareToDelete, L"IDtm::PreparedToDelete", {Configured}},
    {Condition::PrepareToRelease, L"IDtm::PrepareToRelease", {NewEnabled, Configured, Destroyed}},
    {Condition::SetLanguage, L"IDtm::SetLanguage", {NewEnabled, Running, Configured, CommunicationSet}},
    {Condition::InvokeFunctionRequest, L"IDtm::InvokeFunctionRequest", kFromConfigured},
    {Condition::PrepareToReleaseCommunication, L"IDtm::PrepareToReleaseCommunication", kWithChannel},
    {Condition::PrivateDialogEnabled, L"IDtm::PrivateDialogEnabled", kFromConfigured},
    {Condition::GetFunctions, L"IDtm::GetFunctions", kFromRunning},
    {Condition::DtmActiveXInformation, L"IDtmActiveXInformation", kFromRunning},
    {Condition::DtmApplication, L"IDtmApplication", kFromConfigured},
    {Condition::DtmChannel, L"IDtmChannel", kFromRunning},
    {Condition::DtmDocumentation, L"IDtmDocumentation", kFromConfigured},
    {Condition::DtmDiagnosis, L"IDtmDiagnosis", kFromConfigured},
    {Condition::DtmInformation, L"IDtmInformation", kFromNewEnabled},
    {Condition::DtmImportExport, L"IDtmImportExport", {Configured}},
    {Condition::DtmOnlineDiagnosis, L"IDtmOnlineDiagnosis", kReadyForDevice},
    {Condition::DtmOnlineParameter, L"IDtmOnlineParameter", kReadyForDevice},
    {Condition::DtmParameter, L"IDtmParameter", kFromConfigured},
    {Condition::FdtCommunicationEvents, L"IFdtCommunicationEvents", kWithChannel},
    {Condition::FdtEvents, L"IFdtEvents", kFromRunning},
    {Condition::FdtChannel, L"IFdtChannel", kFromRunning},
    {Condition::FdtChannelActiveXInformation, L"IFdtChannelActiveXInformation", kFromRunning},
    {Condition::OnAddChild, L"IFdtChannelSubTopology::OnAddChild", kFromRunning},
    {Condition::OnRemoveChild, L"IFdtChannelSubTopology::OnRemoveChild", kFromRunning},
    {Condition::SubTopologyScanRequest, L"IFdtChannelSubTopology::ScanRequest", kReadyForDevice},
    {Condition::ValidateAddChild, L"IFdtChannelSubTopology::ValidateAddChild", kFromRunning},
    {Condition::ValidateRemoveChild, L"IFdtChannelSubTopology::ValidateRemoveChild", kFromRunning},
    {Condition::Abort, L"IFdtCommunication::Abort", kWithChannel},
    {Condition::ConnectRequest, L"IFdtCommunication::ConnectRequest", kWithChannel},
    {Condition::DisconnectRequest, L"IFdtCommunication::DisconnectRequest", kWithChannel},
    {Condition::TransactionRequest, L"IFdtCommunication::TransactionRequest", kWithChannel},
    {Condition::GetSupportedProtocols, L"IFdtCommunication::GetSupportedProtocols", kFromConfigured},
    {Condition::SequenceBegin, L"IFdtCommunication::SequenceBegin", kWithChannel},
    {Condition::SequenceStart, L"IFdtCommunication::SequenceStart", kWithChannel},
    {Condition::SequenceEnd, L"IFdtCommunication::SequenceEnd", kWithChannel},
    {Condition::FdtFunctionBlockData, L"IFdtFunctionBlockData", kFromConfigured},
    {Condition::Environment2, L"IDtm2::Environment2", {NewCreated, ExistingCreated}},
    {Condition::SetSystemGuiLabel, L"IDtm2::SetSystemGuiLabel", kFromNewEnabled},
    {Condition::DtmInformation2, L"IDtmInformation2", kFromNewEnabled},
    {Condition::DtmHardwareIdentification, L"IDtmHardwareIdentification", kWithChannel},
    {Condition::FdtCommunicationEvents2, L"IFdtCommunicationEvents2", kWithChannel},
    {Condition::SetChildrenAddresses, L"IFdtChannelSubTopology2::SetChildrenAddresses", kFromRunning},
    {Condition::ChannelScanRequest, L"IFdtChannelScan::ScanRequest", kReadyForDevice},
    {Condition::ChannelScanCancelAction, L"IFdtChannelScan::CancelAction", kReadyForDevice},
    {Condition::InstanceDataGetItemList, L"IDtmSingleInstanceDataAccess::GetItemList", kFromConfigured},
    {Condition::InstanceDataRead, L"IDtmSingleInstanceDataAccess::Read", kFromConfigured},
    {Condition::InstanceDataWrite, L"IDtmSingleInstanceDataAccess::Write", kFromConfigured},
    {Condition::DeviceDataCancelRequest, L"IDtmSingleDeviceDataAccess::CancelRequest", kWithChannel},
    {Condition::DeviceDataItemListRequest, L"IDtmSingleDeviceDataAccess::ItemListRequest", kFromConfigured},
    {Condition::DeviceDataReadRequest, L"IDtmSingleDeviceDataAccess::ReadRequest", kReadyForDevice},
    {Condition::DeviceDataWriteRequest, L"IDtmSingleDeviceDataAccess::WriteRequest", kReadyForDevice},
};

template <class Row, std::size_t count>
const Row* Find(const Row (&rows)[count], decltype(Row::key) key)
{
    const Row* row = std::ranges::find(rows, key, &Row::key);
    return row == std::end(rows) ? nullptr : row;
}

bool Leads(DtmState from, DtmState to)
{
    const StateRow* row = Find(kStates, from);
    return row && row->successors.Contains(to);
}

} // namespace

bool CDTMStateMachine::IsConditionAllowed(Condition condition) const
{
    const ConditionRow* row = Find(kConditions, condition);
    return row && row->allowedIn.Contains(m_state);
}

bool CDTMStateMachine::IsTransitionAllowed(DtmState state) const
{
    return Leads(m_state, state);
}

bool CDTMStateMachine::IsCommunicationPossible() const
{
    return kWithChannel.Contains(m_state);
}

void CDTMStateMachine::SetState(DtmState state, bool force, const std::wstring& argument)
{
    // Test and change are one step, so each of two racing changes reports the state that it really left.
    DtmState previous = m_state;
    do {
        if (!force && !Leads(previous, state))
            throw CBaseException(Here(L"CDTMBase::SetState"), ErrorCode::InvalidStateTransition,
                                 GetStateName(previous) + L" -> " + GetStateName(state));
    } while (!m_state.compare_exchange_weak(previous, state));

    if (previous != state)
        m_tracker.Notify(previous, state, argument);
}

std::wstring CDTMStateMachine::GetStateName(DtmState state)
{
    const StateRow* row = Find(kStates, state);
    return row ? row->name : L"?Unknown State?";
}

std::wstring CDTMStateMachine::GetConditionName(Condition condition)
{
    const ConditionRow* row = Find(kConditions, condition);
    return row ? row->name : L"? Unknown Condition ?";
}
