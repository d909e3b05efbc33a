// Writes the WriteSeveralParameterValues document: values for the model, and the commands that take them to the device.
#pragma once

#include "common/ParameterId.h"

#include <string>

/// A document without commands has each parameter written with its own write command.
class CWriteSeveralParametersToModelAndDeviceXMLBuilder {
public:
    CWriteSeveralParametersToModelAndDeviceXMLBuilder& AddParameter(ParameterId id, const std::wstring& value);
    CWriteSeveralParametersToModelAndDeviceXMLBuilder& AddCommandIdentifier(std::uint8_t command,
                                                                            std::uint8_t transaction);

    /// The complete document so far; more may be added afterwards.
    std::wstring GetXml() const { return m_text + L"</WriteSeveralParameterValues>"; }

private:
    std::wstring m_text = L"<WriteSeveralParameterValues>";
};
