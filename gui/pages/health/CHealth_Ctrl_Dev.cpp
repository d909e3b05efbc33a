/*
 * Shows the position deviation on a gauge and its histograms in a plot, and lets the user set the
 * tolerance band and time frame. Opening reads in a chain, each step started from the answer to
 * the one before: a first parameter, the limits, then the histograms, after which the buttons are
 * enabled. The band lives in its entry field, and the two green gauge pointers mirror it, so a
 * change on either side is carried to the other. Polling refreshes the deviation, while the tick
 * colours its pointer.
 */
#include "gui/pages/health/CHealth_Ctrl_Dev.h"

#include "gui/pages/health/CHealth_Ctrl_DevIds.h"
#include "gui/pages/health/HealthItems.h"
#include "gui/pages/health/Zones.h"
#include "platform/widgets/CArrowLed.h"
#include "platform/widgets/CLabel.h"
#include "platform/widgets/CLinearGauge.h"

#include <algorithm>

namespace {

// Pointer numbers on the gauge, in the order in which OnInitDialog adds them after the value
// pointer.
constexpr int kUpperBand = 1;
constexpr int kLowerBand = 2;
constexpr double kWidestScale = 100;
// The scale leaves room beyond the band, and keeps some width when the band is zero.
constexpr double kRoomBeyondBand = 1.1;
constexpr double kNarrowestScale = 1;
constexpr double kLongestTimeFrame = 60;

constexpr NumberFormat kBandPercent{.minimum = 0, .maximum = kWidestScale, .decimals = 1, .step = 0.1, .pageStep = 1};
constexpr NumberFormat kSeconds{.minimum = 0, .maximum = kLongestTimeFrame, .decimals = 1, .step = 0.1, .pageStep = 1};

constexpr HistogramPlotSettings kPlot{L"IDC_IPLOT_DEV", L"IDC_BTN_DEVIATION", -100, 100, L" (%)"};
// Histogram 0 holds the large negative deviations, 1 those around zero, 2 the large positive ones.
constexpr BinPlace kBins[] = {{-97.5, 0}, {-90, 1},    {-80, 2}, {-70, 3}, {-60, 4}, {-50, 5},    {-40, 6},  {-30, 7},
                              {-20, 8},   {-10.25, 9}, {-5, 10}, {-4, 11}, {-3, 12}, {-2, 13},    {-1, 14},  {0, 15},
                              {1, 16},    {2, 17},     {3, 18},  {4, 19},  {5, 20},  {10.25, 21}, {20, 22},  {30, 23},
                              {40, 24},   {50, 25},    {60, 26}, {70, 27}, {80, 28}, {90, 29},    {97.5, 30}};
constexpr double kAnchor = -100;

} // namespace

// The three histograms have 10, 11 and 10 bins, 31 together, which must match the entries of
// kBins, numbered 0 to 30 across all three.
CHealth_Ctrl_Dev::CHealth_Ctrl_Dev(CGlobalSupport& support)
    : CDevicePage(support, IDD_HEALTH_DEVIATION, L"IDC_BTN_DEVIATION"),
      m_histograms(*this, kCurrentHistograms, {{0, 10}, {1, 11}, {2, 10}})
{
}

void CHealth_Ctrl_Dev::OnInitDialog()
{
    m_plot.Create(*this, IDC_DEVIATION_PLOT, kPlot);
    m_gauge = &CGlobalSupport::CreateLinearGauge(*this, IDC_DEVIATION_GAUGE, L"IDC_LINEAR_DEV");
    m_gauge->SetColour(widgets::CLinearGauge::kValuePointer, Colour::kBlue);
    // Adding order fixes the numbers: the first becomes kUpperBand, the second kLowerBand. Their
    // positions start as unknown, until a band is shown.
    for ([[maybe_unused]] int pointer : {kUpperBand, kLowerBand})
        m_gauge->AddPointer({.position = 0, .colour = Colour::kGreen, .movable = true, .known = false});
    FitScale(kWidestScale);
    m_gauge->onPointerMoved = [this](int pointer) { OnPointerMoved(pointer); };

    m_band.Create(*this, IDC_BAND, IDC_BAND_SPIN, kBandPercent);
    // Stepping with the arrows moves the pointers but leaves the scale still; any other change of
    // the entry refits the scale first.
    m_band.onChange = [this](double band) {
        if (!m_band.WasSpun())
            FitScale(band);
        PlaceBand(band);
    };
    m_band.onShown = [this] {
        FitScale(m_band.Value());
        PlaceBand(m_band.Value());
    };
    m_timeFrame.Create(*this, IDC_TIME_FRAME, IDC_TIME_FRAME_SPIN, kSeconds);
    // A longer time held by the device is displayed as the limit: 90 shows as 60.
    m_timeFrame.fromModel = [](double held) { return std::min(held, kLongestTimeFrame); };
    ShowResetPicture(*this, IDC_RESET_HISTOGRAMS);

    CGlobalSupport::AddCaptionLabel(*this, IDC_ILLUSTRATION_TITLE, L"IDC_ILABELILLUSTRATIONPOSDEV", L"", true,
                                    kIllustrationTitle, true);
    CGlobalSupport::CreateLedArrow(*this, IDC_ARROW_EXCURSION).Point(widgets::Direction::Down, Colour::kRed);
    CGlobalSupport::CreateLedArrow(*this, IDC_ARROW_ALERT).Point(widgets::Direction::Up, Colour::kRed);
    widgets::CLabel& brace = CGlobalSupport::CreateLabel(*this, IDC_BRACE, L"");
    brace.SetText(L"{");
    brace.SetTextStyle({.points = kBracePoints, .face = L"Times New Roman"});

    MapRequest(IDC_APPLY, &CHealth_Ctrl_Dev::Apply);
    MapRequest(IDC_RETRIEVE, &CHealth_Ctrl_Dev::Retrieve);
    MapRequest(IDC_RESET_HISTOGRAMS, &CHealth_Ctrl_Dev::ResetHistograms);
}

