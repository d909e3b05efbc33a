/*
 * Builds FDT documents as text, and reads or edits others through xml::Document. Most builders
 * wrap their content with FdtDocument. The enumerations double as indexes into the name tables:
 * ReadUserMessage turns a button's name into a Button, and UserAnswerDocument turns the pressed
 * one back into a name.
 */
#include "testbed/frame/FrameDocuments.h"

#include "common/xml/Document.h"

#include <algorithm>

namespace testbed {
namespace {

// Both in the order of their enumerations.
constexpr const wchar_t* kUserLevels[] = {L"observer", L"operator", L"maintenance", L"planningEngineer"};
constexpr const wchar_t* kButtons[] = {L"nobutton", L"buttonAbort",  L"buttonRetry", L"buttonIgnore",
                                       L"buttonOk", L"buttonCancel", L"buttonYes",   L"buttonNo"};

// The schema is named without its extension, which is added here. The root also binds the fdt
// prefix for the content.
std::wstring FdtDocument(const std::wstring& schema, const std::wstring& content)
{
    return L"<?xml version='1.0'?><FDT xmlns='x-schema:" + schema +
           L".xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>" + content + L"</FDT>";
}

Button ButtonFromText(const std::wstring& text)
{
    const auto found = std::ranges::find(kButtons, text);
    // The position is the enumeration's value: "buttonCancel" stands at 5, which is
    // Button::Cancel. A name not in the table gives None, just as "nobutton" does at 0.
    return found == std::end(kButtons) ? Button::None : static_cast<Button>(found - std::begin(kButtons));
}

} // namespace

std::wstring UserInformationDocument(UserLevel level)
{
    // The level is used as an index unchecked, so a new UserLevel needs its name in the table at
    // the same position.
    const std::wstring name = kUserLevels[static_cast<int>(level)];
    return FdtDocument(L"FDTUserInformationSchema",
                       L"<FDTUserInformation projectName='Testbed' userName='Technician' userLevel='" + name + L"'/>");
}

std::wstring OperationPhaseDocument(const std::wstring& phase)
{
    return FdtDocument(L"FDTOperationPhaseSchema", L"<FDTOperationPhase operationPhase='" + phase + L"'/>");
}

std::wstring FunctionCallDocument(Function function)
{
    // Writes its own root, because the attributes need the func and ops prefixes that FdtDocument
    // does not bind. Function::Identify goes in as its number, '12'.
    return L"<?xml version='1.0'?><FDT xmlns='x-schema:DTMFunctionCallSchema.xml' "
           L"xmlns:func='x-schema:DTMFunctionsSchema.xml' xmlns:ops='x-schema:FDTOperationPhaseSchema.xml'>"
           L"<FDTFunctionCall func:functionId='" +
           std::to_wstring(static_cast<int>(function)) + L"' ops:operationPhase='commissioning'/></FDT>";
}

std::wstring DeviceTypeDocument(const std::wstring& informationDocument)
{
    // Cuts the element out of one document and wraps it in a new root, which binds the fdt prefix
    // again.
    return FdtDocument(L"DTMInitSchema",
                       xml::Document::Parse(informationDocument).Select(L"//fdt:DtmDeviceType").Xml());
}

UserMessage ReadUserMessage(const std::wstring& document)
{
    const xml::Node message = xml::Document::Parse(document).Select(L"//FDTUserMessage");
    std::wstring text;
    // A break goes in only once there is text: "A" and "B" give "A", a newline and "B", with none
    // at either end.
    for (const xml::Node& line : message.SelectAll(L"TextLine/@fdt:string"))
        text += (text.empty() ? L"" : L"\n") + line.Value();
    return {message.Attribute(L"messageType"), message.Attribute(L"title"), text, message.Attribute(L"messageButtons"),
            ButtonFromText(message.Attribute(L"messageDefault"))};
}

std::wstring UserAnswerDocument(Button pressed)
{
    const std::wstring name = kButtons[static_cast<int>(pressed)];
    // Closes the round trip of a dialog: Button::Ok is 4 and goes out as "buttonOk".
    return FdtDocument(L"FDTUserMessageSchema", L"<FDTUserMessage resultMessage='" + name + L"'/>");
}

std::vector<std::wstring> XmlValues(const std::wstring& document, const std::wstring& path)
{
    std::vector<std::wstring> values;
    // An element gives its text, while an attribute has only a value.
    for (const xml::Node& node : xml::Document::Parse(document).SelectAll(path))
        values.push_back(node.IsElement() ? node.Text() : node.Value());
    return values;
}

std::wstring XmlValue(const std::wstring& document, const std::wstring& path)
{
    return xml::Document::Parse(document).TextAt(path);
}

std::wstring WithXmlValue(const std::wstring& document, const std::wstring& path, const std::wstring& value)
{
    const xml::Document parsed = xml::Document::Parse(document);
    const xml::Node node = parsed.Select(path);
    // The same distinction as in XmlValues. The node belongs to the parsed document, so the change
    // shows in the text returned, while the string passed in stays as it was.
    if (node.IsElement())
        node.SetText(value);
    else
        node.SetValue(value);
    return parsed.Xml();
}

} // namespace testbed
