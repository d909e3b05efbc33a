#include "gui/pages/configuration/CConfig_Cust_Char.h"

#include "gui/pages/configuration/CConfig_Cust_CharIds.h"
#include "gui/pages/configuration/CLinkageCalculation.h"
#include "gui/pages/configuration/CurvePlot.h"
#include "platform/widgets/CLabel.h"
#include "platform/widgets/CSpinEdit.h"
#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/plot/CPlot.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>

using widgets::CPointSeries;
using widgets::DataPoint;

namespace {

constexpr int kLastPoint = curve_plot::kPoints - 1;
constexpr double kInputStep = 5;
constexpr int kDecimals = 1;
constexpr int kLengthDecimals = 2;
constexpr NumberFormat kOutputFormat{.minimum = 0, .maximum = 100, .decimals = kDecimals, .step = 0.1, .pageStep = 1};
// An arm has a least length but no greatest; the calculation tells a length that does not fit the stroke.
constexpr NumberFormat kArmLengthFormat{
    .minimum = 0.01, .maximum = CNumberField::kNoUpperBound, .decimals = kLengthDecimals};
constexpr double kSmallestFactor = 30;
constexpr double kLargestFactor = 300;
constexpr std::uint8_t kLinearBit = 0x08;             ///< of DipSwSaved: the switch overrides the curve
constexpr int kProcedureSteps = 4;                    ///< that must be checked; the fifth is a reminder
constexpr int kProgressEnd = 2 * curve_plot::kPoints; ///< a step for each point read or written

constexpr const wchar_t* kPropertiesExtension = L".StrCharprp";
constexpr const wchar_t* kDefaultProperties = L"\\default.StrCharprp";

// The number that an edit shows, as the user reads it; what is no number counts as none.
double NumberShown(const win::CWindow& edit)
{
    return CGlobalSupport::TextToDouble(edit.Text()).value_or(0);
}

CPointSeries LinearCurve()
{
    CPointSeries points;
    for (int i = 0; i < curve_plot::kPoints; ++i)
        points.Append({kInputStep * i, kInputStep * i});
    return points;
}

// Each power in single precision, as the positioner's setup tools compute it, so that the curves agree.
double EqualPercentage(float factor, double input)
{
    const float exponent = static_cast<float>((input - 100) * 0.01);
    const float power = std::pow(factor, exponent);
    const float inverse = std::pow(factor, -1.0f);
    return (static_cast<double>(power) - static_cast<double>(inverse)) * 100;
}

// A file may hold anything: only a curve that the page could have drawn itself is taken.
bool IsCurve(const CPointSeries& points)
{
    if (points.Size() != curve_plot::kPoints)
        return false;
    for (std::size_t i = 0; i < points.Size(); ++i) {
        const DataPoint point = points[i];
        if (!(point.x >= 0 && point.x <= 100 && point.y >= 0 && point.y <= 100))
            return false;
        if (i > 0 && point.x < points[i - 1].x)
            return false;
    }
    return true;
}

} // namespace

CConfig_Cust_Char::CConfig_Cust_Char(CGlobalSupport& support)
    : CDevicePage(support, IDD_CUSTOM_CHARACTERIZATION, L"IDD_CONFIG_CUST_CHAR")
{
}

widgets::CPlotChannel& CConfig_Cust_Char::Curve() const
{
    return m_plot->GetChannel(curve_plot::kChannel);
}

