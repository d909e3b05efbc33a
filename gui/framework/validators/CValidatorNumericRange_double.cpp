/*
 * Converts the entered text to a double and accepts it if it lies within the limits; otherwise the
 * refusal names both limits.
 */
#include "gui/framework/validators/CValidatorNumericRange_double.h"

#include "common/CConversions.h"

bool CValidatorNumericRange_double::Check(const std::wstring& text)
{
    const double number = CConversions::to_double(text);
    // Both limits are themselves accepted, while a NaN compares false and goes on to the refusal.
    if (number >= m_minimum && number <= m_maximum)
        return true;
    return Refuse(TextId::ValueOutOfRange,
                  {{L"{min}", CConversions::to_string(m_minimum)}, {L"{max}", CConversions::to_string(m_maximum)}});
}
