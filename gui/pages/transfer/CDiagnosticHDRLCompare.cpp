/*
 * Sets two stored test runs side by side on one plot and tabulates their figures with the
 * differences between them. A chosen file is read into a scratch model; its curves are copied into
 * the page's plot under the run's own channel names, the figures are computed from those copies,
 * and the run's boxes are filled. One plot serves three views, which differ in title and in the
 * curves and axes they make visible, and m_view tells the copying which curves to show. The first
 * run has to load with its settings before the second can be chosen, and loading the first again
 * discards the second. Printing steps the plot through the views for pictures and takes the
 * report's figures from the texts on the page.
 */
#include "gui/pages/transfer/CDiagnosticHDRLCompare.h"

#include "gui/pages/diagnostics/PlotSetup.h"
#include "gui/pages/diagnostics/TestDate.h"
#include "gui/pages/transfer/CDiagnosticHDRLCompareIds.h"
#include "gui/pages/transfer/ViewPictures.h"
#include "platform/widgets/CLabel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using widgets::AxisKind;

// Decimal places of the settling time as well as of the figures and their differences.
constexpr int kDecimals = 2;
/// What a file without a tag shows.
constexpr wchar_t kNoTag[] = L"NO TAG";

// Each run's time axis is its own.
constexpr PlotAxisRow kAxes[] = {
    {L"Time", L"HDRLTIME", AxisKind::X, 0, 100, L" #1"},       {L"CommandX", L"HDRLCMD", AxisKind::X, 0, 100},
    {L"Time2", L"HDRLTIME", AxisKind::X, 0, 100, L" #2"},      {L"Position", L"HDRLPOSNPERC", AxisKind::Y, 0, 100},
    {L"PositionError", L"HDRLPOSERR", AxisKind::Y, -1.5, 3.5},
};

// Each curve of run 1 and then of run 2, in one colour; the runs differ by their markers.
constexpr PlotChannelRow kChannels[] = {
    {L"Position", L"Position", RGB(255, 10, 10), L"Time", L"Position", 0, true, L"IDC_STATICPOSNLBL", L" #1"},
    {L"Position2", L"Position 2", RGB(255, 10, 10), L"Time2", L"Position", 1, true, L"IDC_STATICPOSNLBL", L" #2"},
    {L"Command", L"Command1", RGB(0, 0, 192), L"Time", L"Position", 2, true, L"IPLOTCHANCMD", L" #1"},
    {L"Command2", L"Command 2", RGB(0, 0, 192), L"Time2", L"Position", 3, true, L"IPLOTCHANCMD", L" #2"},
    {L"1stCycle-Incr", L"1st Cycle-Incr", RGB(255, 10, 10), L"CommandX", L"PositionError", 0, true, L"1stCycle-Incr",
     L" #1"},
    {L"1stCycle-Incr2", L"1st Cycle-Incr 2", RGB(255, 10, 10), L"CommandX", L"PositionError", 1, true, L"1stCycle-Incr",
     L" #2"},
    {L"1stCycle-Decr", L"1st Cycle-Decr", RGB(255, 0, 255), L"CommandX", L"PositionError", 2, true, L"1stCycle-Decr",
     L" #1"},
    {L"1stCycle-Decr2", L"1st Cycle-Decr 2", RGB(255, 0, 255), L"CommandX", L"PositionError", 3, true, L"1stCycle-Decr",
     L" #2"},
    {L"2ndCycle-Incr", L"2nd Cycle-Incr", RGB(0, 0, 192), L"CommandX", L"PositionError", 4, true, L"2ndCycle-Incr",
     L" #1"},
    {L"2ndCycle-Incr2", L"2nd Cycle-Incr 2", RGB(0, 0, 192), L"CommandX", L"PositionError", 5, true, L"2ndCycle-Incr",
     L" #2"},
    {L"2ndCycle-Decr", L"2nd Cycle-Decr", RGB(0, 0, 0), L"CommandX", L"PositionError", 6, true, L"2ndCycle-Decr",
     L" #1"},
    {L"2ndCycle-Decr2", L"2nd Cycle-Decr 2", RGB(0, 0, 0), L"CommandX", L"PositionError", 7, true, L"2ndCycle-Decr",
     L" #2"},
    {L"AverageError", L"Average Error", RGB(255, 10, 10), L"CommandX", L"PositionError", 0, true, L"HDRLAVGERR",
     L" #1"},
    {L"AverageError2", L"Average Error 2", RGB(255, 10, 10), L"CommandX", L"PositionError", 1, true, L"HDRLAVGERR",
     L" #2"},
    {L"LeastSquareLine", L"Least SquareLine", RGB(0, 0, 0), L"CommandX", L"PositionError", 2, true, L"HDRLSQLINE",
     L" #1"},
    {L"LeastSquareLine2", L"Least SquareLine 2", RGB(0, 0, 0), L"CommandX", L"PositionError", 3, true, L"HDRLSQLINE",
     L" #2"},
};

