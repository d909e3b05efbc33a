#include "gui/pages/health/CHealth_Valve_ToleranceSetting.h"

#include "gui/framework/descriptors/CListedParameterDescriptor.h"
#include "gui/pages/health/CHealth_Valve_ToleranceSettingIds.h"
#include "gui/pages/health/HealthItems.h"
#include "gui/pages/health/Zones.h"
#include "platform/widgets/CLinearGauge.h"
#include "platform/widgets/plot/CPlot.h"

#include <algorithm>

namespace {

enum LimitIndex : std::size_t { kLowAlarm, kLowWarning, kHighWarning, kHighAlarm };

constexpr double kInitialScale = 550;
constexpr double kRoomAboveHighAlarm = 1.05;
constexpr std::uint8_t kFrictionHistogram = 5;

constexpr NumberFormat kForce{.minimum = 0, .maximum = kInitialScale, .decimals = 1, .step = 0.1, .pageStep = 1};
// In the order of the cascade; the gauge numbers the warnings first. Until the limits are read the markers wait at the
// start places given here, showing no value.
constexpr Limit kLimits[] = {
    {IDC_LOW_ALARM, IDC_LOW_ALARM_SPIN, Colour::kRed, true, 10, 3},
    {IDC_LOW_WARNING, IDC_LOW_WARNING_SPIN, Colour::kYellow, true, 50, 1},
    {IDC_HIGH_WARNING, IDC_HIGH_WARNING_SPIN, RGB(204, 153, 51), true, 100, 2},
    {IDC_HIGH_ALARM, IDC_HIGH_ALARM_SPIN, RGB(255, 102, 51), true, 20, 4},
};
constexpr ParameterId kLimitParameters[] = {Param::FRLowEndLimit, Param::FRLowStartLimit, Param::FRHighStartLimit,
                                            Param::FRHighEndLimit};
// The limits ascend a unit apart at least; one typed beyond the scale makes room for itself.
constexpr LimitRule kLimitRule{.typed = {1, 1}, .moved = {1, 1}, .growScale = true, .ceiling = 1e9};

struct Preset {
    int id;
    AlarmCode description;
    double shares[4]; ///< of the present friction, in the order of the limits
};
constexpr Preset kPresets[] = {
    {IDC_TIGHT, AlarmCode::TightTolerance, {0.45, 0.8, 1.4, 2.1}},
    {IDC_NORMAL, AlarmCode::NormalTolerance, {0.3, 0.65, 1.7, 2.4}},
    {IDC_LOOSE, AlarmCode::LooseTolerance, {0.1, 0.45, 2.1, 2.8}},
};
constexpr double kNoLimitLbf = 10000;

// The HART unit codes of force that the positioner may report besides pounds-force.
constexpr std::uint8_t kKilogramsUnit = 61;
constexpr std::uint8_t kNewtonsUnit = 68;

// The size of a force unit in pounds-force.
double PoundsPer(std::uint8_t unit)
{
    switch (unit) {
    case kKilogramsUnit: return 0.4536;
    case kNewtonsUnit: return 4.4482;
    default: return 1;
    }
}

constexpr HistogramPlotSettings kPlot{L"FRICHISTO", L"FRICCHAN", 0, kInitialScale};
// Shown only once the page has read that the positioner has been trained.
constexpr HistogramChannel kTrainingChannel{L"Training", L"TRAINMENU", RGB(255, 10, 10), false};
constexpr HistogramChannel kChannels[] = {kTrainingChannel, kCurrentChannel};

// The first ten bins are a unit of friction per square inch of actuator wide, the last six two units.
std::vector<BinPlace> FrictionBins(double unitWidth)
{
    std::vector<BinPlace> places;
    for (std::size_t point = 0; point < 22; ++point)
        places.push_back({(static_cast<double>(point) + 0.5) * unitWidth, point <= 9 ? point : 10 + (point - 10) / 2});
    return places;
}

struct ToolHint {
    std::wstring_view builtIn;
    const wchar_t* key;
};
constexpr ToolHint kToolHints[] = {
    {L"Scroll (Axes)", L"SCROLLICON"},   {L"Resume All (Tracking)", L"RESUMEALL"},
    {L"Zoom (Axes)", L"ZOOMAXES"},       {L"Zoom Out All Axes", L"ZOOMOUTALL"},
    {L"Zoom In All Axes", L"ZOOMINALL"}, {L"Select", L"CURSORSELECT"},
    {L"Zoom Box", L"ZOOMBOX"},           {L"Cursor", L"CURSOR"},
};

constexpr std::uint8_t kTrainingDone = 0x04;
constexpr std::uint8_t kTrainingRunning = 0x01;

} // namespace

CHealth_Valve_ToleranceSetting::CHealth_Valve_ToleranceSetting(CGlobalSupport& support)
    : CDevicePage(support, IDD_HEALTH_FRICTION_TOLERANCE, L"IDD_HEALTH_AUTO_SET_FRICTION"),
      m_training(*this, kTrainingHistograms, {{kFrictionHistogram, 16}}),
      m_current(*this, kCurrentHistograms, {{kFrictionHistogram, 16}})
{
}