void CConfig_Cust_Char::OnInitDialog()
{
    CGlobalSupport::AddCaptionLabel(*this, IDC_WARNING_BANNER, L"IDC_IPANELWARNING", L"", true, Colour::kRed, false);
    CGlobalSupport::AddCaptionLabel(*this, IDC_INHERENT_HEADING, L"IDC_ILABELINHERENT", L"", true, Colour::kButtonFace,
                                    false);
    SetItemTip(IDC_PROGRESS, L"IDC_PROGRESSCHARTIP");
    SetProgressRange(IDC_PROGRESS, 0, kProgressEnd);
    SetItemTip(IDC_ARM_UNIT, L"UNITEXPLAIN");
    SetItemTip(IDC_STROKE_UNIT, L"UNITEXPLAIN");

    m_plot = &curve_plot::Create(*this, IDC_CURVE_PLOT, true);
    m_plot->onPointDragged = [this](widgets::CPlotChannel&, int point) { OnPointDragged(point); };

    for (int point = 1; point < kLastPoint; ++point) {
        m_outputs[point].Create(*this, IDC_OUTPUT(point), IDC_OUTPUT_SPIN(point), kOutputFormat);
        m_outputs[point].onChange = [this, point](double value) { OnOutputChanged(point, value); };
    }
    m_factor = &CGlobalSupport::CreateSpinEdit(*this, IDC_FACTOR, L"IDC_BUTTON_CURVETIP");
    m_factor->Configure({.minimum = kSmallestFactor, .maximum = kLargestFactor, .step = 1, .pageStep = 10});
    m_factor->SetValue(kSmallestFactor);
    MapClick(IDC_EQUAL_PERCENTAGE, [this] { GenerateEqualPercentage(); });
    MapClick(IDC_RESET_CURVE, [this] {
        if (m_stored.Size() == kPoints)
            TakeCurve(m_stored);
    });

    m_armLength.Create(*this, IDC_ARM_LENGTH, CNumberField::kNoSpin, kArmLengthFormat);
    m_armLength.onChange = [this](double) {
        m_armLengthEntered = true;
        UpdateCalculate();
    };
    for (int step = 0; step < kProcedureSteps; ++step)
        MapClick(IDC_STEP(step), [this] { UpdateCalculate(); });

    MapRequest(IDC_APPLY, &CConfig_Cust_Char::Apply);
    MapRequest(IDC_RETRIEVE, &CConfig_Cust_Char::ReadCurve);
    MapRequest(IDC_CALCULATE, &CConfig_Cust_Char::Calculate);
    MapClick(IDC_SAVE, [this] { SaveCurve(); });
    MapClick(IDC_LOAD, [this] { LoadCurve(); });

    // Without a device the page starts from a straight line, which the user may shape and keep in a file.
    if (!TalksToDevice()) {
        m_stored = LinearCurve();
        TakeCurve(m_stored);
    }
    EnableButtons(false);
}

// Without a device the curve is still shaped, by its points or as an equal percentage curve, and kept in a file; the
// arm length serves only the calculation, which needs the device.
bool CConfig_Cust_Char::KeepsEntryOffline(int id) const
{
    const auto within = [id](int first, int last) { return id >= first && id <= last; };
    return id == IDC_FACTOR || within(IDC_OUTPUT(1), IDC_OUTPUT(kLastPoint - 1)) ||
           within(IDC_OUTPUT_SPIN(1), IDC_OUTPUT_SPIN(kLastPoint - 1));
}

void CConfig_Cust_Char::EnableButtons(bool enable)
{
    m_buttonsEnabled = enable;
    CDevicePage::EnableButtons(enable);
    EnableItems({IDC_LOAD, IDC_SAVE}, enable || !TalksToDevice());
    UpdateCalculate();
}

void CConfig_Cust_Char::UpdateCalculate()
{
    bool checked = true;
    for (int step = 0; step < kProcedureSteps; ++step)
        checked = checked && Item(IDC_STEP(step)).Send(BM_GETCHECK) == BST_CHECKED;
    Item(IDC_CALCULATE).Enable(checked && m_armLengthEntered && m_buttonsEnabled && TalksToDevice());
}

void CConfig_Cust_Char::Open()
{
    Send(ReadList({Param::PARAMETER_TRAVEL_units, Param::StrokeLength, Param::CharacterizationCurveSelect,
                   Param::DipSwSaved, kEndOfBatch}),
         [this] {
             ShowSettings();
             Next(&CConfig_Cust_Char::ReadCurve);
         });
}

void CConfig_Cust_Char::ShowSettings()
{
    // The arm is measured in the unit of the stroke, or the curve would be wrong.
    const std::wstring unit = Support().GetEnumText(Param::PARAMETER_TRAVEL_units);
    Item(IDC_STROKE_UNIT).SetText(unit);
    Item(IDC_ARM_UNIT).SetText(unit);
    Item(IDC_SETTING)
        .SetText((Support().GetBitEnumValue(Param::DipSwSaved) & kLinearBit)
                     ? Text(L"IDC_STATICLINEAR")
                     : Support().GetEnumText(Param::CharacterizationCurveSelect));
    ShowNumber(IDC_STROKE_LENGTH, Support().GetDoubleValue(Param::StrokeLength), kLengthDecimals);
}

