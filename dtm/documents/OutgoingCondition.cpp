#include "dtm/documents/OutgoingCondition.h"

namespace {

using enum DtmState;

constexpr DtmStateSet kWithFrame = kFromNewEnabled | DtmStateSet{ExistingCreated};

struct Row {
    OutgoingCondition condition;
    const wchar_t* name;
    DtmStateSet states;
};

constexpr Row kConditions[] = {
    {OutgoingCondition::GetXmlSchemaPath, L"IFdtContainer::GetXMLSchemaPath", kWithFrame},
    {OutgoingCondition::LockDataSet, L"IFdtContainer::LockDataSet", kFromRunning},
    {OutgoingCondition::SaveRequest, L"IFdtContainer::SaveRequest", kFromRunning},
    {OutgoingCondition::UnlockDataSet, L"IFdtContainer::UnlockDataSet", kFromRunning},
    {OutgoingCondition::OnApplicationClosed, L"IDtmEvents::OnApplicationClosed", kFromRunning},
    {OutgoingCondition::OnDownloadFinished, L"IDtmEvents::OnDownloadFinished", {Online}},
    {OutgoingCondition::OnErrorMessage, L"IDtmEvents::OnErrorMessage", kWithFrame},
    {OutgoingCondition::OnFunctionChanged, L"IDtmEvents::OnFunctionChanged", kFromRunning},
    {OutgoingCondition::OnChannelFunctionChanged, L"IDtmEvents::OnChannelFunctionChanged", kFromRunning},
    {OutgoingCondition::OnInvokedFunctionFinished, L"IDtmEvents::OnInvokedFunctionFinished", kFromRunning},
    {OutgoingCondition::OnNavigation, L"IDtmEvents::OnNavigation", kFromConfigured},
    {OutgoingCondition::OnOnlineStateChanged, L"IDtmEvents::OnOnlineStateChanged", kWithChannel},
    {OutgoingCondition::OnParameterChanged, L"IDtmEvents::OnParameterChanged", kFromRunning},
    {OutgoingCondition::OnPreparedToRelease, L"IDtmEvents::OnPreparedToRelease", {Zombie}},
    {OutgoingCondition::OnPreparedToReleaseCommunication, L"IDtmEvents::OnPreparedToReleaseCommunication",
     kWithChannel},
    {OutgoingCondition::OnPrint, L"IDtmEvents::OnPrint", kFromRunning},
    {OutgoingCondition::OnProgress, L"IDtmEvents::OnProgress", kFromConfigured},
    {OutgoingCondition::OnScanResponse, L"IDtmEvents::OnScanResponse", {Online}},
    {OutgoingCondition::OnUploadFinished, L"IDtmEvents::OnUploadFinished", {Online}},
    {OutgoingCondition::DtmAuditTrailEvents, L"IDtmAuditTrailEvents", kFromConfigured},
    {OutgoingCondition::FdtActiveX, L"IFdtActiveX", kFromRunning},
    {OutgoingCondition::FdtActiveX2, L"IFdtActiveX2", kFromRunning},
    {OutgoingCondition::FdtBulkData, L"IFdtBulkData", kFromNewEnabled},
    {OutgoingCondition::FdtDialog, L"IFdtDialog", kFromRunning},
    {OutgoingCondition::FdtTopology, L"IFdtTopology", kFromConfigured},
    {OutgoingCondition::OnItemListResponse, L"IDtmSingleDeviceDataAccessEvents::OnItemListResponse", kFromConfigured},
    {OutgoingCondition::OnDeviceItemListChanged, L"IDtmSingleDeviceDataAccessEvents::OnDeviceItemListChanged",
     kFromConfigured},
    {OutgoingCondition::OnReadResponse, L"IDtmSingleDeviceDataAccessEvents::OnReadResponse", kReadyForDevice},
    {OutgoingCondition::OnWriteResponse, L"IDtmSingleDeviceDataAccessEvents::OnWriteResponse", kReadyForDevice},
    {OutgoingCondition::SingleInstanceDataAccessEvents, L"IDtmSingleInstanceDataAccessEvents", kFromConfigured},
};

Row Find(OutgoingCondition condition)
{
    for (const Row& row : kConditions) {
        if (row.condition == condition)
            return row;
    }
    return {condition, L"? Unknown Condition ?", {}};
}

} // namespace

std::wstring GetOutgoingConditionName(OutgoingCondition condition)
{
    return Find(condition).name;
}

DtmStateSet GetFdt121States(OutgoingCondition condition)
{
    return Find(condition).states;
}