void CHealth_Valve_ToleranceSetting::OnInitDialog()
{
    m_plot.Create(*this, IDC_FRICTION_PLOT, kPlot, kChannels);
    for (const auto& [builtIn, key] : kToolHints)
        m_plot.Plot().AddTranslation(builtIn, Text(key));
    m_limits.Create(*this, CGlobalSupport::CreateLinearGauge(*this, IDC_FRICTION_GAUGE, L"IDC_STATICFRICTOLSET"),
                    kLimits, kForce, kLimitRule);
    for (const auto& [id, picture] : {std::pair{IDC_LOW_ALARM_MARK, kRedMark},
                                      {IDC_LOW_WARNING_MARK, kYellowMark},
                                      {IDC_HIGH_WARNING_MARK, kAmberMark},
                                      {IDC_HIGH_ALARM_MARK, kOrangeMark}})
        CGlobalSupport::CreateImageDisplay(*this, id, picture);
    CGlobalSupport::CreateHeading(*this, IDC_DESCRIPTION_TITLE, L"IDC_ILABELXIMP");
    ShowResetPicture(*this, IDC_RESET_HISTOGRAM);
    for (int preset : {IDC_TIGHT, IDC_NORMAL, IDC_LOOSE, IDC_NO_LIMITS})
        MapClick(preset, [this, preset] { ApplyPreset(preset); });

    MapRequest(IDC_APPLY, &CHealth_Valve_ToleranceSetting::Apply);
    MapRequest(IDC_RETRIEVE, &CHealth_Valve_ToleranceSetting::Retrieve);
    MapRequest(IDC_RESET_HISTOGRAM, &CHealth_Valve_ToleranceSetting::ResetHistogram);
}

void CHealth_Valve_ToleranceSetting::OnActivate()
{
    m_plot.Clear();
    m_frictionRead = false;
    for (int preset : {IDC_TIGHT, IDC_NORMAL, IDC_LOOSE, IDC_NO_LIMITS}) {
        const win::CWindow option = Item(preset);
        option.SetChecked(false);
        option.Enable(false);
    }
    CDevicePage::OnActivate();
}

void CHealth_Valve_ToleranceSetting::EnableButtons(bool enable)
{
    EnableItems({IDC_APPLY, IDC_RETRIEVE, IDC_RESET_HISTOGRAM}, enable);
}

void CHealth_Valve_ToleranceSetting::Open()
{
    Send(ReadList({Param::TrainingConfig, Param::HartForceUnits, Param::ActuatorAreaIn2, Param::ActuatorAreaUser,
                   Param::AreaUnits, kEndOfBatch}),
         [this] {
             ShowSettings();
             Next(&CHealth_Valve_ToleranceSetting::ReadLimits);
         });
}

void CHealth_Valve_ToleranceSetting::ReadLimits()
{
    Send(ReadList({Param::FRHighStartLimit, Param::FRHighEndLimit, Param::FRLowStartLimit, Param::FRLowEndLimit}),
         [this] {
             ShowDeviceLimits();
             Next(&CHealth_Valve_ToleranceSetting::ReadTrainingHistogram);
         });
}

void CHealth_Valve_ToleranceSetting::ReadTrainingHistogram()
{
    m_training.Read([this](const std::vector<double>& bins) {
        Draw(kTrainingChannel.name, bins);
        Next(&CHealth_Valve_ToleranceSetting::ReadCurrentHistogram);
    });
}

void CHealth_Valve_ToleranceSetting::ReadCurrentHistogram()
{
    m_current.Read([this](const std::vector<double>& bins) {
        Draw(kCurrentChannel.name, bins);
        EnableButtons(true);
    });
}

void CHealth_Valve_ToleranceSetting::Draw(const wchar_t* channel, const std::vector<double>& bins)
{
    const double unitWidth =
        Support().GetDoubleValue(Param::ActuatorAreaIn2) * PoundsPer(Support().GetEnumValue(Param::HartForceUnits));
    const std::vector<BinPlace> places = FrictionBins(unitWidth);
    const std::vector<CurvePoint> curve = HistogramCurve(bins, 0, places);
    m_plot.Draw(channel, curve);
    m_plot.SetXRange(0, std::max(curve.back().x, 1.0));
}

void CHealth_Valve_ToleranceSetting::Retrieve()
{
    m_plot.Clear();
    ReadLimits();
}

void CHealth_Valve_ToleranceSetting::Apply()
{
    m_limits.PutInto(*this, kHighWarning, Param::FRHighStartLimit);
    m_limits.PutInto(*this, kHighAlarm, Param::FRHighEndLimit);
    m_limits.PutInto(*this, kLowWarning, Param::FRLowStartLimit);
    m_limits.PutInto(*this, kLowAlarm, Param::FRLowEndLimit);
    Send(WriteList({Param::FRHighEndLimit, Param::FRHighStartLimit, Param::FRLowEndLimit, Param::FRLowStartLimit}),
         &CHealth_Valve_ToleranceSetting::ShowDeviceLimits);
}

