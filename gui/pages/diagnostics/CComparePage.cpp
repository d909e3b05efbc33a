/*
 * Compares two stored tests by the tables in m_kind. ChooseFile reads a file into m_file, which is
 * not drawn, fills that run's slot and boxes, and copies the curves into m_plot under the run's
 * own channel names. The first run has to come first, since the differences are computed from its
 * curves in the plot. Where settings are missing or differ, the user decides whether the run is
 * shown. ShowCheckedCurves works out what is visible from m_view, the boxes and the points.
 */
#include "gui/pages/diagnostics/CComparePage.h"

#include "platform/widgets/CLabel.h"

#include <cmath>
#include <filesystem>

namespace {

constexpr int kRuns = 2;
constexpr int kDifference = 2; ///< the column of the curve boxes
constexpr std::uint8_t kSquareCentimetres = 1;
constexpr wchar_t kNoTag[] = L"NO TAG";

const wchar_t* const kSuffixes[] = {L"1", L"2", L"Diff"};

std::wstring ChannelName(const CompareCurve& curve, int column)
{
    return curve.base + std::wstring(kSuffixes[column]);
}

std::uint8_t Whole8(double value)
{
    // Keeps the low byte of the whole part: 257.9 gives 1 and -1 gives 255. NaN and infinity are
    // caught first, since converting them to an integer is undefined.
    return std::isfinite(value) ? static_cast<std::uint8_t>(static_cast<long long>(value) & 0xFF) : 0;
}

unsigned Whole16(double value)
{
    return std::isfinite(value) ? static_cast<unsigned>(static_cast<long long>(value) & 0xFFFF) : 0;
}

void Copy(const widgets::CPlotChannel& from, widgets::CPlotChannel& to, int markerSpacing)
{
    to.SetPoints(from.GetPoints());
    // A spacing of 5 over 12 points marks 0, 5 and 10. The test for a spacing above 0 also keeps
    // the loop from running on the spot.
    for (int i = 0; markerSpacing > 0 && i < to.GetPointCount(); i += markerSpacing)
        to.MarkPoint(i);
}

/// Run 1 minus run 2, point by point as far as both go, at run 1's X.
void Subtract(const widgets::CPlotChannel& run1, const widgets::CPlotChannel& run2, widgets::CPlotChannel& difference,
              int markerSpacing)
{
    widgets::CPointSeries points;
    // Pairs are made by index and run 2's X is not looked at: runs of 100 and 80 points give 80
    // differences.
    const int count = std::min(run1.GetPointCount(), run2.GetPointCount());
    for (int i = 0; i < count; ++i)
        points.Append({run1.GetPointX(i), run1.GetPointY(i) - run2.GetPointY(i)});
    difference.SetPoints(std::move(points));
    for (int i = 0; markerSpacing > 0 && i < count; i += markerSpacing)
        difference.MarkPoint(i);
}

} // namespace

// m_reader and m_report are initialized from m_kind, so it must stay declared before them. The
// copy holds spans, not the rows, so the kind's tables must outlive the page.
CComparePage::CComparePage(CGlobalSupport& support, int dialogId, const CompareKind& kind)
    : CPage(support, dialogId, kind.titleKey), m_kind(kind)
{
}

