// An element with its attributes and child elements, held in plain memory and written and read without a DOM.
//
// For the small documents that pass many times a second, such as the description of a parameter: building, writing
// and parsing one through MSXML costs more than all that it says. Anything larger, anything with namespaces or
// paths, or text that matters, belongs in an xml::Document.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xml {

// Copies refer to the same element, as copies of an xml::Node do, so that the helpers that append children and set
// attributes on them serve both.
class Element {
public:
    explicit Element(std::wstring_view name);

    /// The element of a well-formed text, or nothing. Text content is checked and dropped; a declaration, comments
    /// and processing instructions are passed over; a document type is refused, since nothing here needs one.
    static std::optional<Element> Parse(std::wstring_view text);

    const std::wstring& Name() const { return m_data->name; }

    /// Attributes go by their name as written; they keep the order in which they were first set.
    std::optional<std::wstring> FindAttribute(std::wstring_view name) const;
    /// Empty when it is missing.
    std::wstring Attribute(std::wstring_view name) const;
    /// Replaces the value of one that is there. Any text may be a value: the writer escapes it.
    const Element& SetAttribute(std::wstring_view name, std::wstring_view value) const;
    const std::vector<std::pair<std::wstring, std::wstring>>& Attributes() const { return m_data->attributes; }

    const std::vector<Element>& ChildElements() const { return m_data->children; }
    /// The first child of that name; nothing without one.
    std::optional<Element> ChildElement(std::wstring_view name) const;
    /// This element itself, or the first below it in document order, of that name.
    std::optional<Element> FindElement(std::wstring_view name) const;
    /// A new last child.
    Element AppendElement(std::wstring_view name) const;

    std::wstring Xml() const;

private:
    struct Data {
        std::wstring name;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        std::vector<Element> children;
    };

    void Write(std::wstring& text) const;

    std::shared_ptr<Data> m_data;
};

} // namespace xml