// The channels of a file, by name; how they would look does not matter here.
constexpr PlotChannelRow kFileChannels[] = {
    {hdrl::kPosition, L"Position", 0, L"", L"", TraceStyle::kPlain, false},
    {hdrl::kCommand, L"Command", 0, L"", L"", TraceStyle::kPlain, false},
    {hdrl::kPasses[0], L"1st Cycle-Incr", 0, L"", L"", TraceStyle::kPlain, false},
    {hdrl::kPasses[1], L"1st Cycle-Decr", 0, L"", L"", TraceStyle::kPlain, false},
    {hdrl::kPasses[2], L"2nd Cycle-Incr", 0, L"", L"", TraceStyle::kPlain, false},
    {hdrl::kPasses[3], L"2nd Cycle-Decr", 0, L"", L"", TraceStyle::kPlain, false},
    {hdrl::kAverageError, L"Average Error", 0, L"", L"", TraceStyle::kPlain, false},
    {hdrl::kLeastSquareLine, L"Least SquareLine", 0, L"", L"", TraceStyle::kPlain, false},
    {hdrl::kSettings, L"TestSettings", 0, kNoAxis, kNoAxis, TraceStyle::kPlain, false},
    {hdrl::kTag, L"TagName", 0, kNoAxis, kNoAxis, TraceStyle::kPlain, false},
};

/// The curves that a run brings, by their names in the file.
constexpr const wchar_t* kCurves[] = {hdrl::kPosition,  hdrl::kCommand,   hdrl::kPasses[0],    hdrl::kPasses[1],
                                      hdrl::kPasses[2], hdrl::kPasses[3], hdrl::kAverageError, hdrl::kLeastSquareLine};

struct ViewRow {
    // Disabled while its own view is the one shown.
    int button;
    const wchar_t* titleKey;
    std::vector<std::wstring_view> curves; ///< by their names in the file; both runs' are shown
    // By their names in kAxes; an axis not listed is hidden in this view.
    std::vector<std::wstring_view> axes;
    // Whether the listed axes are reset as the view opens; otherwise they keep the range they
    // have.
    bool fitted;
    // Appended as it stands to the temporary folder's path, so it brings its own backslash.
    const wchar_t* picture;
    const wchar_t* pictureField;
};

// Indexed by the numeric value of View, and printing casts row numbers back to View, so the rows
// must stand in the order of that enumeration. The vectors in a row allocate memory, which is why
// the table is const and not constexpr like the others.
const ViewRow kViews[] = {
    {IDC_VIEW_CONTROL_SIGNAL,
     L"HDRLTITLETEXT",
     {hdrl::kPosition, hdrl::kCommand},
     {L"Position", L"Time", L"Time2"},
     true,
     L"\\HDRCmpControl.bmp",
     L"CntrolGrph"},
    {IDC_VIEW_HDR,
     L"HDRLPEVCMD",
     {hdrl::kPasses[0], hdrl::kPasses[1], hdrl::kPasses[2], hdrl::kPasses[3]},
     {L"PositionError", L"CommandX"},
     false,
     L"\\HDRCmpHDR.bmp",
     L"HDRGrph"},
    {IDC_VIEW_LINEARITY,
     L"HDRLPEVCMD",
     {hdrl::kAverageError, hdrl::kLeastSquareLine},
     {L"PositionError", L"CommandX"},
     false,
     L"\\HDRCmpLin.bmp",
     L"LinGrph"},
};