void CComparePage::OnInitDialog()
{
    for (int block = 0; block < kRunHeadingBlocks; ++block)
        for (int run = 0; run < 2; ++run)
            if (Item(IDC_RUN_HEADING(block, run)).Exists())
                CGlobalSupport::AddCaptionLabel(*this, IDC_RUN_HEADING(block, run), m_kind.runHeadingKeys[run], L"",
                                                true, Colour::kButtonFace, false);
    for (std::size_t row = 0; row < m_kind.settings.size(); ++row) {
        const CompareSetting& setting = m_kind.settings[row];
        widgets::CLabel& label = widgets::Place<widgets::CLabel>(Handle(), IDC_SETTING_LABEL(static_cast<int>(row)));
        label.SetText(Text(setting.labelKey) + setting.labelSuffix);
        label.SetAlignment(widgets::Alignment::Right);
        // The index in m_labels is the row, which CompareSettings and SettingLabel rely on.
        m_labels.push_back(&label);
    }
    // Looked up once: the page asks its boxes at every change of the curves, and each look-up is a round trip to the
    // window system.
    for (int row = 0; row < m_kind.curveRows; ++row) {
        for (int column = 0; column <= kDifference; ++column) {
            m_curveBoxes.push_back(Item(IDC_CURVE_BOX(row, column)));
            m_curveBoxes.back().SetChecked(true);
        }
    }

    m_plot = &CGlobalSupport::CreatePlot(*this, IDC_COMPARE_PLOT);
    // Titled as its first view, which it shows at once.
    SetUpPlot(*m_plot, *this, m_kind.views.front().titleKey, m_kind.axes, m_kind.compareChannels);
    SetUpChannels(m_file, *this, m_kind.fileChannels);

    MapClick(IDC_FILE1, [this] { ChooseFile(0); });
    MapClick(IDC_FILE2, [this] { ChooseFile(1); });
    MapClick(IDC_PRINT, [this] { Print(); });
    for (std::size_t view = 0; view < m_kind.views.size(); ++view)
        if (m_kind.views[view].button)
            MapClick(m_kind.views[view].button, [this, view] { ShowView(static_cast<int>(view)); });
    for (int row = 0; row < m_kind.curveRows; ++row)
        for (int column = 0; column <= kDifference; ++column)
            MapClick(IDC_CURVE_BOX(row, column), [this] { ShowCheckedCurves(); });
    m_report.CheckTemplate();
    // Comes last, as it uses the plot, its channels and the curve boxes.
    ShowView(0);
}

void CComparePage::ChooseFile(int run)
{
    const auto path = m_reader.LoadAside(m_file);
    if (!path)
        return;
    const std::filesystem::path file(*path);
    // A new first run takes the whole comparison with it: ClearData empties the curves, which
    // ResetRun(0) leaves alone, and the second run is reset in either case.
    if (run == 0) {
        m_plot->ClearData();
        ResetRun(0);
    }
    ResetRun(1);
    // Follows the resets, which empty the name boxes.
    Item(run == 0 ? IDC_NAME1 : IDC_NAME2).SetText(file.filename().wstring());

    StoredRun stored = m_reader.ReadRun(m_file);
    Run& slot = m_runs[run];
    if (!stored.settings)
        return AskToContinue(L"MISSINGSETTINGS", run);
    slot.settings = std::move(stored.settings);
    const std::vector<double>& s = *slot.settings;
    // Three settings in a row: with monthIndex 4, the month is s[4], the day s[5] and the year
    // s[6].
    const TestDate date{static_cast<std::uint16_t>(Whole16(s[m_kind.monthIndex])),
                        static_cast<std::uint16_t>(Whole16(s[m_kind.monthIndex + 1])),
                        static_cast<std::uint16_t>(Whole16(s[m_kind.monthIndex + 2]))};
    slot.date = m_kind.dayFirst ? date.DayMonthYear() : date.MonthDayYear();
    slot.tag = stored.tag.empty() ? kNoTag : stored.tag;
    ShowSettings(run);
    ShowResults(run, stored.results);
    // Only the second run has something to be compared with. Differing settings lead to a question
    // and not to a refusal.
    if (run == 1 && !CompareSettings())
        return AskToContinue(L"WRONGSETTINGS", run);
    ShowRun(run);
}

void CComparePage::AskToContinue(const wchar_t* reasonKey, int run)
{
    const std::wstring question = Text(reasonKey) + L"\n\n" + Text(L"COMPINVALID") + L"\n\n" + Text(L"CONTINUE");
    CPage::Ask(
        question,
        [this, run] {
            // For a run without settings this highlights all the labels; for differing settings it
            // repeats the marks that are there.
            if (run == 1)
                CompareSettings();
            ShowRun(run);
        },
        [this] { ResetRun(1); });
}

void CComparePage::ShowRun(int run)
{
    // The points come first, because IsShown hides a channel that has none.
    run == 0 ? CopyRun1Curves() : CopyRun2Curves();
    ShowCheckedCurves();
    FitAxes();
    if (run == 0)
        Item(IDC_FILE2).Enable(true);
}

