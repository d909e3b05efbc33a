// Shows a temperature as a column beside a scale.
#pragma once

#include "platform/widgets/CWidget.h"
#include "platform/widgets/drawing/CScaleLine.h"

#include <limits>

namespace widgets {

class CThermometer : public CWidget {
public:
    void SetRange(double minimum, double maximum);
    // NaN, and the column empty, until it is set.
    double GetValue() const { return m_value; }
    void SetValue(double value);
    // Empties the column again, as for a value not read yet.
    void Clear() { SetValue(std::numeric_limits<double>::quiet_NaN()); }

protected:
    void Paint(CCanvas& canvas) override;
    bool OnInspect(Topic topic, const Inquiry& inquiry) override;

private:
    CScaleLine Scale() const;

    Range m_range;
    double m_value = std::numeric_limits<double>::quiet_NaN();
};

} // namespace widgets
