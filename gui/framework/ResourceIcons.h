// The small icons of the resource library, shared by all controls of the process.
#pragma once

#include "gui/framework/StatusLevel.h"

#include <windows.h>

/// The icons that have a use; the library holds the numbers 1 to 36.
enum class IconId {
    None = 0,
    ConnectionAborted = 1,
    Disconnected = 2,
    Disconnecting = 3,
    Connecting = 4,
    Connected = 5,
    DataSet = 6,
    DataSetLocked = 7,
    Device = 8,
    DeviceLocked = 9,
    MaintenanceRequired = 11,
    Failure = 12,
    FunctionalCheck = 13,
    Busy = 16,
    NavigationPane = 27,
    NotAvailable = 29,
    Invalid = 30,
    Modified = 31,
    Normal = 34,
    OffSpecification = 35,
    DeviceOk = 36,
};

inline constexpr int kIconSize = 16;

/// Counted: the icons stay until every load has been released.
void LoadResourceIcons();
void ReleaseResourceIcons();

/// Null when the library or the icon is missing. The icon stays the table's.
HICON GetResourceIcon(IconId id);
IconId IconOf(StatusLevel level);