void CComparePage::ResetRun(int run)
{
    m_runs[run] = {};
    constexpr int kRunBoxes[2][3] = {{IDC_TAG1, IDC_DATE1, IDC_NAME1}, {IDC_TAG2, IDC_DATE2, IDC_NAME2}};
    for (const int id : kRunBoxes[run])
        Item(id).SetText({});
    for (std::size_t row = 0; row < m_kind.settings.size(); ++row)
        Item(run == 0 ? IDC_SETTING1(static_cast<int>(row)) : IDC_SETTING2(static_cast<int>(row))).SetText({});
    ShowResults(run, std::nullopt);
    // ChooseFile has cleared the plot before it resets the first run, and resets the second right
    // after, so curves and highlights need no work here.
    if (run == 0)
        return;
    // The curves of an earlier second run and its differences go with it.
    for (const CompareCurve& curve : m_kind.curves)
        for (const int column : {1, kDifference})
            m_plot->GetChannel(ChannelName(curve, column)).ClearPoints();
    for (widgets::CLabel* label : m_labels)
        label->SetHighlighted(false);
}

void CComparePage::ShowSettings(int run)
{
    // The run must have settings: the optional is dereferenced without a test, and ChooseFile
    // calls this only after its own.
    const std::vector<double>& s = *m_runs[run].settings;
    for (std::size_t row = 0; row < m_kind.settings.size(); ++row) {
        const CompareSetting& setting = m_kind.settings[row];
        const int r = static_cast<int>(row);
        const double value = s.at(static_cast<std::size_t>(setting.index));
        Item(run == 0 ? IDC_SETTING1(r) : IDC_SETTING2(r))
            .SetText(setting.form == SettingForm::Mark ? (value == 1 ? L"X" : L"")
                                                       : CGlobalSupport::FormatNumber(value, 1));
        // Read for rows without a unit too, so the default index 0 must exist in the settings.
        const std::uint8_t code = Whole8(s.at(static_cast<std::size_t>(setting.unitIndex)));
        // The row has one unit box for both runs, and the run shown last writes it. An area code
        // of 1 is square centimetres, any other square inches.
        if (setting.unit == UnitForm::Travel)
            Item(IDC_SETTING_UNIT(r)).SetText(CGlobalSupport::GetTravelUnitText(code));
        else if (setting.unit == UnitForm::Area)
            Item(IDC_SETTING_UNIT(r)).SetText(code == kSquareCentimetres ? L"cm\u00b2" : L"in\u00b2");
    }
    Item(run == 0 ? IDC_DATE1 : IDC_DATE2).SetText(m_runs[run].date);
    Item(run == 0 ? IDC_TAG1 : IDC_TAG2).SetText(m_runs[run].tag);
}

// Exactly equal, or the runs are not comparable; units take no part, but differing ones are not shown.
bool CComparePage::CompareSettings()
{
    const auto& first = m_runs[0].settings;
    const auto& second = m_runs[1].settings;
    // There is no early return, because each label has to be set, also back to normal.
    bool equal = true;
    for (std::size_t row = 0; row < m_kind.settings.size(); ++row) {
        const CompareSetting& setting = m_kind.settings[row];
        const auto index = static_cast<std::size_t>(setting.index);
        bool same = first && second;
        // Marks are compared as they are shown: 0 and 2 both leave the box empty and are the same.
        // Numbers are compared in full: 10.01 and 10.04 differ, though only one decimal is shown.
        if (same)
            same = setting.form == SettingForm::Mark ? ((*first)[index] == 1) == ((*second)[index] == 1)
                                                     : (*first)[index] == (*second)[index];
        m_labels[row]->SetHighlighted(!same);
        equal = equal && same;
        if (first && second && setting.unit != UnitForm::None) {
            const auto unit = static_cast<std::size_t>(setting.unitIndex);
            // The box still holds the unit of the run shown last, which would be wrong for the
            // other.
            if (Whole8((*first)[unit]) != Whole8((*second)[unit]))
                SetStaticText(IDC_SETTING_UNIT(static_cast<int>(row)), L"?");
        }
    }
    return equal;
}

void CComparePage::CopyRun1Curves()
{
    for (const CompareCurve& curve : m_kind.curves)
        Copy(m_file.GetChannel(ChannelName(curve, 0)), m_plot->GetChannel(ChannelName(curve, 0)), 0);
}

