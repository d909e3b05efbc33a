#include "gui/framework/XmlUtilities.h"

xml::Document LoadXmlDocument(const std::wstring& text)
{
    return xml::Document::TryParse(text);
}

std::wstring GetXmlNodeValue(const xml::Node& node, const std::wstring& path, const std::wstring& fallback)
{
    const xml::Node found = node.Select(path);
    if (!found)
        return fallback;
    return found.IsElement() ? found.Text() : found.Value();
}

bool SetXmlNodeValue(const xml::Node& node, const std::wstring& path, const std::wstring& value)
{
    const xml::Node found = node.Select(path);
    if (found)
        found.SetValue(value);
    return static_cast<bool>(found);
}

bool SetXmlAttributeValue(const xml::Node& node, const std::wstring& path, const std::wstring& name,
                          const std::wstring& value)
{
    const xml::Node target = !node || path.empty() ? node : node.Select(path);
    if (target)
        target.SetAttribute(name, value);
    return static_cast<bool>(target);
}

xml::Node FindElementByTag(const xml::Node& document, const std::wstring& name, const std::wstring& tag)
{
    for (const xml::Node& element : document.SelectAll(L"//" + name)) {
        if (element.FindAttribute(L"tag") == tag)
            return element;
    }
    return {};
}
