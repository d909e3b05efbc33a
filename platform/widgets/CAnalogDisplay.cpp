/*
 * Keeps the number beside its published text, so that a change of decimals can format it again.
 */
#include "platform/widgets/CAnalogDisplay.h"

#include "platform/widgets/Text.h"

namespace widgets {

void CAnalogDisplay::SetValue(double value)
{
    m_value = value;
    Publish(FormatFixed(value, m_decimals));
}

void CAnalogDisplay::SetDecimals(int decimals)
{
    m_decimals = decimals;
    if (m_value)
        SetValue(*m_value);
}

} // namespace widgets