void CComparePage::CopyRun2Curves()
{
    for (const CompareCurve& curve : m_kind.curves) {
        widgets::CPlotChannel& run2 = m_plot->GetChannel(ChannelName(curve, 1));
        // The file's channel is the one with "1" for either run, since m_file is set up alike for
        // both.
        Copy(m_file.GetChannel(ChannelName(curve, 0)), run2, curve.run2Markers);
        Subtract(m_plot->GetChannel(ChannelName(curve, 0)), run2, m_plot->GetChannel(ChannelName(curve, kDifference)),
                 curve.differenceMarkers);
    }
}

const win::CWindow& CComparePage::CurveBox(int row, int column) const
{
    // Three boxes to a row: row 2, column 1 is box 2 * 3 + 1 = 7.
    return m_curveBoxes.at(static_cast<std::size_t>(row * (kDifference + 1) + column));
}

// An empty channel would only crowd the legend.
bool CComparePage::IsShown(const CompareCurve& curve, int column) const
{
    return curve.view == m_view && CurveBox(curve.row, column).IsChecked() &&
           m_plot->GetChannel(ChannelName(curve, column)).GetPointCount() > 0;
}

void CComparePage::ShowCheckedCurves()
{
    // Goes through the curves of all views, so a change of view also hides those of the view
    // before.
    for (const CompareCurve& curve : m_kind.curves)
        for (int column = 0; column <= kDifference; ++column)
            m_plot->GetChannel(ChannelName(curve, column)).SetVisible(IsShown(curve, column));
}

void CComparePage::ShowView(int view)
{
    // Set first, as ShowCheckedCurves and FitAxes below work from it.
    m_view = view;
    const CompareView& shown = m_kind.views[static_cast<std::size_t>(view)];
    m_plot->SetTitle(Text(shown.titleKey));
    m_plot->ShowOnlyAxes({shown.xAxis, shown.yAxis});
    for (const CompareView& other : m_kind.views)
        if (other.button)
            Item(other.button).Enable(&other != &shown);
    // A row without a curve in this view has nothing to show.
    for (int row = 0; row < m_kind.curveRows; ++row) {
        const bool used = std::ranges::any_of(
            m_kind.curves, [&](const CompareCurve& curve) { return curve.row == row && curve.view == view; });
        for (int column = 0; column <= kDifference; ++column)
            CurveBox(row, column).Enable(used);
    }
    ShowCheckedCurves();
    FitAxes();
}

void CComparePage::FitAxes()
{
    const CompareView& shown = m_kind.views[static_cast<std::size_t>(m_view)];
    m_plot->GetXAxis(shown.xAxis).ResetAxis();
    m_plot->GetYAxis(shown.yAxis).ResetAxis();
}

void CComparePage::Print()
{
    // Kept for a failure: SavePicture draws the plot as it stands, so each view has to be shown in
    // turn.
    const int shown = m_view;
    m_report.PrintWithOwnHeader([&](widgets::CReport& report) {
        const std::vector<std::wstring> pictures = PictureFiles();
        try {
            for (std::size_t view = 0; view < m_kind.views.size() && view < pictures.size(); ++view) {
                ShowView(static_cast<int>(view));
                m_plot->SavePicture(pictures[view]);
            }
        } catch (...) {
            // The user gets the former view back before the exception goes on.
            ShowView(shown);
            throw;
        }
        ShowView(0);
        FillRunFields(report);
        FillReport(report);
    });
}

// Every kind of comparison names its two runs in the same fields; a kind adds its settings and results.
void CComparePage::FillRunFields(widgets::CReport& report) const
{
    // Taken from the boxes, since m_runs keeps no file name.
    const auto text = [&](int id) { return Item(id).Text(); };
    report.SetTexts({
        {L"FIleSettingsLbl", Text(L"IDC_STATICFILEINFO")},
        {L"File1Lbl", Text(L"File1Lbl")},
        {L"File1TagLbl", Text(L"IDC_STATICBODTAG")},
        {L"File1DateLbl", Text(L"IDC_STATICDATE")},
        {L"File1NameLbl", Text(L"IDC_STATICFILE")},
        {L"File2Lbl", Text(L"File2Lbl")},
        {L"Tag1Value", text(IDC_TAG1)},
        {L"Tag2Value", text(IDC_TAG2)},
        {L"TestDate1Value", text(IDC_DATE1)},
        {L"TestDate2Value", text(IDC_DATE2)},
        {L"FileName1Value", text(IDC_NAME1)},
        {L"FileName2Value", text(IDC_NAME2)},
    });
}
