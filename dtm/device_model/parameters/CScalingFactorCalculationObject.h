// The conversion by a plain factor, which is never allowed to be zero.
#pragma once

#include "dtm/device_model/parameters/ICalculationObject.h"

class CScalingFactorCalculationObject final : public ICalculationObject {
public:
    explicit CScalingFactorCalculationObject(double factor) : m_factor(factor == 0 ? kInPlaceOfZero : factor) {}

    double ToDeviceValue(double engineeringValue) const override { return engineeringValue / m_factor; }
    double ToEngineeringValue(double deviceValue) const override { return deviceValue * m_factor; }
    double GetFactor() const { return m_factor; }

private:
    static constexpr double kInPlaceOfZero = 0.000001;

    double m_factor;
};