void CConfig_Cust_Char::ReadCurve()
{
    SetProgressPos(IDC_PROGRESS, 0);
    Send(ReadOne(Param::CurveCstX_00), [this] {
        SetProgressPos(IDC_PROGRESS, kPoints);
        Next(&CConfig_Cust_Char::ReadOutputs);
    });
}

void CConfig_Cust_Char::ReadOutputs()
{
    Send(ReadOne(Param::CurveCstY_0), &CConfig_Cust_Char::ShowDeviceCurve);
}

void CConfig_Cust_Char::ShowDeviceCurve()
{
    m_stored = {};
    for (int i = 0; i < kPoints; ++i)
        m_stored.Append(
            {Support().GetDoubleValue(Param::CurveCstX_00 + i), Support().GetDoubleValue(Param::CurveCstY_0 + i)});
    curve_plot::Show(*m_plot, m_stored);
    for (int i = 0; i < kPoints; ++i)
        ShowPoint(i, m_stored[i].x, m_stored[i].y, true);
    SetProgressPos(IDC_PROGRESS, kProgressEnd);
    EnableButtons(true);
}

void CConfig_Cust_Char::ShowPoint(int point, double x, double y, bool fromDevice)
{
    ShowNumber(IDC_INPUT(point), x, kDecimals);
    if (point == 0 || point == kLastPoint)
        ShowNumber(IDC_OUTPUT(point), y, kDecimals);
    else if (fromDevice)
        m_outputs[point].Show(y);
    else
        m_outputs[point].Set(y);
}

void CConfig_Cust_Char::TakeCurve(const CPointSeries& points)
{
    CPointSeries taken;
    for (int i = 0; i < kPoints; ++i) {
        const DataPoint point = i == 0 ? DataPoint{0, 0} : i == kLastPoint ? DataPoint{100, 100} : points[i];
        taken.Append({point.x, std::clamp(point.y, 0.0, 100.0)});
        ShowPoint(i, taken[i].x, taken[i].y, false);
    }
    curve_plot::Show(*m_plot, taken);
}

// The plot takes the number whole, as the arrows hold it, not as the edit rounds it.
void CConfig_Cust_Char::OnOutputChanged(int point, double /*shown*/)
{
    if (Curve().GetPointCount() == kPoints)
        Curve().SetPointY(point, m_outputs[point].Whole());
}

// A point keeps its place between its neighbours and within 0 to 100 %.
void CConfig_Cust_Char::OnPointDragged(int point)
{
    if (point <= 0 || point >= kLastPoint || m_stored.Size() != kPoints)
        return;
    const DataPoint moved = Curve().GetPoint(point);
    const double x = std::clamp(moved.x, m_stored[point - 1].x, m_stored[point + 1].x);
    const double y = std::clamp(moved.y, 0.0, 100.0);
    Curve().SetPoint(point, {x, y});
    ShowPoint(point, x, y, false);
}

void CConfig_Cust_Char::GenerateEqualPercentage()
{
    const widgets::SpinSettings& limits = m_factor->GetSettings();
    if (!m_factor->TakeTyped())
        return ShowError(CNumberField::Refusal(*this, m_factor->ShownText(),
                                               CGlobalSupport::FormatNumber(limits.minimum, 0),
                                               CGlobalSupport::FormatNumber(limits.maximum, 0)));
    const double factor = std::trunc(m_factor->GetValue());
    if (factor < kSmallestFactor || factor > kLargestFactor)
        return;
    CPointSeries points;
    for (int i = 0; i < kPoints; ++i)
        points.Append({kInputStep * i, EqualPercentage(static_cast<float>(factor), kInputStep * i)});
    TakeCurve(points);
}

void CConfig_Cust_Char::Apply()
{
    if (Curve().GetPointCount() != kPoints)
        Refuse(Text(L"CURVE_INCOMPLETE"));
    // The plot holds the points whole, the edits one decimal: the device gets what the user sees.
    for (int i = 0; i < kPoints; ++i) {
        const bool end = i == 0 || i == kLastPoint;
        if (!end)
            m_outputs[i].Take();
        const DataPoint point = i == 0 ? DataPoint{0, 0}
                                : end  ? DataPoint{100, 100}
                                       : DataPoint{NumberShown(Item(IDC_INPUT(i))), NumberShown(Item(IDC_OUTPUT(i)))};
        Put(Param::CurveCstX_00 + i, point.x);
        Put(Param::CurveCstY_0 + i, point.y);
    }
    // Both halves are asked for with the puts: each point is a write's own until the positioner has answered.
    SetProgressPos(IDC_PROGRESS, 0);
    const DeviceRequest writes[] = {WriteOne(Param::CurveCstX_00), WriteOne(Param::CurveCstY_0)};
    SendAll(writes, &CConfig_Cust_Char::ShowDeviceCurve);
}

