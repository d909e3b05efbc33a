/*
 * Builds parameters from catalogue rows. CreateParameters walks the rows in order, lets Create
 * choose the kind of parameter from the row's value type, and then sets what all kinds share.
 * Options that belong to one kind are handled by SetUpNumber and AddValues.
 */
#include "dtm/catalogues/CParameterInitializerBase.h"

#include "dtm/device_model/parameters/CParameterFactory.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"

#include <stdexcept>

namespace {

void AddValues(CListedValueParameter& parameter, const ParameterRow& row)
{
    parameter.ReservePossibleValues(row.values.size());
    for (const EnumEntry& entry : row.values)
        parameter.AddPossibleValue(entry.value, entry.textKey);
    // Must follow the values above, since the first of them is what the parameter starts with.
    if (row.startsAtFirstValue)
        parameter.ApplyInitialValue();
}

// A setter is called only for what the row has: a number without options shows its plain device value.
void SetUpNumber(CNumericParameter& parameter, const ParameterRow& row)
{
    if (row.range)
        parameter.SetRange(row.range->low, row.range->high);
    if (row.factor != 1)
        parameter.SetFactor(row.factor);
    if (!row.format.empty())
        parameter.SetDisplayFormat(row.format);
    if (row.initial) {
        // Set first, then applied, so that the parameter starts with the row's own value.
        parameter.SetInitialValue(*row.initial);
        parameter.ApplyInitialValue();
    }
}

CParameterBase& Create(CParameterFactory& factory, const ParameterRow& row)
{
    const std::wstring name(row.name);
    // A null pointer means that this kind does not fit the type, and the next kind is tried.
    if (CNumericParameter* number = factory.CreateNumericParameter(row.id, name, row.type)) {
        SetUpNumber(*number, row);
        return *number;
    }
    if (CEnumParameter* enumeration = factory.CreateEnumParameter(row.id, name, row.type)) {
        AddValues(*enumeration, row);
        // Set but not applied, unlike a number's initial value.
        if (row.defaultValue)
            enumeration->SetInitialValue(*row.defaultValue);
        return *enumeration;
    }
    if (CBitEnumParameter* bits = factory.CreateBitEnumParameter(row.id, name, row.type)) {
        AddValues(*bits, row);
        return *bits;
    }
    if (CStringParameter* text = factory.CreateStringParameter(row.id, name, row.type, row.length))
        return *text;
    if (row.type == EValueType::EDate)
        return *factory.CreateDateParameter(row.id, name);
    // The rows before this one have been created by then, so the exception leaves the memory
    // partly filled.
    throw std::logic_error("A catalogue row cannot have this value type");
}

} // namespace

void CParameterInitializerBase::CreateParameters(std::span<const ParameterRow> rows)
{
    CParameterFactory factory(m_memory);
    for (const ParameterRow& row : rows) {
        CParameterBase& parameter = Create(factory, row);
        parameter.SetLabel(row.label);
        parameter.SetTooltip(row.tooltip);
        parameter.SetUnit(row.unit);
        if (row.unitParameter)
            parameter.SetUnitParameter(&m_memory.GetPrimitiveParameter(*row.unitParameter));
        parameter.SetAccessMode(row.access);
    }
}
