/*
 * Turns the XML text of a request into flat lists by parsing all of it and walking its elements.
 * Read chooses the reader by request type; both readers share Parse and Visit and differ in which
 * elements they collect. Numbers stay text here, and Parameter::Id converts one only when asked.
 */
#include "dtm/core/WriteDocument.h"

#include "common/CConversions.h"
#include "common/xml/Element.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace {

xml::Element Parse(std::wstring_view text)
{
    std::optional<xml::Element> root = xml::Element::Parse(text);
    if (!root)
        throw std::runtime_error("A request document that is not well-formed");
    return *std::move(root);
}

// Takes a parent before its children, the root included, which gives the lists their document
// order.
void Visit(const xml::Element& element, const std::function<void(const xml::Element&)>& visit)
{
    visit(element);
    for (const xml::Element& child : element.ChildElements())
        Visit(child, visit);
}

} // namespace

ParameterId WriteDocument::Parameter::Id() const
{
    return static_cast<ParameterId>(CConversions::to_uint(id));
}

WriteDocument WriteDocument::ReadList(std::wstring_view text)
{
    WriteDocument document;
    std::map<std::wstring, std::wstring> firstValues;
    Visit(Parse(text), [&](const xml::Element& element) {
        if (const std::optional<std::wstring> id = element.FindAttribute(L"id")) {
            // try_emplace leaves an existing entry alone: if id 7 stands first with value 1 and
            // later with value 2, both entries get 1.
            const auto& [_, value] = *firstValues.try_emplace(*id, element.Attribute(L"value")).first;
            document.parameters.push_back({*id, value});
        }
    });
    return document;
}

WriteDocument WriteDocument::ReadSeveral(std::wstring_view text)
{
    WriteDocument document;
    Visit(Parse(text), [&](const xml::Element& element) {
        if (element.Name() == L"Parameter")
            document.parameters.push_back({element.Attribute(L"id"), element.Attribute(L"engineeringValue")});
        else if (element.Name() == L"CommandIdentifier")
            document.commands.push_back({element.Attribute(L"commandNumber"), element.Xml()});
    });
    return document;
}

std::optional<WriteDocument> WriteDocument::Read(RequestType type, std::wstring_view text)
{
    switch (type) {
    case RequestType::ReadList:
    case RequestType::WriteList:
    case RequestType::KeptWriteList: return ReadList(text);
    case RequestType::KeptWriteSeveralValues:
    case RequestType::RunCommand: return ReadSeveral(text);
    // The text is not parsed for these types, so a malformed one does not throw here.
    default: return std::nullopt;
    }
}