/// The boxes of a run, and of the differences.
struct RunItems {
    int file;
    int tag;
    int date;
    int name;
    int settling;
    int hysteresisAverage;
    int hysteresisMaximum;
    int repeatabilityAverage;
    int repeatabilityMaximum;
    int linearity;
};

// Indexed by the run, 0 or 1, while the item names count from 1. The values are matched to the
// members of RunItems by position, so a member added or moved there has to be added or moved in
// both rows.
constexpr RunItems kRuns[] = {
    {IDC_FILE1, IDC_TAG1, IDC_DATE1, IDC_NAME1, IDC_SETTLING1, IDC_HD_AVERAGE1, IDC_HD_MAXIMUM1, IDC_REPEAT_AVERAGE1,
     IDC_REPEAT_MAXIMUM1, IDC_LINEARITY1},
    {IDC_FILE2, IDC_TAG2, IDC_DATE2, IDC_NAME2, IDC_SETTLING2, IDC_HD_AVERAGE2, IDC_HD_MAXIMUM2, IDC_REPEAT_AVERAGE2,
     IDC_REPEAT_MAXIMUM2, IDC_LINEARITY2},
};

constexpr ReportTemplate kReport{.file = L"HDRLTestCmpRept.xml",
                                 .name = L"HDRLCmpRep",
                                 .titleKey = L"HDRLCMPREPORTTITLE",
                                 .pageNumberField = L"PageLine1"};

// The first run keeps the curve names of the file and the second adds a "2", so "1stCycle-Incr"
// becomes "1stCycle-Incr2". The names in kChannels have to follow the same rule, since the plot's
// channels are looked up by it.
std::wstring Suffix(int run)
{
    return run == 0 ? L"" : L"2";
}

// Settings are stored as doubles, and converting one outside the target's range is undefined, so
// the range is tested first. The fraction is cut off: 12.9 gives 12, while -1, 65536 and NaN give
// 0.
std::uint16_t Whole16(double value)
{
    return std::isfinite(value) && value >= 0 && value < 65536 ? static_cast<std::uint16_t>(value) : 0;
}

/// A figure that overflowed, from a file with absurd readings, is no figure: it shows blank rather than "INF" or "NAN".
std::wstring Number(std::optional<double> value)
{
    return value && std::isfinite(*value) ? CGlobalSupport::FormatNumber(*value, kDecimals) : std::wstring();
}

// The size of the gap without its direction: 1.25 against 1.75 and 1.75 against 1.25 both give
// 0.5. If either figure is absent there is no difference, rather than a difference from zero.
std::optional<double> Difference(std::optional<double> a, std::optional<double> b)
{
    // Two infinities would subtract to NaN, so they are ruled out before the subtraction.
    if (!a || !b || !std::isfinite(*a) || !std::isfinite(*b))
        return std::nullopt;
    // Two huge finite figures can still overflow here; Number then shows the infinity as blank.
    return std::abs(*a - *b);
}

/// A group box shows "&&" as "&"; a report prints what it is given.
std::wstring WithSingleAmpersand(std::wstring text)
{
    // Only the first pair is reduced, so "A && B" becomes "A & B"; a text without a pair comes
    // back unchanged.
    if (const auto at = text.find(L"&&"); at != std::wstring::npos)
        text.erase(at, 1);
    return text;
}

} // namespace

CDiagnosticHDRLCompare::CDiagnosticHDRLCompare(CGlobalSupport& support)
    : CPage(support, IDD_DIAGNOSTIC_HDRL_COMPARE, L"IDD_DIAGNOSTIC_HDRLCOMPARE"), m_report(*this, kReport)
{
}

