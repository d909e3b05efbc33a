// What the base layer tells the device DTM class about its own work.
#pragma once

enum class LibraryNotification {
    None,
    StateChanged,
    DeviceTypeRead,
    DataSetRead,
    BeforeSave,
    AfterSave,
    StatusTextSet,
};
