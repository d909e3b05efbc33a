/*
 * Reads the two set-points, then the position histogram, and turns the buttons on when the
 * histogram is drawn; Retrieve runs the same chain again, while Apply and the reset run shorter
 * ones. Polling fetches the position alone and leaves it in the gauge, from which OnTick takes it
 * to choose the pointer's colour between polls. The set-point editor holds the limits by index, 0
 * for low and 1 for high, and the code that shows, writes or compares them relies on that order.
 */
#include "gui/pages/health/CHealth_Ctrl_Travel.h"

#include "gui/pages/health/CHealth_Ctrl_TravelIds.h"
#include "gui/pages/health/HealthItems.h"
#include "gui/pages/health/Zones.h"
#include "platform/widgets/CArrowLed.h"
#include "platform/widgets/CLabel.h"
#include "platform/widgets/CLinearGauge.h"

#include <algorithm>

namespace {

// One range serves the number fields, the gauge and the plot, so positions somewhat beyond 0 to
// 100 % still have a place.
constexpr double kBottom = -10;
constexpr double kTop = 110;
constexpr std::uint8_t kPositionHistogram = 3;

// Two decimals, so that a set-point dragged onto the other can stay a hundredth below it.
constexpr NumberFormat kPercent{.minimum = kBottom, .maximum = kTop, .decimals = 2, .step = 1, .pageStep = 10};
constexpr Limit kSetpoints[] = {
    {IDC_LOW_SETPOINT, IDC_LOW_SETPOINT_SPIN, Colour::kYellow, true},
    {IDC_HIGH_SETPOINT, IDC_HIGH_SETPOINT_SPIN, Colour::kYellow, true},
};
// Distances kept between the set-points: with the low one at 40, a high one dragged down to 40
// moves it to 39.99.
constexpr LimitRule kSetpointRule{.typed = {0.1, 0.1}, .moved = {0.1, 0.01}};

constexpr HistogramPlotSettings kPlot{L"IDC_IPLOT_POS", L"IDC_STATICPOSNLBL", kBottom, kTop, L" (%)"};
// Each pair is a place on the percent axis and a bin index: bin 2 is drawn at 15 %. The indices
// run from 0 to 11 and have to stay within the 12 bins that the constructor asks for.
constexpr BinPlace kBins[] = {{1, 0},  {6, 1},  {15, 2}, {25, 3}, {35, 4},  {45, 5},
                              {55, 6}, {65, 7}, {75, 8}, {85, 9}, {91, 10}, {96, 11}};
constexpr double kAnchor = 0;

} // namespace

CHealth_Ctrl_Travel::CHealth_Ctrl_Travel(CGlobalSupport& support)
    : CDevicePage(support, IDD_HEALTH_TRAVEL_ALERTS, L"IDD_CONFIG_ALARM_TRAVEL"),
      m_histogram(*this, kCurrentHistograms, {{kPositionHistogram, 12}})
{
}

void CHealth_Ctrl_Travel::OnInitDialog()
{
    m_plot.Create(*this, IDC_POSITION_PLOT, kPlot);
    m_setpoints.Create(*this, CGlobalSupport::CreateLinearGauge(*this, IDC_POSITION_GAUGE, L"IDC_LINEAR_POSN"),
                       kSetpoints, kPercent, kSetpointRule);
    CGlobalSupport::CreateLabelColoured(*this, IDC_SOFT_LIMITS_LINK, L"IDC_BUTTON_SOFTLIMITSLINK",
                                        L"IDC_BUTTON_SOFTLIMITSTIP", ViewId::SoftLimits);
    ShowResetPicture(*this, IDC_RESET_HISTOGRAM);

    CGlobalSupport::AddCaptionLabel(*this, IDC_ILLUSTRATION_TITLE, L"IDC_ILABELILLUSTRATIONTRAVALERT", L"", true,
                                    kIllustrationTitle, true);
    for (const auto& [id, direction] : {std::pair{IDC_ARROW_ABOVE, widgets::Direction::Down},
                                        {IDC_ARROW_BELOW, widgets::Direction::Up},
                                        {IDC_ARROW_HIGH_LINE, widgets::Direction::Left},
                                        {IDC_ARROW_LOW_LINE, widgets::Direction::Left}})
        CGlobalSupport::CreateLedArrow(*this, id).Point(direction, Colour::kRed);
    widgets::CLabel& brace = CGlobalSupport::CreateLabel(*this, IDC_BRACE, L"");
    brace.SetText(L"{");
    brace.SetTextStyle({.points = kBracePoints, .face = L"Times New Roman"});

    MapRequest(IDC_APPLY, &CHealth_Ctrl_Travel::Apply);
    MapRequest(IDC_RETRIEVE, &CHealth_Ctrl_Travel::Retrieve);
    MapRequest(IDC_RESET_HISTOGRAM, &CHealth_Ctrl_Travel::ResetHistogram);
}