void CDiagnosticHDRLCompare::OnInitDialog()
{
    for (const int id : {IDC_HD_RUN1, IDC_REPEAT_RUN1, IDC_LINEARITY_RUN1})
        CGlobalSupport::AddCaptionLabel(*this, id, L" 1 ", L"", true, Colour::kButtonFace, false);
    for (const int id : {IDC_HD_RUN2, IDC_REPEAT_RUN2, IDC_LINEARITY_RUN2})
        CGlobalSupport::AddCaptionLabel(*this, id, L" 2 ", L"", true, Colour::kButtonFace, false);
    for (const int id : {IDC_HD_DELTA_MARK, IDC_REPEAT_DELTA_MARK, IDC_LINEARITY_DELTA_MARK})
        Item(id).SetText(L"\u0394");

    // The other methods use m_plot without testing it, so the plot has to exist before the first
    // ShowView and before any click is mapped.
    m_plot = &CGlobalSupport::CreatePlot(*this, IDC_HDRL_PLOT);
    // Creates the axes and channels that the later lookups by name rely on.
    SetUpPlot(*m_plot, *this, L"HDRLTITLETEXT", kAxes, kChannels);
    // Gives m_view, the button states and the visibility of curves and axes a common starting
    // point.
    ShowView(View::ControlSignal);
    // There is nothing to compare with until a first run has loaded; Load enables the button then.
    Item(IDC_FILE2).Enable(false);

    MapClick(IDC_FILE1, [this] { Load(0); });
    MapClick(IDC_FILE2, [this] { Load(1); });
    MapClick(IDC_VIEW_CONTROL_SIGNAL, [this] { ShowView(View::ControlSignal); });
    MapClick(IDC_VIEW_HDR, [this] { ShowView(View::Hdr); });
    MapClick(IDC_VIEW_LINEARITY, [this] { ShowView(View::Linearity); });
    MapClick(IDC_PRINT, [this] { Print(); });
    m_report.CheckTemplate();
}

// Loading the first run starts the comparison afresh; the second is measured against it.
void CDiagnosticHDRLCompare::Load(int run)
{
    // The file goes into a model of its own, so the curves on the page stay as they are until a
    // file has really been read.
    widgets::CPlotModel file;
    SetUpChannels(file, *this, kFileChannels);
    // No path means that nothing was loaded, and the page keeps both runs.
    const std::optional<std::wstring> path = m_reader.LoadAside(file);
    if (!path)
        return;

    // ClearData empties the curves of both runs at once, which is why ClearRun has no need to
    // clear those of the first.
    if (run == 0) {
        m_plot->ClearData();
        ClearRun(0);
    }
    // Done for either run: a new second run replaces the old one, and a new first run leaves the
    // old second without its counterpart. The boxes of the differences are blanked here too.
    ClearRun(1);
    // Has to follow ClearRun, which blanks this box. It comes before the settings are checked, so
    // a rejected file still shows its name.
    Item(kRuns[run].name).SetText(std::filesystem::path(*path).filename().wstring());

    const StoredRun stored = m_reader.ReadRun(file);
    if (!stored.settings) {
        // Without its settings a run is no run to compare with.
        Inform(Text(L"MISSINGSETTINGS") + L"\n\n" + Text(L"COMPINVALID"));
        // A rejected first file has already cleared the page, so the second button is closed
        // again. After a rejected second file the first run stands and the button stays enabled
        // for another try.
        if (run == 0)
            Item(IDC_FILE2).Enable(false);
        return;
    }
    ShowRun(run, file, *stored.settings, stored.tag.empty() ? kNoTag : stored.tag);
    if (run == 0)
        Item(IDC_FILE2).Enable(true);
}

