#include "gui/shell/CGenericViews.h"

#include "common/CConversions.h"
#include "common/CParameterListBuilder.h"
#include "common/RequestType.h"
#include "gui/framework/ITextResource.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/descriptors/IDirectParameterAccess.h"
#include "gui/framework/events/CBitEnumGetEvent.h"
#include "gui/framework/events/CComboBoxGetEvent.h"
#include "gui/framework/events/CComboBoxSetEvent.h"
#include "gui/framework/events/CTextDataGetEvent.h"
#include "gui/framework/events/CValueSetEvent.h"
#include "gui/pages/common/CGlobalSupport.h"
#include "platform/com/Bstr.h"

namespace {

constexpr wchar_t kNotSetKey[] = L"GENERIC_VALUE_NOT_SET";
constexpr wchar_t kRefusedKey[] = L"GENERIC_WRITE_REFUSED";
constexpr wchar_t kUnconfirmedKey[] = L"GENERIC_WRITE_UNCONFIRMED";
/// As many as the DTM keeps of the numbers that it issued: a write whose end is not told by then is not told at all.
constexpr std::size_t kMostWritesFollowed = 64;

/// The tags of the DTM's views are parameter identifiers; any other tag is no parameter of ours.
std::optional<ParameterId> ParameterOf(const std::wstring& tag)
{
    try {
        return static_cast<ParameterId>(CConversions::to_ulong(tag));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void Fill(CTextDataGetEvent& event, const IParameterDescription& description)
{
    event.value = description.GetValue();
    event.unit = description.GetUnit();
}

void Fill(CComboBoxGetEvent& event, const IParameterDescription& description)
{
    // The choices' tags are the values of the enumeration.
    if (event.choices && event.choices->SelectByTag(description.GetValue()) == CChoiceEntry::kNoSelection)
        event.choices->SetSelectedIndex(CChoiceEntry::kNoSelection);
}

void Fill(CBitEnumGetEvent& event, const IParameterDescription& description)
{
    event.bits = CConversions::to_ulong(description.GetValue());
}

} // namespace

bool CGenericViews::CreateView(ViewId view)
{
    // A DTM without a layout for this memory simply has no such view.
    com::Bstr layout;
    if (FAILED(m_access->GetLayoutDescription(m_memory, layout.Out())))
        return false;
    const xml::Document document = LoadXmlDocument(layout.Str());
    const xml::Node described =
        document ? document.Select(L"//GenericView[@viewId='" + std::to_wstring(static_cast<int>(view)) + L"']")
                 : xml::Node();
    if (!described)
        return false;
    // Only this view, so that the others that are open stay as they are.
    m_controller.LoadLayout(L"<UILayoutDescription><ApplicationArea>" + described.Xml() +
                            L"</ApplicationArea></UILayoutDescription>");
    if (!m_controller.FindView(view))
        return false;
    m_views.insert(view);
    return true;
}

void CGenericViews::OnParameterChanged(ViewId view, const std::wstring& parameter) const
{
    if (const std::optional<ParameterId> id = ParameterOf(parameter))
        ShowParameter(view, *id, {});
}

void CGenericViews::OnRequestFailed(const std::wstring& request)
{
    const std::optional<RequestNumber> number = ParseRequestNumber(request);
    if (const auto write = number ? m_writes.find(*number) : m_writes.end(); write != m_writes.end())
        write->second.failed = true;
}

void CGenericViews::OnRequestEnded(const std::wstring& request)
{
    const std::optional<RequestNumber> number = ParseRequestNumber(request);
    const auto write = number ? m_writes.find(*number) : m_writes.end();
    if (write == m_writes.end())
        return;
    const Written written = write->second;
    m_writes.erase(write);
    // Offline the views show the data set, which no write of theirs changes.
    if (m_memory != Memory::Diagnosis)
        return;
    ShowParameter(written.view, written.id,
                  {.blankUnanswered = true,
                   .error = written.failed ? std::optional(m_texts.GetText(kUnconfirmedKey)) : std::nullopt});
}

void CGenericViews::ShowParameter(ViewId view, ParameterId id, const Showing& how) const
{
    if (!IsGenericView(view) || !m_controller.FindView(view))
        return;
    // The view's own data, which also says what its layout does not let the user change.
    com::Bstr data;
    com::Check(m_access->GetViewData(m_memory, static_cast<LONG>(view), data.Out()));
    const xml::Document document = LoadXmlDocument(data.Str());
    if (!document)
        return;
    std::wstring changed = L"<ViewData>";
    for (const xml::Node& control : document.SelectAll(L"/ViewData/ControlData[@tag='" + std::to_wstring(id) + L"']"))
        changed += control.Xml();
    m_controller.SetViewData(view, ShownData(changed + L"</ViewData>", how));
}

std::wstring CGenericViews::Shown(const std::wstring& viewData) const
{
    return ShownData(viewData, {});
}

std::wstring CGenericViews::ShownData(const std::wstring& viewData, const Showing& how) const
{
    if (m_memory != Memory::Diagnosis)
        return viewData;
    const xml::Document document = LoadXmlDocument(viewData);
    if (!document)
        return viewData;
    // A control shows the device's latest answer, whatever a window has put into the model since; one that is given
    // no value keeps showing what it showed, which is nothing until the device has answered.
    for (const xml::Node& control : document.SelectAll(L"/ViewData/ControlData[@tag]")) {
        const std::optional<ParameterId> id = ParameterOf(control.Attribute(L"tag"));
        if (!id)
            continue;
        if (const std::unique_ptr<CParameterDescriptor> answer = m_support.DeviceAnswers().Find(*id))
            control.SetAttribute(L"value", answer->GetValue());
        else if (how.blankUnanswered)
            control.SetAttribute(L"value", L"");
        else
            control.RemoveAttribute(L"value");
        if (how.error)
            control.SetAttribute(L"semanticError", *how.error);
    }
    return document.Xml();
}

template <class Event>
bool CGenericViews::Answer(Event& event)
{
    const std::optional<ParameterId> id = ParameterOf(event.GetTag());
    if (!id)
        return false;
    try {
        // Online a control shows the device's latest answer, never a put nor a value that the device has not
        // answered; offline the data set, edits and all, which is what the views change there.
        std::unique_ptr<CParameterDescriptor> answer;
        const IParameterDescription* description = nullptr;
        if (m_memory == Memory::Diagnosis) {
            answer = m_support.DeviceAnswers().Find(*id);
            description = answer.get();
        } else {
            description = m_descriptions.Get(m_memory, *id);
        }
        if (!description)
            return false;
        Fill(event, *description);
        event.valueGiven = true;
        return true;
    } catch (const std::exception&) {
        return false; // the control then shows that it has no value
    }
}

bool CGenericViews::HandleEvent(CUIEventBase& event)
{
    const auto* source = dynamic_cast<const CControlEvent*>(&event);
    if (!source || !IsGenericView(source->GetViewId()))
        return false;

    if (auto* text = event.As<CTextDataGetEvent>())
        return Answer(*text);
    if (auto* list = event.As<CComboBoxGetEvent>())
        return Answer(*list);
    if (auto* bits = event.As<CBitEnumGetEvent>())
        return Answer(*bits);

    // A value that the control's own check has refused is not written; the control shows why.
    const ViewId view = source->GetViewId();
    if (const auto* text = event.As<CTextDataSetEvent>()) {
        if (text->IsValid())
            Write(event, view, text->GetTag(), text->GetValue());
    } else if (const auto* choice = event.As<CComboBoxSetEvent>()) {
        if (!choice->GetSelectedChoice().empty)
            Write(event, view, choice->GetTag(), choice->GetSelectedChoice().tag);
    } else if (const auto* bits = event.As<CBitEnumSetEvent>()) {
        if (bits->IsValid())
            Write(event, view, bits->GetTag(), std::to_wstring(bits->GetValue()));
    } else if (const auto* date = event.As<CGenericSetEvent>()) {
        if (date->IsValid())
            Write(event, view, date->GetTag(), date->GetValue());
    } else {
        return false;
    }
    return true;
}

void CGenericViews::Write(CUIEventBase& event, ViewId view, const std::wstring& tag, const std::wstring& value)
{
    // An entry that reaches no parameter must not look as if it had been taken.
    const std::optional<ParameterId> id = ParameterOf(tag);
    if (!id) {
        event.SetError(m_texts.GetText(kNotSetKey));
        return;
    }
    com::Bstr refusal;
    if (FAILED(m_access->SetEngineeringValue(m_memory, static_cast<LONG>(*id), com::Bstr(value), refusal.Out()))) {
        event.SetError(m_texts.GetText(kNotSetKey));
        return;
    }
    if (!refusal.Str().empty()) {
        event.SetError(refusal.Str());
        return;
    }
    if (m_memory != Memory::Diagnosis)
        return; // the data set keeps it until it is saved

    // An empty value writes what the model now holds. The write is numbered, and followed before it is asked for,
    // since its end may come while the call is still under way.
    const std::wstring list = CParameterListBuilder().AddParameter(*id, L"").GetXml();
    const std::optional<RequestNumber> number = m_support.NewRequestNumber();
    if (number) {
        m_writes.insert_or_assign(*number, Written{view, *id});
        while (m_writes.size() > kMostWritesFollowed)
            m_writes.erase(m_writes.begin());
    }
    if (!number || !m_support.RequestTransfer(*number, RequestType::WriteList, list)) {
        if (number)
            m_writes.erase(*number);
        event.SetError(m_texts.GetText(kRefusedKey));
    }
}
