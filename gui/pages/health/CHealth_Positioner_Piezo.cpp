/*
 * Draws the four fixed limits once, when the dialog is set up, and afterwards moves only the value
 * pointer and the number with each poll. No colour is changed here after set-up, so the pointer
 * stays green in whatever zone the voltage lies.
 */
#include "gui/pages/health/CHealth_Positioner_Piezo.h"

#include "gui/pages/health/CHealth_Positioner_PiezoIds.h"
#include "gui/pages/health/HealthItems.h"
#include "platform/widgets/CLinearGauge.h"

namespace {

// The gauge runs from -24 to 24, wide enough for the outermost limits, -8 and 22.75.
constexpr double kScale = 24;

// The positioner's own limits, which cannot be set.
struct FixedLimit {
    double volts;
    COLORREF colour;
    // This item takes the number, the next one the picture in the limit's colour.
    int id;
    int mark;
    const wchar_t* picture;
};
constexpr FixedLimit kLimits[] = {
    {-8, Colour::kRed, IDC_LOW_ALARM, IDC_LOW_ALARM_MARK, kRedMark},
    {2, Colour::kYellow, IDC_LOW_WARNING, IDC_LOW_WARNING_MARK, kYellowMark},
    {20, Colour::kYellow, IDC_HIGH_WARNING, IDC_HIGH_WARNING_MARK, kYellowMark},
    {22.75, Colour::kRed, IDC_HIGH_ALARM, IDC_HIGH_ALARM_MARK, kRedMark},
};

} // namespace

CHealth_Positioner_Piezo::CHealth_Positioner_Piezo(CGlobalSupport& support)
    : CDevicePage(support, IDD_HEALTH_PIEZO, L"EDT_ALM_ELE4")
{
}

void CHealth_Positioner_Piezo::OnInitDialog()
{
    m_gauge = &CGlobalSupport::CreateLinearGauge(*this, IDC_PIEZO_GAUGE, L"PZOSETTINGS");
    m_gauge->SetRange(-kScale, kScale);
    m_gauge->SetColour(widgets::CLinearGauge::kValuePointer, Colour::kGreen);
    for (const FixedLimit& limit : kLimits) {
        m_gauge->AddPointer({.position = limit.volts, .colour = limit.colour});
        // Two decimals, or 22.75 would lose its last digit; the measured voltage gets one.
        ShowNumber(limit.id, limit.volts, 2);
        CGlobalSupport::CreateImageDisplay(*this, limit.mark, limit.picture);
    }
}

void CHealth_Positioner_Piezo::Open()
{
    Send(ReadEndOfBatchParameter());
}

void CHealth_Positioner_Piezo::Poll()
{
    Send(ReadList({Param::PARAMETER_PzVolts}), &CHealth_Positioner_Piezo::ShowVoltage);
}

void CHealth_Positioner_Piezo::ShowVoltage()
{
    const double volts = Support().GetDoubleValue(Param::PARAMETER_PzVolts);
    ShowNumber(IDC_PIEZO, volts, 1);
    m_gauge->SetValue(volts);
}