void CHealth_Ctrl_Travel::EnableButtons(bool enable)
{
    EnableItems({IDC_APPLY, IDC_RETRIEVE, IDC_RESET_HISTOGRAM}, enable);
}

void CHealth_Ctrl_Travel::Open()
{
    Send(ReadEndOfBatchParameter(), [this] {
        m_plot.Clear();
        Next(&CHealth_Ctrl_Travel::ReadSetpoints);
    });
}

void CHealth_Ctrl_Travel::ReadSetpoints()
{
    Send(ReadList({Param::POSA_Trvl_High_Alert, Param::POSA_Trvl_Low_Alert}), [this] {
        ShowSetpoints();
        Next(&CHealth_Ctrl_Travel::ReadHistogram);
    });
}

void CHealth_Ctrl_Travel::ReadHistogram()
{
    // The buttons come back here and not in ReadSetpoints, so opening, Retrieve and a histogram
    // reset share this one end.
    m_histogram.Read([this](const std::vector<double>& bins) {
        m_plot.Draw(kCurrentChannel.name, HistogramCurve(bins, kAnchor, kBins));
        EnableButtons(true);
    });
}

void CHealth_Ctrl_Travel::Retrieve()
{
    m_plot.Clear();
    ReadSetpoints();
}

void CHealth_Ctrl_Travel::Apply()
{
    // The editor's values go into the parameters first, because the write list names parameters
    // and carries no values.
    m_setpoints.PutInto(*this, 0, Param::POSA_Trvl_Low_Alert);
    m_setpoints.PutInto(*this, 1, Param::POSA_Trvl_High_Alert);
    Send(WriteList({Param::POSA_Trvl_High_Alert, Param::POSA_Trvl_Low_Alert}), [this] {
        ShowSetpoints();
        // The histogram is not read again after a write, so this path has to turn the buttons on
        // itself.
        EnableButtons(true);
    });
}

void CHealth_Ctrl_Travel::ResetHistogram()
{
    m_plot.Clear(kCurrentChannel.name);
    // ReadHistogram is the step that follows the clearing, so the curve is drawn again from a new
    // read.
    m_histogram.Clear(&CHealth_Ctrl_Travel::ReadHistogram);
}

void CHealth_Ctrl_Travel::Poll()
{
    Send(ReadList({Param::position_percent_range}), &CHealth_Ctrl_Travel::ShowPosition);
}

// A high alert beyond the scale is shown as it is; a low one below the scale as the scale's bottom.
void CHealth_Ctrl_Travel::ShowSetpoints()
{
    m_plot.SetXRange(kBottom, kTop);
    m_setpoints.ShowModel(*this, {Param::POSA_Trvl_High_Alert, Param::POSA_Trvl_Low_Alert}, [this] {
        m_setpoints.SetScale(kBottom, kTop);
        m_setpoints.Show(1, Support().GetDoubleValue(Param::POSA_Trvl_High_Alert));
        // For example, -25 is shown as -10, while -5 stays as it is.
        m_setpoints.Show(0, std::max(Support().GetDoubleValue(Param::POSA_Trvl_Low_Alert), kBottom));
    });
}

void CHealth_Ctrl_Travel::ShowPosition()
{
    const double position = Support().GetDoubleValue(Param::position_percent_range);
    ShowNumber(IDC_POSITION, position, 1);
    m_setpoints.Gauge().SetValue(position);
}

void CHealth_Ctrl_Travel::OnTick()
{
    widgets::CLinearGauge& gauge = m_setpoints.Gauge();
    // Yellow below the low set-point, green from it up to and including the high one, yellow
    // above: with 10 and 90, both 10 and 90 are green and 90.1 is yellow.
    const COLORREF zone =
        ZoneColour(gauge.GetValue(), Colour::kYellow,
                   {{m_setpoints.Value(0), Colour::kGreen}, {m_setpoints.Value(1), Colour::kYellow, false}});
    gauge.SetColour(widgets::CLinearGauge::kValuePointer, Blink(zone, gauge.GetColour(0), Colour::kGreen));
}
