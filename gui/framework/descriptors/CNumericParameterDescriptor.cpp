#include "gui/framework/descriptors/CNumericParameterDescriptor.h"

#include "common/xml/Node.h"

void CNumericParameterDescriptor::Read(const xml::Node& controlData)
{
    CParameterDescriptor::Read(controlData);
    m_minimum = controlData.Attribute(L"min");
    m_maximum = controlData.Attribute(L"max");
}
