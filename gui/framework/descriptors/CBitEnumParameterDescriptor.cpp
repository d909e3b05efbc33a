#include "gui/framework/descriptors/CBitEnumParameterDescriptor.h"

#include "common/xml/Node.h"

void CBitEnumParameterDescriptor::Read(const xml::Node& controlData)
{
    CParameterDescriptor::Read(controlData);
    ReadChoices(controlData.SelectAll(L"//BitEnumeratorList/BitEnumerator"), L"label", L"value");
}
