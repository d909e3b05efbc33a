/*
 * Adds the two limits to the common attributes, as unchecked text.
 */
#include "gui/framework/descriptors/CNumericParameterDescriptor.h"

#include "common/xml/Element.h"

void CNumericParameterDescriptor::Read(const xml::Element& controlData)
{
    CParameterDescriptor::Read(controlData);
    m_minimum = controlData.Attribute(L"min");
    m_maximum = controlData.Attribute(L"max");
}
