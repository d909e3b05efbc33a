#include "dtm/device_model/services/methods/CMethodPage.h"

#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/device_model/services/ui/CLayoutBuilder.h"
#include "dtm/device_model/services/ui/CParameterDescriptionBuilder.h"
#include "dtm/runtime/CXMLLoader.h"

namespace {

constexpr wchar_t kSkeleton[] = L"<MethodPage>\t<UILayoutDescription/>\t<ControlData/>\t<Response/>\t</MethodPage>";
constexpr wchar_t kDataPath[] = L"/MethodPage/ControlData";
constexpr wchar_t kResponsePath[] = L"/MethodPage/Response";
constexpr wchar_t kTextTag[] = L"static_control";
constexpr wchar_t kSelectionTag[] = L"user_selection";

constexpr std::uint32_t kViewId = 1;
constexpr int kButtonRow = 1;

// In pixels.
constexpr int kMessageWidth = 400;
constexpr int kMessageHeight = 100;
constexpr int kLineHeight = 20;

int HeightOf(const std::wstring& text)
{
    return kLineHeight * (1 + static_cast<int>(std::ranges::count(text, L'\n')));
}

} // namespace

CMethodPage::CMethodPage(const std::wstring& title)
    : m_document(GetXMLLoader().LoadFromString(kSkeleton)),
      m_data(m_document.Select(kDataPath)),
      m_response(m_document.Select(kResponsePath)),
      m_layout(m_document)
{
    m_layout.AddGenericView(kViewId, CUILayoutXMLBuilder::Layout::SingleColumn);
    m_layout.AddCaptionControl(NextControlId(), Translate(title));
}

void CMethodPage::AddMessage(const std::wstring& text)
{
    AddMessage(text, kMessageHeight);
}

void CMethodPage::AddFittedMessage(const std::wstring& text)
{
    AddMessage(text, HeightOf(text));
}

// An answer without the element has no place for the text.
void CMethodPage::SetMessage(const std::wstring& text)
{
    if (m_data)
        m_data.SetAttribute(L"tag", kTextTag).SetAttribute(L"label", text);
}

void CMethodPage::AddPrompt(const std::wstring& text, bool fitHeight)
{
    m_layout.AddStaticTextControl(NextControlId(), kTextTag, text);
    if (fitHeight)
        m_layout.AddOverwriteSize(CUILayoutXMLBuilder::kUnspecified, HeightOf(text));
}

void CMethodPage::AddParameter(const CParameterBase& parameter, IVirtualMemory& memory)
{
    CLayoutBuilder::AddParameterControl(parameter, m_layout, NextControlId());
    Describe(parameter, memory);
}

void CMethodPage::AddVariable(const std::wstring& name, const CParameterBase* variable, IVirtualMemory& memory)
{
    const std::wstring tag = variable ? GetControlTag(*variable) : L"0";
    m_layout.AddTextControl(NextControlId(), tag, name);
    if (variable)
        Describe(*variable, memory);
    else
        AddAnswerValue(tag, {});
}

void CMethodPage::AddSelection(const std::wstring& label, const std::vector<std::wstring>& options)
{
    m_layout.AddComboBoxControl(NextControlId(), kSelectionTag, label);
    for (std::size_t index = 0; index < options.size(); ++index)
        m_layout.AddChoice(options[index], std::to_wstring(index));
    m_data.SetAttribute(L"tag", kSelectionTag).SetAttribute(L"value", L"0");
    AddAnswerValue(kSelectionTag, L"0");
}

void CMethodPage::AddButtons(Buttons buttons)
{
    if (buttons == Buttons::None)
        return;
    AddButton(L"ok", L"METHOD_LABEL_OK");
    if (buttons == Buttons::OkCancel)
        AddButton(L"cancel", L"METHOD_LABEL_CANCEL");
    m_response.SetAttribute(L"clicked", L"ok");
}

void CMethodPage::TakeAnswer(const std::wstring& answer)
{
    m_document = GetXMLLoader().LoadFromString(answer);
    m_data = m_document.Select(kDataPath);
    m_response = m_document.Select(kResponsePath);
}

void CMethodPage::AddMessage(const std::wstring& text, int height)
{
    m_layout.AddStaticTextControl(NextControlId(), kTextTag, {});
    m_layout.AddOverwriteSize(kMessageWidth, height);
    SetMessage(text);
}

void CMethodPage::AddButton(const wchar_t* tag, const wchar_t* labelKey)
{
    m_layout.AddButtonControl(NextControlId(), tag, Translate(labelKey));
    m_layout.SetGroupType(kButtonRow);
}

void CMethodPage::Describe(const CParameterBase& parameter, IVirtualMemory& memory)
{
    const xml::Element description(L"ControlData");
    CParameterDescriptionBuilder(memory).FillDescription(description, parameter);
    m_data.Merge(description);
    m_data.SetAttribute(L"modified", L"0");
    AddAnswerValue(GetControlTag(parameter), m_data.Attribute(L"value"));
}

void CMethodPage::AddAnswerValue(const std::wstring& tag, const std::wstring& value)
{
    m_response.AppendElement(L"Value").SetAttribute(L"tag", tag).SetAttribute(L"value", value);
}
