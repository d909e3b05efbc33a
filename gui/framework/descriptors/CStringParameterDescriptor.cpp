#include "gui/framework/descriptors/CStringParameterDescriptor.h"

#include "common/CConversions.h"
#include "common/xml/Element.h"

void CStringParameterDescriptor::Read(const xml::Element& controlData)
{
    CParameterDescriptor::Read(controlData);
    try {
        m_length = CConversions::to_long(controlData.Attribute(L"stringLength"));
    } catch (const std::exception&) {
        m_length = kUnknownLength;
    }
}