// Blanks the boxes of the run and forgets its figures. The differences and the second run's curves
// go with run 1; the curves of run 0 are left to the caller.
void CDiagnosticHDRLCompare::ClearRun(int run)
{
    const RunItems& items = kRuns[run];
    for (const int id :
         {items.tag, items.name, items.date, items.settling, items.hysteresisAverage, items.hysteresisMaximum,
          items.repeatabilityAverage, items.repeatabilityMaximum, items.linearity})
        Item(id).SetText({});
    // ShowDifferences takes an empty entry to mean that the run is not loaded.
    m_results[run].reset();
    if (run == 1) {
        for (const int id : {IDC_HD_AVERAGE_DELTA, IDC_HD_MAXIMUM_DELTA, IDC_REPEAT_AVERAGE_DELTA,
                             IDC_REPEAT_MAXIMUM_DELTA, IDC_LINEARITY_DELTA})
            Item(id).SetText({});
        for (const wchar_t* curve : kCurves)
            m_plot->GetChannel(std::wstring(curve) + Suffix(1)).ClearPoints();
    }
}

// The order matters: Compute reads the curves from the page's plot, so they are copied first, and
// ShowResults and ShowDifferences read the entry of m_results that Compute fills.
void CDiagnosticHDRLCompare::ShowRun(int run, const widgets::CPlotModel& file, const std::vector<double>& settings,
                                     const std::wstring& tag)
{
    const RunItems& items = kRuns[run];
    // A month, day or year that does not fit 16 bits becomes 0.
    const TestDate date{Whole16(settings[hdrl::kMonth]), Whole16(settings[hdrl::kDay]), Whole16(settings[hdrl::kYear])};
    Item(items.settling).SetText(CGlobalSupport::FormatNumber(settings[hdrl::kSettlingTime], kDecimals));
    Item(items.date).SetText(date.MonthDayYear());
    Item(items.tag).SetText(tag);
    CopyCurves(run, file);
    m_results[run] = Compute(run);
    ShowResults(run);
    ShowDifferences();
}

void CDiagnosticHDRLCompare::CopyCurves(int run, const widgets::CPlotModel& file)
{
    for (const wchar_t* curve : kCurves) {
        // The file's channels bear the plain names and the plot's the suffixed ones, so both runs
        // can come from files of the same layout without overwriting each other.
        widgets::CPlotChannel& channel = m_plot->GetChannel(std::wstring(curve) + Suffix(run));
        channel.SetPoints(const_cast<widgets::CPlotModel&>(file).GetChannel(curve).GetPoints());
        // The view may have been changed since the last load, so visibility follows the present
        // view, asked by the plain name that both runs share.
        channel.SetVisible(IsInView(curve));
    }
    // Only this view fits its axes to the data. In another view nothing needs resetting, as
    // ShowView does it on the way back. The run's own time axis is reset and the other run's left
    // alone, while the position axis serves both.
    if (m_view == View::ControlSignal) {
        m_plot->GetXAxis(run == 0 ? L"Time" : L"Time2").ResetAxis();
        m_plot->GetYAxis(L"Position").ResetAxis();
    }
}

// The figures come from the stored curves; a run that was not complete gives no hysteresis or repeatability.
CDiagnosticHDRLCompare::RunResults CDiagnosticHDRLCompare::Compute(int run) const
{
    // Starts with no figures; whatever cannot be computed stays empty and shows as a blank box.
    RunResults results;
    if (const auto readings = CHdrlAnalysis::Readings(*m_plot, Suffix(run))) {
        results.hysteresis = CHdrlAnalysis::HysteresisDeadband(*readings);
        results.repeatability = CHdrlAnalysis::Repeatability(*readings);
    }
    // Linearity rests on the stored average error and least square line, not on the single passes,
    // so a run without hysteresis or repeatability can still have it.
    const auto average = CHdrlAnalysis::Points(*m_plot, std::wstring(hdrl::kAverageError) + Suffix(run));
    if (!average.empty())
        results.linearity = CHdrlAnalysis::LinearityError(
            average, CHdrlAnalysis::Points(*m_plot, std::wstring(hdrl::kLeastSquareLine) + Suffix(run)));
    return results;
}

