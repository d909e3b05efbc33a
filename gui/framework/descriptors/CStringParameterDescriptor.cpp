#include "gui/framework/descriptors/CStringParameterDescriptor.h"

#include "common/CConversions.h"
#include "common/xml/Node.h"

void CStringParameterDescriptor::Read(const xml::Node& controlData)
{
    CParameterDescriptor::Read(controlData);
    try {
        m_length = CConversions::to_long(controlData.Attribute(L"stringLength"));
    } catch (const std::exception&) {
        m_length = kUnknownLength;
    }
}
