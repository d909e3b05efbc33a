// The status bar along the bottom of the control.
#pragma once

#include <string>

enum class ConnectionState { Online, Offline, GoingOnline, GoingOffline, Aborted };
enum class DataSetState { Default, ValidModified, InvalidModified, AllDataLoaded };
enum class LockState { None, DataSet, DataSetLocked, Device, DeviceLocked };
enum class DeviceStatus { None, Failure, FunctionalCheck, OffSpecification, MaintenanceRequired, Ok };

class IStatusArea {
public:
    /// The message pane, which belongs to the active page.
    virtual void SetStatusText(const std::wstring& text) = 0;

    virtual void SetConnectionState(ConnectionState state) = 0;
    virtual void SetDataSetState(DataSetState state) = 0;
    virtual void SetLockState(LockState state) = 0;
    virtual void SetDeviceStatus(DeviceStatus status) = 0;
    virtual void SetCommunicating(bool communicating) = 0;

protected:
    ~IStatusArea() = default;
};
