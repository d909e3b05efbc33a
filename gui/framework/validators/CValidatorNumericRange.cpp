#include "gui/framework/validators/CValidatorNumericRange.h"

#include "common/CConversions.h"

bool CValidatorNumericRange::Check(const std::wstring& text)
{
    const long number = CConversions::to_long(text);
    if (number < m_minimum || number > m_maximum)
        return Refuse(TextId::ValueOutOfRange,
                      {{L"{min}", CConversions::to_string(m_minimum)}, {L"{max}", CConversions::to_string(m_maximum)}});
    if (m_step > 0 && number % m_step != 0)
        return Refuse(TextId::NotDivisible, {{L"{step}", CConversions::to_string(m_step)}});
    return true;
}
