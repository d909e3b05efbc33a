// The events that a DTM raises towards the frame.
#pragma once

#include "dtm/runtime/IErrorSink.h"
#include "dtm/runtime/IProgressSink.h"

#include <string>

// Any thread may raise them. They never throw: a failure is traced, and without a frame nothing happens.
class IDTMNotification : public IProgressSink, public IErrorSink {
public:
    virtual void SignalParameterChanged() = 0;
    // True when the frame accepted.
    virtual bool SignalSaveRequest() = 0;
    virtual void SignalFunctionChanged() = 0;
    virtual void SignalFunctionFinished(const std::wstring& invokeId, bool success) = 0;
    virtual void SingalApplicationClosed(const std::wstring& invokeId) = 0;
    virtual void SignalPreparedToRelease() = 0;
    virtual void SignalScanResponse(const std::wstring& invokeId, const std::wstring& response) = 0;
    virtual void SignalOnlineStateChanged(bool online) = 0;
    virtual void SignalPreparedToReleaseCommunication() = 0;
    // Success also marks the data set as equal to the device.
    virtual void SignalUploadFinished(const std::wstring& invokeId, bool success) = 0;
    virtual void SignalDownloadFinished(const std::wstring& invokeId, bool success) = 0;
    virtual void SignalPrint(int functionId, bool checkPrintable) = 0;
    // True when the frame accepted.
    virtual bool SignalAuditTrailTransaction(bool start) = 0;
    virtual void SignalAuditTrailEvent(const std::wstring& document) = 0;

    // For a frame with a data explorer: an item list (1), a read (3) or a write (4) response.
    virtual void SignalExplorerEvent1(const std::wstring& invokeId, const std::wstring& response) = 0;
    virtual void SignalExplorerEvent3(const std::wstring& invokeId, const std::wstring& response) = 0;
    virtual void SignalExplorerEvent4(const std::wstring& invokeId, const std::wstring& response) = 0;
};
