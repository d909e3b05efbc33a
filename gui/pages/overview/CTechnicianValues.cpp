#include "gui/pages/overview/CTechnicianValues.h"

#include "gui/pages/overview/CTechnicianValuesIds.h"

namespace {

struct RawValue {
    ParameterId parameter;
    int item;
};

// In the order of the read; the loop count comes last, and its arrival ends the read.
constexpr RawValue kRawValues[] = {
    {Param::PsnAdc16CntBo5, IDC_STEM_COUNT},  {Param::position_percent_range, IDC_STEM_POSITION},
    {Param::HallSensorVolts, IDC_HALL_VOLTS}, {Param::HallAdc12, IDC_HALL_COUNT},
    {Param::PilotCmdPct, IDC_PILOT_COMMAND},  {Param::PARAMETER_Loop_Current, IDC_LOOP_CURRENT},
    {Param::CmdAdc12, IDC_LOOP_COUNT},
};

} // namespace

CTechnicianValues::CTechnicianValues(CGlobalSupport& support)
    : CDevicePage(support, IDD_TECHNICIAN_VALUES, L"Technician")
{
}

void CTechnicianValues::OnInitDialog()
{
    // The parameter describes itself best.
    Item(IDC_STEM_COUNT_LABEL).SetText(Support().GetParameterTooltip(Param::PsnAdc16CntBo5));
}

void CTechnicianValues::Open()
{
    Send(ReadEndOfBatchParameter());
}

void CTechnicianValues::Poll()
{
    std::vector<ParameterId> ids;
    for (const RawValue& value : kRawValues)
        ids.push_back(value.parameter);
    Send(ReadList(ids), &CTechnicianValues::ShowValues);
}

void CTechnicianValues::ShowValues()
{
    // As the positioner reports them: a technician compares them with its own readings.
    for (const auto& [parameter, item] : kRawValues)
        Item(item).SetText(Support().GetNumericText(parameter));
    Item(IDC_RETRIES).SetText(std::to_wstring(Support().state.communicationErrors));
}
