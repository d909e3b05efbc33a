// Owns the logger and the name lookup of one device model.
#pragma once

#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/services/CDeviceModelLogger.h"
#include "dtm/device_model/services/CLookupService.h"

/// The lookup starts empty: the table of names belongs to the device, so the device model fills it.
class CCommonServices : public ICommonServices {
public:
    IDeviceModelLogger& GetDeviceModelLogger() override { return m_logger; }
    CLookupService& GetNameLookup() override { return m_lookup; }

private:
    CDeviceModelLogger m_logger;
    CLookupService m_lookup;
};
