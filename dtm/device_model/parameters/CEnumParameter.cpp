#include "dtm/device_model/parameters/CEnumParameter.h"

void CEnumParameter::ApplyInitialValue()
{
    if (m_initialValue)
        GetValueWrapper().SetInteger(Narrow(*m_initialValue));
    else if (!m_entries.empty())
        GetValueWrapper().SetInteger(m_entries.front().value);
}