void CHealth_Ctrl_Dev::EnableButtons(bool enable)
{
    EnableItems({IDC_APPLY, IDC_RETRIEVE, IDC_RESET_HISTOGRAMS}, enable);
}

// The plot is emptied before the limits are read, so no old curve stands there while the new data
// is on its way.
void CHealth_Ctrl_Dev::Open()
{
    Send(ReadEndOfBatchParameter(), [this] {
        m_plot.Clear();
        Next(&CHealth_Ctrl_Dev::ReadLimits);
    });
}

void CHealth_Ctrl_Dev::ReadLimits()
{
    Send(ReadList({Param::POSA_Toll_Err_Band, Param::POSA_Dev_Time_Frm}), [this] {
        ShowLimits();
        Next(&CHealth_Ctrl_Dev::ReadHistograms);
    });
}

// The last step of opening, retrieving and resetting; the buttons are enabled here, once the curve
// is drawn.
void CHealth_Ctrl_Dev::ReadHistograms()
{
    m_histograms.Read([this](const std::vector<double>& bins) {
        m_plot.Draw(kCurrentChannel.name, HistogramCurve(bins, kAnchor, kBins));
        EnableButtons(true);
    });
}

void CHealth_Ctrl_Dev::Retrieve()
{
    m_plot.Clear();
    ReadLimits();
}

void CHealth_Ctrl_Dev::Apply()
{
    // Both entries must be put into the parameters before the write is sent. The answer then
    // refreshes the fields through ShowLimits, and the histograms are not read again.
    m_band.PutInto(*this, Param::POSA_Toll_Err_Band);
    m_timeFrame.PutInto(*this, Param::POSA_Dev_Time_Frm);
    Send(WriteList({Param::POSA_Toll_Err_Band, Param::POSA_Dev_Time_Frm}), [this] {
        ShowLimits();
        EnableButtons(true);
    });
}

void CHealth_Ctrl_Dev::ResetHistograms()
{
    m_plot.Clear(kCurrentChannel.name);
    // Reading again after the clear draws what the device now holds and enables the buttons.
    m_histograms.Clear(&CHealth_Ctrl_Dev::ReadHistograms);
}

void CHealth_Ctrl_Dev::Poll()
{
    Send(ReadList({Param::PARAMETER_DevPct}), &CHealth_Ctrl_Dev::ShowDeviation);
}

// The band is shown as the device holds it, also beyond the scale; the time frame no longer than the positioner
// takes.
void CHealth_Ctrl_Dev::ShowLimits()
{
    m_band.ShowModel(Param::POSA_Toll_Err_Band);
    m_timeFrame.ShowModel(Param::POSA_Dev_Time_Frm);
}

void CHealth_Ctrl_Dev::ShowDeviation()
{
    const double deviation = Support().GetDoubleValue(Param::PARAMETER_DevPct);
    ShowNumber(IDC_DEVIATION, deviation, 1);
    m_gauge->SetValue(deviation);
}

void CHealth_Ctrl_Dev::FitScale(double band)
{
    // A band of 20 gives a scale of -22 to 22. A band of 0 gives -1 to 1, and one of 95 would need
    // 104.5 but stops at 100.
    const double top = std::clamp(band * kRoomBeyondBand, kNarrowestScale, kWidestScale);
    m_gauge->SetRange(-top, top);
}

void CHealth_Ctrl_Dev::PlaceBand(double band)
{
    m_gauge->SetPosition(kUpperBand, band);
    m_gauge->SetPosition(kLowerBand, -band);
}

// The two pointers stay mirrored, each on its own side of zero.
void CHealth_Ctrl_Dev::OnPointerMoved(int pointer)
{
    if (pointer != kUpperBand && pointer != kLowerBand)
        return;
    const double position = m_gauge->GetPosition(pointer);
    // A pointer dragged across zero stops at zero, and the band is never negative: the lower
    // pointer at -12 gives 12, the upper one at -5 gives 0.
    const double band = pointer == kUpperBand ? std::clamp(position, 0.0, m_gauge->GetMaximum())
                                              : -std::clamp(position, m_gauge->GetMinimum(), 0.0);
    PlaceBand(band);
    // The entry follows only while the user holds a pointer, so moves made by the program do not
    // overwrite it.
    if (m_gauge->IsHeld())
        m_band.Set(band);
}

void CHealth_Ctrl_Dev::OnTick()
{
    // The band comes from the entry, so an edited value affects the colour before it is applied.
    // With a band of 5, a deviation of 3 is in the blue zone and 7 in the yellow.
    const double band = m_band.Value();
    const COLORREF zone =
        ZoneColour(m_gauge->GetValue(), Colour::kYellow, {{-band, Colour::kBlue}, {band, Colour::kYellow, false}});
    m_gauge->SetColour(widgets::CLinearGauge::kValuePointer, Blink(zone, m_gauge->GetColour(0), Colour::kBlue));
}
