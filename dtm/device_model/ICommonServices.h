// What every service of the device model shares: the logger and the name lookup.
#pragma once

#include "dtm/device_model/IDeviceModelLogger.h"
#include "dtm/device_model/INameLookup.h"

class ICommonServices {
public:
    virtual ~ICommonServices() = default;

    virtual IDeviceModelLogger& GetDeviceModelLogger() = 0;
    virtual INameLookup& GetNameLookup() = 0;
};
