// The calls that a DTM makes on the frame, as the FDT version's rules tell them apart.
#pragma once

#include "dtm/documents/DtmStateSet.h"

#include <string>

enum class OutgoingCondition : int {
    GetXmlSchemaPath,
    LockDataSet,
    SaveRequest,
    UnlockDataSet,
    OnApplicationClosed,
    OnDownloadFinished,
    OnErrorMessage,
    OnFunctionChanged,
    OnChannelFunctionChanged,
    OnInvokedFunctionFinished,
    OnNavigation,
    OnOnlineStateChanged,
    OnParameterChanged,
    OnPreparedToRelease,
    OnPreparedToReleaseCommunication,
    OnPrint,
    OnProgress,
    OnScanResponse,
    OnUploadFinished,
    DtmAuditTrailEvents,
    FdtActiveX,
    FdtActiveX2,
    FdtBulkData,
    FdtDialog,
    FdtTopology,
    OnItemListResponse,
    OnDeviceItemListChanged,
    OnReadResponse,
    OnWriteResponse,
    SingleInstanceDataAccessEvents,
};

// The interface or method, as error texts show it.
std::wstring GetOutgoingConditionName(OutgoingCondition condition);
// The states in which FDT 1.2.1 allows the call.
DtmStateSet GetFdt121States(OutgoingCondition condition);
