// A box that shows a number with a fixed count of decimals.
#pragma once

#include "platform/widgets/CEditBox.h"

namespace widgets {

// Empty until it has a value; one decimal unless set.
class CAnalogDisplay : public CEditBox {
public:
    double GetValue() const { return m_value.value_or(0); }
    void SetValue(double value);
    void SetDecimals(int decimals);

private:
    std::optional<double> m_value;
    int m_decimals = 1;
};

} // namespace widgets
