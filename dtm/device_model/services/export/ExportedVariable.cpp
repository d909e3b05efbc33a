#include "dtm/device_model/services/export/ExportedVariable.h"

#include "dtm/device_model/parameters/CListedValueParameter.h"
#include "dtm/device_model/parameters/CNumericParameter.h"
#include "dtm/device_model/services/FdtVariableElements.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/device_model/services/ValueTypeTraits.h"
#include "dtm/runtime/CXMLUtilities.h"

namespace {

struct ValueForm {
    const wchar_t* element; ///< below fdt:Variant
    const wchar_t* current; ///< of a listed value: the child that holds the current entry
    const wchar_t* attribute;
    const wchar_t* refusal;
};

constexpr ValueForm kNumber{L"fdt:NumberData", nullptr, L"number", L"Error setting numeric parameter"};
constexpr ValueForm kString{L"fdt:StringData", nullptr, L"string", L"Error setting string parameter"};
constexpr ValueForm kDate{L"fdt:TimeData", nullptr, L"time", L"Error setting date parameter"};
constexpr ValueForm kEnum{L"fdt:EnumeratorVariable", L"fdt:Variable", L"index", L"Error setting enum parameter"};
constexpr ValueForm kBits{L"fdt:BitEnumeratorVariable", L"fdt:BitVariable", L"index",
                          L"Error setting bit enum parameter"};

const ValueForm* FindForm(const CPrimitiveParameter& parameter)
{
    switch (GetTraits(parameter.GetValueType()).exportedAs) {
    case FdtDataType::Int:
    case FdtDataType::Float:
    case FdtDataType::Double: return &kNumber;
    case FdtDataType::Enumerator: return &kEnum;
    case FdtDataType::BitEnumerator: return &kBits;
    case FdtDataType::Ascii:
    case FdtDataType::PackedAscii: return &kString;
    case FdtDataType::Date: return &kDate;
    default: return nullptr;
    }
}

// The names are the catalogue's keys, so that a document reads the same in every language.
void WriteListedValue(const xml::Node& data, const ValueForm& form, const CListedValueParameter& parameter)
{
    const auto append = [&](const xml::Node& parent, std::uint32_t value) {
        AppendEnumeratorEntry(parent, std::to_wstring(value), parameter.GetPossibleValueText(value));
    };
    append(data.AppendElement(form.current), parameter.GetValue());
    const xml::Node entries = data.AppendElement(L"fdt:EnumeratorEntries");
    for (const CPossibleEnumValue& entry : parameter.GetPossibleValues())
        append(entries, entry.value);
}

bool IsInvalidNumber(CPrimitiveParameter& parameter)
{
    auto* number = dynamic_cast<CNumericParameter*>(&parameter);
    std::wstring reason;
    return number && !number->CheckRange(reason);
}

void WriteValue(const xml::Node& variable, const ValueForm& form, CPrimitiveParameter& parameter)
{
    const xml::Node variant = variable.AppendElement(L"fdt:Value").AppendElement(L"fdt:Variant");
    variant.SetAttribute(L"dataType", DataTypeToText(GetTraits(parameter.GetValueType()).exportedAs));
    if (parameter.GetRawSize() > 0)
        variant.SetAttribute(L"byteLength", std::to_wstring(parameter.GetRawSize()));

    const xml::Node data = variant.AppendElement(form.element);
    if (form.current) {
        WriteListedValue(data, form, dynamic_cast<const CListedValueParameter&>(parameter));
    } else if (IsInvalidNumber(parameter)) {
        data.SetAttribute(form.attribute, L"0");
        variable.SetAttribute(L"statusFlag", L"invalid");
    } else {
        data.SetAttribute(form.attribute, GetDisplayedValue(parameter));
    }
}

} // namespace

void AppendExportedVariable(const xml::Node& variables, CParameterBase& parameter)
{
    auto* primitive = dynamic_cast<CPrimitiveParameter*>(&parameter);
    const ValueForm* form = primitive ? FindForm(*primitive) : nullptr;
    if (!form)
        return;

    const xml::Node variable = variables.AppendElement(L"fdt:DtmVariable").SetAttribute(L"name", parameter.GetName());
    WriteValue(variable, *form, *primitive);
    AppendUnit(variable, parameter);
    AppendRanges(variable, parameter);
    const xml::Node status = variable.AppendElement(L"fdt:StatusInformation");
    AppendEnumeratorEntry(status.SetAttribute(L"readAccess", L"1").SetAttribute(L"writeAccess", L"0"), L"0", L"");
}

std::optional<ImportedValue> ReadImportedValue(const xml::Node& variable, const CPrimitiveParameter& parameter)
{
    const ValueForm* form = FindForm(parameter);
    if (!form)
        return std::nullopt;

    // Only below fdt:Value: the bounds of a range are fdt:NumberData too.
    std::wstring path = std::wstring(L".//fdt:Value/fdt:Variant/") + form->element;
    if (form->current)
        path.append(L"/").append(form->current).append(L"/fdt:EnumeratorEntry");
    return ImportedValue{CXMLUtilities::GetAttributeValue(variable, path, form->attribute, form != &kNumber),
                         form->refusal};
}
