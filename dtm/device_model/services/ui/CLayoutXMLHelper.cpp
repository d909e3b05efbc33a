#include "dtm/device_model/services/ui/CLayoutXMLHelper.h"

xml::Node CLayoutXMLHelper::ChildOf(const xml::Node& element, const wchar_t* name)
{
    const xml::Node child = element.Select(name);
    return child ? child : element.AppendElement(name);
}

xml::Element CLayoutXMLHelper::ChildOf(const xml::Element& element, const wchar_t* name)
{
    if (std::optional<xml::Element> child = element.ChildElement(name))
        return *std::move(child);
    return element.AppendElement(name);
}