// The arm's length is judged before the position is read, as the click finds it.
void CConfig_Cust_Char::Calculate()
{
    const double armLength = m_armLength.Take();
    Send(ReadList({Param::position_percent_range}), [this, armLength] {
        const double position = Support().GetDoubleValue(Param::position_percent_range);
        ShowNumber(IDC_POSITION, position, kDecimals);
        const auto result =
            CLinkageCalculation::Calculate(position, armLength, Support().GetDoubleValue(Param::StrokeLength));
        const std::wstring key = TextKeyOf(result.status);
        Item(IDC_LINKAGE_RESULT).SetText(key.empty() ? L"OK" : Text(key));
        if (result.outputs) {
            CPointSeries points;
            for (int i = 0; i < kPoints; ++i)
                points.Append({kInputStep * i, (*result.outputs)[i]});
            TakeCurve(points);
            // What the reset button brings back: the inputs as read, with the new outputs.
            CPointSeries stored;
            for (int i = 0; i < kPoints; ++i)
                stored.Append({m_stored.Size() == kPoints ? m_stored[i].x : kInputStep * i, Curve().GetPointY(i)});
            m_stored = stored;
        }
        EnableButtons(true);
    });
}

void CConfig_Cust_Char::SaveCurve()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);
    // The tag is padded with blanks to its eight characters.
    std::wstring tag = Support().GetStringValue(Param::tag);
    tag.erase(tag.find_last_not_of(L' ') + 1);
    const std::wstring name = tag + L"_" + Text(L"CONFIG_CUST_CHAR") + L"_" + std::to_wstring(local.tm_year + 1900) +
                              L"-" + std::to_wstring(local.tm_mon + 1) + L"-" + std::to_wstring(local.tm_mday) + L"_" +
                              std::to_wstring(local.tm_hour) + L"h-" + std::to_wstring(local.tm_min) + L"m";
    const auto path = AskFileToSave({.title = Text(L"SAVECURVEAS"),
                                     .filter = Text(L"CURVEFILEFILTER"),
                                     .defaultExtension = L"curve",
                                     .fileName = name,
                                     .initialFolder = Support().GetTempFolder()});
    if (!path)
        return;
    try {
        m_plot->SaveProperties(std::filesystem::path(*path).replace_extension(kPropertiesExtension).wstring());
        m_plot->SaveData(*path);
    } catch (const widgets::CWidgetError&) {
        ShowError(Text(L"FILESAVEERR"));
    }
}

// The file is read aside first: what is shown stays until a whole curve has come from it.
void CConfig_Cust_Char::LoadCurve()
{
    const auto path = AskFileToOpen({.title = Text(L"OPENCURVE"),
                                     .filter = Text(L"CURVEFILEFILTER"),
                                     .defaultExtension = L"curve",
                                     .fileName = L".curve",
                                     .initialFolder = Support().GetTempFolder()});
    if (!path)
        return;
    widgets::CPlotModel file;
    curve_plot::SetUp(file, *this, true);
    try {
        file.LoadData(*path);
    } catch (const widgets::CWidgetError&) {
        return ShowError(Text(L"FILEOPENERR"));
    }
    const CPointSeries& points = file.GetChannel(curve_plot::kChannel).GetPoints();
    if (!IsCurve(points))
        return ShowError(Text(L"FILEOPENERR"));

    // The settings beside the file are welcome but not needed: without them the plot keeps its own.
    try {
        m_plot->SaveProperties(Support().GetTempFolder() + kDefaultProperties);
    } catch (const widgets::CWidgetError&) {
    }
    try {
        m_plot->LoadProperties(std::filesystem::path(*path).replace_extension(kPropertiesExtension).wstring());
    } catch (const widgets::CWidgetError&) {
    }
    TakeCurve(points);
}
