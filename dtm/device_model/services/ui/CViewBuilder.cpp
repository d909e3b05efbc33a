/*
 * Produces the ViewData text for a set of controls, named either by a request list or by a view of
 * the layout. Both entry points hand Answer a callback that collects the tags and joins what
 * DescribeControl returns for each. A numeric tag goes to the parameter description builder, a tag
 * that is no number to DescribeMethod. Answer first passes the current memory to the description
 * builder, so SetMemory has to come before a request that concerns another memory.
 */
#include "dtm/device_model/services/ui/CViewBuilder.h"

#include "common/CConversions.h"
#include "common/xml/Element.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/device_model/services/methods/IMethod.h"
#include "dtm/device_model/services/ui/ILayoutBuilder.h"
#include "dtm/device_model/services/ui/IParameterDescriptionBuilder.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"

#include <stdexcept>

namespace {

constexpr wchar_t kEnabled[] = L"1";

} // namespace

CViewBuilder::CViewBuilder(IVirtualMemory& memory, ILayoutBuilder* layout, IParameterDescriptionBuilder* descriptions,
                           IOperations* operations)
    : m_memory(&memory), m_layout(layout), m_descriptions(descriptions), m_operations(operations)
{
}

std::wstring CViewBuilder::GetViewDataForControls(const std::wstring& request)
{
    return Answer([&] {
        std::wstring controls;
        const xml::Document list = GetXMLLoader().LoadFromString(request, true);
        // Descriptions follow the order of the list, and a tag listed twice is described twice.
        // Only the tag is read, so each control counts as enabled.
        for (const xml::Node& control : list.SelectAll(L"/ListOfControls/Control"))
            controls += DescribeControl(control.Attribute(L"tag"), kEnabled);
        return controls;
    });
}

std::wstring CViewBuilder::GetViewDataForView(std::int32_t viewId)
{
    return Answer([&] {
        std::wstring controls;
        if (!m_layout)
            return controls;
        // The text depends on the language of the moment, so a parsed copy kept from an earlier
        // call could be out of date.
        const xml::Document layout = GetXMLLoader().LoadFromString(m_layout->GetLayoutDescription(), true);
        // For view 7 the path ends in GenericView[@viewId='7']. An unknown view is no failure: the
        // answer is then a ViewData element without content.
        const xml::Node view = layout.Select(L"//UILayoutDescription/ApplicationArea/GenericView[@viewId='" +
                                             std::to_wstring(viewId) + L"']");
        if (!view)
            return controls;
        // The leading dot keeps the search inside this view, at any depth; without it the path
        // would select the tagged elements of the whole document. A control without an enabled
        // attribute counts as enabled.
        for (const xml::Node& control : view.SelectAll(L".//*[@tag]"))
            controls +=
                DescribeControl(control.Attribute(L"tag"), control.FindAttribute(L"enabled").value_or(kEnabled));
        return controls;
    });
}

// The descriptions are in the current language already. Translating the whole answer once more would also rewrite
// a device text that happens to stand in braces.
std::wstring CViewBuilder::Answer(const std::function<std::wstring()>& describeControls)
{
    std::wstring answer = kEmptyViewData;
    TraceFailures(L"Error in GetViewData()", [&] {
        if (m_descriptions)
            m_descriptions->SetMemory(*m_memory);
        // Assigned only once all controls are described, so an exception on the way leaves
        // kEmptyViewData and not half a list.
        answer = L"<ViewData>" + describeControls() + L"</ViewData>";
    });
    return answer;
}

std::wstring CViewBuilder::DescribeControl(const std::wstring& tag, const std::wstring& enabled)
{
    ParameterId id = 0;
    bool isEnabled = false;
    // The form of the tag decides: 1042 is a parameter id, while StartTest fails the conversion
    // and is taken for a method name.
    try {
        isEnabled = CConversions::to_bool(enabled);
        id = CConversions::to_long(tag);
    } catch (const std::exception&) {
        return DescribeMethod(tag);
    }
    return m_descriptions ? m_descriptions->GetParameterDescription(id, isEnabled)
                          : IParameterDescriptionBuilder::kEmptyDescription;
}

std::wstring CViewBuilder::DescribeMethod(const std::wstring& name)
{
    if (!m_operations)
        return {};
    // A name that the lookup table lacks throws, and a layout or list with such a tag gets no data at all.
    const IMethod* method = m_operations->GetMethodByName(name);
    if (!method)
        return IParameterDescriptionBuilder::kEmptyDescription;

    const xml::Element element(L"ControlData");
    element.SetAttribute(L"tag", name).SetAttribute(L"name", {}).SetAttribute(L"tooltip", {});
    // Without a help text the empty tooltip set above stays, so the attribute is present either
    // way.
    if (const std::wstring help = method->GetHelp(); !help.empty())
        element.SetAttribute(L"tooltip", Translate(help));
    return element.SetAttribute(L"onlineMethod", L"1").Xml();
}