void CHealth_Valve_ToleranceSetting::ResetHistogram()
{
    m_plot.Clear(kCurrentChannel.name);
    m_current.Clear(&CHealth_Valve_ToleranceSetting::ReadCurrentHistogram);
}

void CHealth_Valve_ToleranceSetting::Poll()
{
    Send(ReadList({Param::TrainingConfig, Param::FrictionUser}), &CHealth_Valve_ToleranceSetting::ShowFriction);
}

void CHealth_Valve_ToleranceSetting::ShowSettings()
{
    m_plot.Clear();
    const std::wstring forceUnit = Support().GetEnumText(Param::HartForceUnits);
    for (int id : {IDC_FORCE_UNIT_1, IDC_FORCE_UNIT_2, IDC_FORCE_UNIT_3, IDC_FORCE_UNIT_4, IDC_FORCE_UNIT_5})
        Item(id).SetText(forceUnit);
    Item(IDC_AREA_UNIT).SetText(Support().GetEnumText(Param::AreaUnits));
    m_plot.SetXTitle(Text(L"FRICCHAN") + L" (" + forceUnit + L")");
    ShowNumber(IDC_ACTUATOR_SIZE, Support().GetDoubleValue(Param::ActuatorAreaUser), 1);
    m_plot.ShowChannel(kTrainingChannel.name, ShowTrainingStatus() == TrainingStatus::Trained);
}

// The scale reaches a little beyond the high alarm, whatever the user's typing had made of it.
void CHealth_Valve_ToleranceSetting::ShowDeviceLimits()
{
    m_limits.ShowModel(*this, {std::begin(kLimitParameters), std::end(kLimitParameters)}, [this] {
        const double highAlarm = Support().GetDoubleValue(Param::FRHighEndLimit);
        m_limits.SetScale(0, std::max(highAlarm * kRoomAboveHighAlarm, 1.0));
        for (std::size_t limit : {kHighAlarm, kHighWarning, kLowWarning, kLowAlarm})
            m_limits.Show(limit, Support().GetDoubleValue(kLimitParameters[limit]));
    });
    EnableButtons(true);
}

void CHealth_Valve_ToleranceSetting::ShowFriction()
{
    const double friction = Support().GetDoubleValue(Param::FrictionUser);
    ShowNumber(IDC_FRICTION, friction, 1);
    m_limits.Gauge().SetValue(friction);
    ShowTrainingStatus();
    // A preset is a share of the friction, so it waits for the friction.
    if (!std::exchange(m_frictionRead, true))
        EnableItems({IDC_TIGHT, IDC_NORMAL, IDC_LOOSE, IDC_NO_LIMITS}, true);
}

CHealth_Valve_ToleranceSetting::TrainingStatus CHealth_Valve_ToleranceSetting::ShowTrainingStatus()
{
    const std::uint8_t bits = Support().GetBitEnumValue(Param::TrainingConfig);
    const TrainingStatus status = (bits & kTrainingDone)      ? TrainingStatus::Trained
                                  : (bits & kTrainingRunning) ? TrainingStatus::Training
                                                              : TrainingStatus::Untrained;
    const std::uint8_t choice = status == TrainingStatus::Trained    ? kTrainingDone
                                : status == TrainingStatus::Training ? kTrainingRunning
                                                                     : 0;
    if (const auto* listed =
            dynamic_cast<const CListedParameterDescriptor*>(&Support().GetDescription(Param::TrainingConfig)))
        Item(IDC_TRAINING_STATUS).SetText(listed->GetChoice(choice));
    return status;
}

// A preset only fills in the limits; the user writes them with Apply.
void CHealth_Valve_ToleranceSetting::ApplyPreset(int preset)
{
    const double friction = Support().GetDoubleValue(Param::FrictionUser);
    double values[4] = {0, 0, 0, 0};
    AlarmCode description = AlarmCode::NoTolerance;
    if (const auto* found = std::ranges::find(kPresets, preset, &Preset::id); found != std::end(kPresets)) {
        description = found->description;
        for (std::size_t limit = 0; limit < 4; ++limit)
            values[limit] = friction * found->shares[limit];
    } else {
        values[kHighWarning] = values[kHighAlarm] =
            kNoLimitLbf * PoundsPer(Support().GetEnumValue(Param::HartForceUnits));
    }
    Support().ShowAlarmText(description, Item(IDC_DESCRIPTION));
    for (std::size_t limit : {kHighAlarm, kHighWarning, kLowWarning, kLowAlarm})
        m_limits.Set(limit, values[limit]);
}

void CHealth_Valve_ToleranceSetting::OnTick()
{
    widgets::CLinearGauge& gauge = m_limits.Gauge();
    const COLORREF zone = ZoneColour(gauge.GetValue(), Colour::kRed,
                                     {{m_limits.Value(kLowAlarm), Colour::kYellow},
                                      {m_limits.Value(kLowWarning), Colour::kGreen},
                                      {m_limits.Value(kHighWarning), Colour::kYellow}});
    gauge.SetColour(widgets::CLinearGauge::kValuePointer, Blink(zone, gauge.GetColour(0), Colour::kGreen));
}
