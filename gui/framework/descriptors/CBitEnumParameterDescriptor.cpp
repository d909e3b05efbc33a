/*
 * Reads the common attributes, then fills the choices from the list of bit enumerators.
 */
#include "gui/framework/descriptors/CBitEnumParameterDescriptor.h"

#include "common/xml/Element.h"

void CBitEnumParameterDescriptor::Read(const xml::Element& controlData)
{
    CParameterDescriptor::Read(controlData);
    ReadChoices(controlData, L"BitEnumeratorList", L"BitEnumerator", L"label", L"value");
}
