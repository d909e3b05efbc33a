#include "dtm/runtime/CUserDialog.h"

#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/CatchRule.h"

namespace {

constexpr wchar_t kTemplate[] =
    L"<?xml version='1.0'?><FDT xmlns='x-schema:FDTUserMessageSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
    L"<FDTUserMessage messageType='' messageButtons='' messageDefault='' title='' ><TextLine fdt:string=''/>"
    L"</FDTUserMessage></FDT>";

} // namespace

void CUserDialog::ShowDialog(MessageType type, const std::wstring& title, const std::wstring& text)
{
    Send(type, title, text, MessageButtons::Ok, MessageButton::Ok);
}

MessageResult CUserDialog::ShowDialog(MessageType type, const std::wstring& title, const std::wstring& text,
                                      MessageButtons buttons, MessageButton defaultButton)
{
    MessageResult result = MessageResult::NoButton;
    TraceFailures({}, [&] {
        const xml::Document answer = GetXMLLoader().LoadFromString(Send(type, title, text, buttons, defaultButton));
        result = MessageResultFromText(CXMLUtilities::GetNodeValue(answer, L"//@resultMessage", true));
    });
    return result;
}

std::wstring CUserDialog::Send(MessageType type, const std::wstring& title, const std::wstring& text,
                               MessageButtons buttons, MessageButton defaultButton)
{
    const xml::Document document = GetXMLLoader().LoadFromString(kTemplate);
    document.Select(L"//TextLine").SetAttribute(L"fdt:string", text);
    document.Select(L"//FDTUserMessage")
        .SetAttribute(L"title", title)
        .SetAttribute(L"messageType", MessageTypeToText(type))
        .SetAttribute(L"messageButtons", MessageButtonsToText(buttons))
        .SetAttribute(L"messageDefault", MessageButtonToText(defaultButton));
    const std::wstring message = document.Xml();
    GetXMLLoader().Validate(Here(L"CUserDialog::ShowDialog"), message);
    return m_host.UserDialog(message);
}
