/*
 * Appends elements to the document text in call order, and each method returns the builder so that
 * calls can be chained.
 */
#include "dtm/core/CWriteSeveralParametersToModelAndDeviceXMLBuilder.h"

#include "common/xml/Escape.h"

CWriteSeveralParametersToModelAndDeviceXMLBuilder&
CWriteSeveralParametersToModelAndDeviceXMLBuilder::AddParameter(ParameterId id, const std::wstring& value)
{
    // Only the value is free text and needs escaping, or a quote in it would end the attribute.
    m_text += L"<Parameter id='" + std::to_wstring(id) + L"' engineeringValue='" + xml::Escape(value) + L"'/>";
    return *this;
}

CWriteSeveralParametersToModelAndDeviceXMLBuilder&
CWriteSeveralParametersToModelAndDeviceXMLBuilder::AddCommandIdentifier(std::uint8_t command, std::uint8_t transaction)
{
    m_text += L"<CommandIdentifier commandNumber='" + std::to_wstring(command) + L"' commandTransaction='" +
              std::to_wstring(transaction) + L"'/>";
    return *this;
}
