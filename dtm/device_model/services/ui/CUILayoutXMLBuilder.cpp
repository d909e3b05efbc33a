/*
 * Builds the XML of a user interface layout inside the document handed to the constructor.
 * AddGenericView appends a view and makes it current; the methods that add a control append it to
 * that view through AddControl and make it the current control in turn. AddChoice,
 * AddBitEnumerator, AddOverwriteSize and SetGroupType then refine the current control, so calls
 * run from view to control to refinement. The adding methods return the new node, so that a caller
 * can set further attributes on it.
 */
#include "dtm/device_model/services/ui/CUILayoutXMLBuilder.h"

#include "dtm/device_model/services/ui/CLayoutXMLHelper.h"

namespace {

// These two constants both create the control and let CurrentControlIs recognise it later, so the
// two uses cannot drift apart.
constexpr wchar_t kComboBox[] = L"FdtComboBoxControl";
constexpr wchar_t kBitEnumerated[] = L"FdtBitEnumeratedControl";

// Leaves the attribute out for 0 and for kUnspecified. The 64-bit parameter takes int lengths and
// unsigned 32-bit ids alike: a help context of 3000000000 stays positive here, while a 32-bit int
// could not hold it.
void SetIfPositive(const xml::Node& element, const wchar_t* name, std::int64_t value)
{
    if (value > 0)
        element.SetAttribute(name, std::to_wstring(value));
}

} // namespace

// FindOrCreate reads m_document, so that member has to stay declared before m_root: members are
// initialised in the order of their declaration.
CUILayoutXMLBuilder::CUILayoutXMLBuilder(xml::Document document)
    : m_document(std::move(document)), m_root(FindOrCreate(L"UILayoutDescription", m_document))
{
}

xml::Node CUILayoutXMLBuilder::AddGenericView(std::uint32_t viewId, Layout layout, bool autoSizeLabels,
                                              std::uint32_t helpContextId)
{
    // The application area is reused, so a second view becomes a sibling of the first. m_control
    // is left alone: until the new view gets a control of its own, refinements still reach the
    // last control of the earlier view.
    m_view = FindOrCreate(L"ApplicationArea", m_root).AppendElement(L"GenericView");
    m_view.SetAttribute(L"layoutManager", layout == Layout::Dummy ? L"DummyLayout" : L"SingleColumnLayout");
    if (autoSizeLabels)
        m_view.SetAttribute(L"autoSizeLables", L"1"); // spelled as layout files and their reader spell it
    SetIfPositive(m_view, L"helpContextId", helpContextId);
    return m_view.SetAttribute(L"viewId", std::to_wstring(viewId));
}

xml::Node CUILayoutXMLBuilder::AddCaptionControl(unsigned controlId, const std::wstring& label)
{
    return AddControl(L"FdtCaptionControl", controlId, label);
}

xml::Node CUILayoutXMLBuilder::AddStaticTextControl(unsigned controlId, const std::wstring& tag,
                                                    const std::wstring& label)
{
    AddControl(L"FdtStaticTextControl", controlId, label);
    // An empty tag leaves the attribute out altogether. CViewBuilder picks the controls of a view
    // by the presence of this attribute, so a plain text is not looked up as a parameter or
    // method.
    return tag.empty() ? m_control : m_control.SetAttribute(L"tag", tag);
}

xml::Node CUILayoutXMLBuilder::AddTextControl(unsigned controlId, const std::wstring& tag, const std::wstring& label,
                                              int stringLength)
{
    return AddEntryField(L"FdtTextControl", controlId, tag, label, stringLength);
}

xml::Node CUILayoutXMLBuilder::AddPackedAsciiControl(unsigned controlId, const std::wstring& tag,
                                                     const std::wstring& label, int stringLength)
{
    return AddEntryField(L"FdtPackedAsciiControl", controlId, tag, label, stringLength);
}

xml::Node CUILayoutXMLBuilder::AddComboBoxControl(unsigned controlId, const std::wstring& tag,
                                                  const std::wstring& label)
{
    // The chain ends at the new ChoiceCollection child, hence the separate return of m_control.
    AddControl(kComboBox, controlId, label).SetAttribute(L"tag", tag).AppendElement(L"ChoiceCollection");
    return m_control;
}

xml::Node CUILayoutXMLBuilder::AddBitEnumeratedControl(unsigned controlId, const std::wstring& tag,
                                                       const std::wstring& label)
{
    AddControl(kBitEnumerated, controlId, label).SetAttribute(L"tag", tag).AppendElement(L"BitEnumeratorList");
    return m_control;
}

xml::Node CUILayoutXMLBuilder::AddButtonControl(unsigned controlId, const std::wstring& tag, const std::wstring& label)
{
    return AddControl(L"FdtButtonControl", controlId, label).SetAttribute(L"tag", tag);
}

bool CUILayoutXMLBuilder::AddChoice(const std::wstring& caption, const std::wstring& tag)
{
    if (!CurrentControlIs(kComboBox))
        return false;
    CLayoutXMLHelper::AddChoice(m_control, caption, tag);
    return true;
}

bool CUILayoutXMLBuilder::AddBitEnumerator(const std::wstring& label, std::uint32_t value, const std::wstring& tooltip)
{
    if (!CurrentControlIs(kBitEnumerated))
        return false;
    CLayoutXMLHelper::AddBitEnumerator(m_control, label, value, tooltip, L"ok");
    return true;
}

bool CUILayoutXMLBuilder::AddOverwriteSize(int width, int height)
{
    if (!m_control)
        return false;
    // Each call appends an element, even when both sizes are left out. With 120 and kUnspecified
    // it carries controlWidth 120 and no controlHeight.
    const xml::Node size = m_control.AppendElement(L"OverwriteSize");
    SetIfPositive(size, L"controlWidth", width);
    SetIfPositive(size, L"controlHeight", height);
    return true;
}

bool CUILayoutXMLBuilder::SetGroupType(int groupType)
{
    if (!m_control)
        return false;
    // Written directly, since 0 is a meaningful group type that SetIfPositive would drop.
    m_control.SetAttribute(L"groupType", std::to_wstring(groupType));
    return true;
}

xml::Node CUILayoutXMLBuilder::FindOrCreate(const std::wstring& name, const xml::Node& parent) const
{
    // Searches the whole document and not just below parent, which matters only as the place for a
    // newly created element.
    const xml::Node found = m_document.Select(L"//" + name);
    return found ? found : parent.Append(m_document.CreateElement(name));
}

xml::Node CUILayoutXMLBuilder::AddControl(const wchar_t* kind, unsigned controlId, const std::wstring& label)
{
    m_control = m_view.AppendElement(kind);
    return m_control.SetAttribute(L"controlId", std::to_wstring(controlId)).SetAttribute(L"label", label);
}

xml::Node CUILayoutXMLBuilder::AddEntryField(const wchar_t* kind, unsigned controlId, const std::wstring& tag,
                                             const std::wstring& label, int stringLength)
{
    AddControl(kind, controlId, label).SetAttribute(L"tag", tag);
    SetIfPositive(m_control, L"stringLength", stringLength);
    return m_control;
}