// The run's entry in m_results must be filled, since it is dereferenced untested.
void CDiagnosticHDRLCompare::ShowResults(int run)
{
    const RunItems& items = kRuns[run];
    const RunResults& results = *m_results[run];
    const auto& h = results.hysteresis;
    const auto& r = results.repeatability;
    // The wrapping in std::optional gives both branches a common type, and a missing figure passes
    // through Number as an empty text.
    Item(items.hysteresisAverage).SetText(Number(h ? std::optional(h->average) : std::nullopt));
    Item(items.hysteresisMaximum).SetText(Number(h ? std::optional(h->maximum) : std::nullopt));
    Item(items.repeatabilityAverage).SetText(Number(r ? std::optional(r->average) : std::nullopt));
    Item(items.repeatabilityMaximum).SetText(Number(r ? std::optional(r->maximum) : std::nullopt));
    Item(items.linearity).SetText(Number(results.linearity));
}

void CDiagnosticHDRLCompare::ShowDifferences()
{
    // After the first run alone the boxes stay blank, as ClearRun left them.
    if (!m_results[0] || !m_results[1])
        return;
    const RunResults& a = *m_results[0];
    const RunResults& b = *m_results[1];
    // Picks the average or the maximum through the member pointer and keeps an absent figure
    // absent, so that Difference sees it as such.
    const auto figure = [](const std::optional<HdrlFigure>& f, double HdrlFigure::*member) {
        return f ? std::optional((*f).*member) : std::nullopt;
    };
    Item(IDC_HD_AVERAGE_DELTA)
        .SetText(
            Number(Difference(figure(a.hysteresis, &HdrlFigure::average), figure(b.hysteresis, &HdrlFigure::average))));
    Item(IDC_HD_MAXIMUM_DELTA)
        .SetText(
            Number(Difference(figure(a.hysteresis, &HdrlFigure::maximum), figure(b.hysteresis, &HdrlFigure::maximum))));
    Item(IDC_REPEAT_AVERAGE_DELTA)
        .SetText(Number(
            Difference(figure(a.repeatability, &HdrlFigure::average), figure(b.repeatability, &HdrlFigure::average))));
    Item(IDC_REPEAT_MAXIMUM_DELTA)
        .SetText(Number(
            Difference(figure(a.repeatability, &HdrlFigure::maximum), figure(b.repeatability, &HdrlFigure::maximum))));
    // Linearity is a single optional value with no average and maximum to pick from, so it goes to
    // Difference directly.
    Item(IDC_LINEARITY_DELTA).SetText(Number(Difference(a.linearity, b.linearity)));
}

// Takes the name without the run's suffix; "Position2" would not be found. The names are compared
// as text.
bool CDiagnosticHDRLCompare::IsInView(std::wstring_view base) const
{
    const auto& curves = kViews[static_cast<int>(m_view)].curves;
    return std::find(curves.begin(), curves.end(), base) != curves.end();
}

void CDiagnosticHDRLCompare::ShowView(View view)
{
    // Set before the curves are gone through, because IsInView reads it.
    m_view = view;
    const ViewRow& row = kViews[static_cast<int>(view)];
    // Also gives the button of the view just left back to the user.
    for (const ViewRow& other : kViews)
        Item(other.button).Enable(other.button != row.button);
    m_plot->SetTitle(Text(row.titleKey));
    // Both runs' channels are switched even while a run is empty, so its curves are right as soon
    // as they get points.
    for (const wchar_t* curve : kCurves)
        for (int run = 0; run < 2; ++run)
            m_plot->GetChannel(std::wstring(curve) + Suffix(run)).SetVisible(IsInView(curve));
    for (widgets::CPlotAxis& axis : m_plot->GetAxes()) {
        // With the linearity view, for example, PositionError and CommandX are shown, while Time,
        // Time2 and Position are hidden.
        const bool shown = std::find(row.axes.begin(), row.axes.end(), axis.GetStyle().name) != row.axes.end();
        axis.SetVisible(shown);
        // Each run's time axis is fitted to it, so that runs of different length both fill the width.
        if (shown && row.fitted)
            axis.ResetAxis();
    }
}

