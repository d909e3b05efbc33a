// Converts between device and engineering values, in place of a parameter's factor and offset.
#pragma once

class ICalculationObject {
public:
    virtual ~ICalculationObject() = default;

    virtual double ToDeviceValue(double engineeringValue) const = 0;
    virtual double ToEngineeringValue(double deviceValue) const = 0;
};
