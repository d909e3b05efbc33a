// Appends validators, choices and bit entries to a control of a layout (a DOM element) or to a parameter description
// (a plain one).
#pragma once

#include "common/xml/Element.h"
#include "common/xml/Node.h"

#include <cstdint>
#include <string>

class CLayoutXMLHelper {
public:
    enum class Range { WholeNumbers, FloatingNumbers };

    CLayoutXMLHelper() = delete;

    /// Replaces the element's validator when it has one.
    template <class Element>
    static void AddValidator(const Element& element, Range range, const std::wstring& minimum,
                             const std::wstring& maximum)
    {
        ChildOf(element, L"Validator")
            .SetAttribute(L"type", range == Range::FloatingNumbers ? L"numericRange_double" : L"numericRange")
            .SetAttribute(L"min", minimum)
            .SetAttribute(L"max", maximum);
    }

    template <class Element>
    static Element AddChoice(const Element& element, const std::wstring& caption, const std::wstring& tag)
    {
        return ChildOf(element, L"ChoiceCollection")
            .AppendElement(L"Choice")
            .SetAttribute(L"caption", caption)
            .SetAttribute(L"tag", tag);
    }

    template <class Element>
    static void AddBitEnumerator(const Element& element, const std::wstring& label, std::uint32_t value,
                                 const std::wstring& tooltip, const std::wstring& status)
    {
        ChildOf(element, L"BitEnumeratorList")
            .AppendElement(L"BitEnumerator")
            .SetAttribute(L"label", label)
            .SetAttribute(L"value", std::to_wstring(value))
            .SetAttribute(L"tooltip", tooltip)
            .SetAttribute(L"status", status);
    }

private:
    // The first child of that name, appended when there is none.
    static xml::Node ChildOf(const xml::Node& element, const wchar_t* name);
    static xml::Element ChildOf(const xml::Element& element, const wchar_t* name);
};