void CDiagnosticHDRLCompare::Print()
{
    m_report.PrintWithOwnHeader([this](widgets::CReport& report) { FillReport(report); });
}

void CDiagnosticHDRLCompare::FillReport(widgets::CReport& report)
{
    const std::wstring folder = Support().GetTempFolder();
    // The pictures are taken from the page's own plot, which ShowView switches to each view in
    // turn. They have to be saved before the report is pointed at their files below.
    SaveViewPictures(
        *m_plot, static_cast<int>(std::size(kViews)), [this](int view) { ShowView(static_cast<View>(view)); },
        [&](int view) { return folder + kViews[view].picture; });

    const auto item = [this](int id) { return Item(id).Text(); };
    // The values are the texts on the page, so the report shows the same rounding and the same
    // blanks. The average and maximum headings are given twice because hysteresis and
    // repeatability share them on the page but have separate fields in the report.
    report.SetTexts({
        {L"FIleSettingsLbl", item(IDC_FILE_INFORMATION)},
        {L"File1Lbl", Text(L"File1Lbl")},
        {L"File1TagLbl", item(IDC_TAG_TITLE)},
        {L"Tag1Value", item(IDC_TAG1)},
        {L"File1DateLbl", item(IDC_DATE_TITLE)},
        {L"TestDate1Value", item(IDC_DATE1)},
        {L"File1NameLbl", item(IDC_NAME_TITLE)},
        {L"FileName1Value", item(IDC_NAME1)},
        {L"File2Lbl", Text(L"File2Lbl")},
        {L"Tag2Value", item(IDC_TAG2)},
        {L"TestDate2Value", item(IDC_DATE2)},
        {L"FileName2Value", item(IDC_NAME2)},
        {L"PosnSetLbl", item(IDC_SETTLING_TITLE)},
        {L"PosSetTime", item(IDC_SETTLING1)},
        {L"PosSetTime2", item(IDC_SETTLING2)},
        {L"HandDbandTitle", WithSingleAmpersand(item(IDC_HD_GROUP))},
        {L"RepeatTitle", item(IDC_REPEAT_GROUP)},
        {L"LinErrTitle", item(IDC_LINEARITY_GROUP)},
        {L"HandDAvgTitle", item(IDC_AVERAGE_TITLE)},
        {L"HandDMaxTitle", item(IDC_MAXIMUM_TITLE)},
        {L"RepeatAvgTitle", item(IDC_AVERAGE_TITLE)},
        {L"RepeatMaxTitle", item(IDC_MAXIMUM_TITLE)},
        {L"HandDAvg1Value", item(IDC_HD_AVERAGE1)},
        {L"HandDAvg2Value", item(IDC_HD_AVERAGE2)},
        {L"HandDAvgDelta", item(IDC_HD_AVERAGE_DELTA)},
        {L"HandDMax1Value", item(IDC_HD_MAXIMUM1)},
        {L"HandDMax2Value", item(IDC_HD_MAXIMUM2)},
        {L"HandDMaxDelta", item(IDC_HD_MAXIMUM_DELTA)},
        {L"RepeatAvg1Value", item(IDC_REPEAT_AVERAGE1)},
        {L"RepeatAvg2Value", item(IDC_REPEAT_AVERAGE2)},
        {L"RepeatAvgDelta", item(IDC_REPEAT_AVERAGE_DELTA)},
        {L"RepeatMax1Value", item(IDC_REPEAT_MAXIMUM1)},
        {L"RepeatMax2Value", item(IDC_REPEAT_MAXIMUM2)},
        {L"RepeatMaxDelta", item(IDC_REPEAT_MAXIMUM_DELTA)},
        {L"LinErr1Value", item(IDC_LINEARITY1)},
        {L"LinErr2Value", item(IDC_LINEARITY2)},
        {L"LinErrDelta", item(IDC_LINEARITY_DELTA)},
    });
    // The path is put together just as it was for saving, from the same row, so each field gets
    // the picture of its own view.
    for (const ViewRow& row : kViews)
        report.SetPicture(row.pictureField, folder + row.picture);
}
