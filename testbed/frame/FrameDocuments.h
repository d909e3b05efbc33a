// The FDT documents that a frame hands to a DTM, and the reading of those it gets back.
#pragma once

#include <string>
#include <vector>

namespace testbed {

enum class UserLevel {
    Observer,
    Operator,
    Maintenance,
    PlanningEngineer,
};

enum class Function {
    Configuration = 2,
    OnlineParameterize = 3,
    Identify = 12,
};

enum class Button {
    None,
    Abort,
    Retry,
    Ignore,
    Ok,
    Cancel,
    Yes,
    No,
};

// A message box that the DTM asks the frame to show; type and buttons are spelled as in the FDT schema.
struct UserMessage {
    std::wstring type;
    std::wstring title;
    std::wstring text;
    std::wstring buttons;
    Button defaultButton = Button::None;
};

std::wstring UserInformationDocument(UserLevel level);
std::wstring OperationPhaseDocument(const std::wstring& phase = L"commissioning");
std::wstring FunctionCallDocument(Function function);
// The first device type that an information document offers, in the form that IDtm::InitNew takes.
std::wstring DeviceTypeDocument(const std::wstring& informationDocument);

UserMessage ReadUserMessage(const std::wstring& document);
std::wstring UserAnswerDocument(Button pressed);

// Paths use the prefixes as the document writes them. A text that is not XML throws.
std::vector<std::wstring> XmlValues(const std::wstring& document, const std::wstring& path);
// The text of the first node that the path selects; empty when it selects none.
std::wstring XmlValue(const std::wstring& document, const std::wstring& path);
// The document with the first selected node set to the value; throws when the path selects none.
std::wstring WithXmlValue(const std::wstring& document, const std::wstring& path, const std::wstring& value);

} // namespace testbed
