// Assembles a layout description, view by view and control by control.
#pragma once

#include "common/xml/Document.h"

#include <cstdint>

/// A control goes to the end of the view added last, and the refinements go to the control added last.
/// Adding a control before any view throws.
class CUILayoutXMLBuilder {
public:
    enum class Layout { SingleColumn, Dummy };

    /// For a length, width or height that the control decides itself.
    static constexpr int kUnspecified = -1;

    /// Uses the document's description and application area where it has them.
    explicit CUILayoutXMLBuilder(xml::Document document);

    xml::Node AddGenericView(std::uint32_t viewId, Layout layout, bool autoSizeLabels = false,
                             std::uint32_t helpContextId = 0);

    xml::Node AddCaptionControl(unsigned controlId, const std::wstring& label);
    xml::Node AddStaticTextControl(unsigned controlId, const std::wstring& tag, const std::wstring& label);
    xml::Node AddTextControl(unsigned controlId, const std::wstring& tag, const std::wstring& label,
                             int stringLength = kUnspecified);
    xml::Node AddPackedAsciiControl(unsigned controlId, const std::wstring& tag, const std::wstring& label,
                                    int stringLength = kUnspecified);
    xml::Node AddComboBoxControl(unsigned controlId, const std::wstring& tag, const std::wstring& label);
    xml::Node AddBitEnumeratedControl(unsigned controlId, const std::wstring& tag, const std::wstring& label);
    xml::Node AddButtonControl(unsigned controlId, const std::wstring& tag, const std::wstring& label);

    // These write nothing, and answer false, when there is no current control or it is of another kind.
    bool AddChoice(const std::wstring& caption, const std::wstring& tag);
    bool AddBitEnumerator(const std::wstring& label, std::uint32_t value, const std::wstring& tooltip);
    bool AddOverwriteSize(int width, int height);
    /// Neighbours whose group type is not 0 share a row.
    bool SetGroupType(int groupType);

    void SetCurrentControl(xml::Node control) { m_control = std::move(control); }

private:
    xml::Node FindOrCreate(const std::wstring& name, const xml::Node& parent) const;
    xml::Node AddControl(const wchar_t* kind, unsigned controlId, const std::wstring& label);
    xml::Node AddEntryField(const wchar_t* kind, unsigned controlId, const std::wstring& tag, const std::wstring& label,
                            int stringLength);
    bool CurrentControlIs(const wchar_t* kind) const { return m_control && m_control.Name() == kind; }

    xml::Document m_document;
    xml::Node m_root;
    xml::Node m_view;
    xml::Node m_control;
};
