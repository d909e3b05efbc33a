// How a number is scaled, limited and shown.
#pragma once

#include "dtm/device_model/CSharedText.h"
#include "dtm/device_model/parameters/CNumericRange.h"
#include "dtm/device_model/parameters/ICalculationObject.h"

#include <memory>
#include <vector>

struct CNumericOptions {
    CSharedText displayFormat; // in the manner of printf
    CSharedText secondFormat;
    std::vector<CNumericRange> ranges; // a value must lie in one of them, if there are any
    double factor = 1;
    double offset = 0;
    std::unique_ptr<ICalculationObject> calculation; // replaces factor and offset
    double initialValue = 0;                         // in engineering units

    double ToDeviceValue(double value) const
    {
        return calculation ? calculation->ToDeviceValue(value) : (value - offset) / factor;
    }

    double ToEngineeringValue(double value) const
    {
        if (calculation)
            return calculation->ToEngineeringValue(value);
        // Adding a zero offset would turn -0 into 0.
        return offset == 0 ? value * factor : value * factor + offset;
    }
};
