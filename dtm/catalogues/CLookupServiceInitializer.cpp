/*
 * Gives the lookup service the names of the parameters. Rows of both catalogue tables go in under
 * their own names unless the parameter is in one of the two exception lists. Those in kOtherNames
 * are then added under the name given there, and those in kUnnamed get no name here.
 */
#include "dtm/catalogues/CLookupServiceInitializer.h"

#include "dtm/catalogues/ParameterCatalogue.h"
#include "dtm/device_model/services/CLookupService.h"

#include <algorithm>

namespace {

struct LookupName {
    ParameterId id;
    const wchar_t* name;
};

// A parameter is looked up under its catalogue name, except for these two lists. Imported files rely on both.
constexpr LookupName kOtherNames[] = {
    {Param::DevVarSlot00, L"Slot_0"},
    {Param::DevVarSlot01, L"Slot_1"},
    {Param::DevVarSlot02, L"Slot_2"},
    {Param::DevVarSlot03, L"Slot_3"},
    {Param::XmtrSpecificStatus6, L"xmtr_specific_status_6"},
    {Param::PARAMETER_IL_OffsetF, L"IL_OffsetF"},
    {Param::PARAMETER_Open_LimitF, L"Open_LimitF"},
    {Param::PARAMETER_Close_LimitF, L"Close_LimitF"},
    {Param::VALVE_Flow_Dir, L"VALVE_Flow_Dir"},
    {Param::DevVarSlot06, L"ParameterSlot6"},
};

constexpr ParameterId kUnnamed[] = {
    Param::PARAMETER_TravelDeadband,
    Param::StrokeLength,
    Param::PARAMETER_CycleDeadband,
    Param::SIGILCMD,
    Param::PDUser,
    Param::PARAMETER_BLHighEndLimit,
    Param::PARAMETER_BLHighPctYellow,
    Param::PARAMETER_manufacturer_id_7,
    Param::AvgCurrentUsage,
};

// True only for a parameter in neither list. PDUser, for example, is in kUnnamed, so its count is
// 1 and its row is skipped.
bool HasCatalogueName(ParameterId id)
{
    return std::ranges::count(kOtherNames, id, &LookupName::id) == 0 && std::ranges::count(kUnnamed, id) == 0;
}

} // namespace

void CLookupServiceInitializer::Initialize()
{
    for (const auto table : {ParameterCatalogue::StandardRows(), ParameterCatalogue::DeviceSpecificRows()})
        for (const ParameterRow& row : table)
            if (HasCatalogueName(row.id))
                m_service.Add(row.id, std::wstring(row.name));
    // No clash with the loop above, which has left these parameters out.
    for (const auto& [id, name] : kOtherNames)
        m_service.Add(id, name);
}
