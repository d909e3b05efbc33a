#include "gui/pages/transfer/CConfigUpDown.h"

#include "common/CConversions.h"
#include "common/ValueRules.h"
#include "gui/framework/TextUtilities.h"
#include "gui/framework/descriptors/CDateParameterDescriptor.h"
#include "gui/framework/descriptors/CEnumParameterDescriptor.h"
#include "gui/framework/descriptors/CNumericParameterDescriptor.h"
#include "gui/framework/descriptors/CStringParameterDescriptor.h"
#include "gui/framework/descriptors/IParameterDescription.h"
#include "gui/pages/common/CPageReport.h"
#include "gui/pages/transfer/CConfigUpDownIds.h"
#include "gui/pages/transfer/ValveDataSheet.h"
#include "platform/widgets/CPanel.h"
#include "platform/widgets/grid/CGrid.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace {

enum Column { kNumberColumn, kDescriptionColumn, kValueColumn, kExactColumn };
constexpr int kNumberWidth = 1548;
constexpr int kDescriptionWidth = 6000;

// The points of the custom curve follow the row of the curve selection, in this order.
constexpr ParameterId kCurveSelection = Param::CharacterizationCurveSelect;
constexpr ParameterId kCurveFirstY = Param::CurveCstY_0;
constexpr ParameterId kCurveLastY = Param::CurveCstY_20;
constexpr ParameterId kCurveFirstX = Param::CurveCstX_00;
constexpr ParameterId kCurveLastX = Param::CurveCstX_99;
constexpr int kCurveHalf = kCurveLastY - kCurveFirstY + 1;
constexpr int kCurveRows = 2 * kCurveHalf;

constexpr int kValueDecimals = 1;

const ReportTemplate kConfigurationReport{L"ConfigRept.xml", L"CfgRept", L"CfgReportTitle"};
const ReportTemplate kParameterReport{L"ParamRept.xml", L"ParamRept", L"ValParamTitle"};

const win::FileDialogOptions kFileDialog{.filter = L"Configuration files(*.cfg)|*.cfg|", .defaultExtension = L"cfg"};

bool IsNumber(int type)
{
    return type >= 10 && type <= 21;
}

/// A locale-free number, read as the DTM reads the values that it is given and writes its limits.
std::optional<double> ReadNumber(const std::wstring& text)
{
    try {
        return CConversions::to_double(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::wstring Printable(std::wstring text)
{
    text = CGlobalSupport::ReplaceText(std::move(text), L"ä", L"a");
    text = CGlobalSupport::ReplaceText(std::move(text), L"²", L"2");
    return CGlobalSupport::ReplaceText(std::move(text), L"°", L"");
}

} // namespace

CConfigUpDown::CConfigUpDown(CGlobalSupport& support)
    : CDevicePage(support, IDD_CONFIG_UPDOWN, L"IDD_CONFIG_UPDOWN_VIEW")
{
}

void CConfigUpDown::OnInitDialog()
{
    CGlobalSupport::CreatePanel(*this, IDC_TITLE_PANEL, L"IDC_IPANELCFGTITLE");
    m_grid = &CGlobalSupport::CreateFlexGrid(*this, IDC_VARIABLES);
    FillGrid();

    MapClick(IDC_RETRIEVE, [this] {
        BeginPass(Pass::Read);
        Request(&CConfigUpDown::StartRead);
    });
    MapClick(IDC_APPLY, [this] {
        BeginPass(Pass::Write);
        Request(&CConfigUpDown::StartWrite);
    });
    MapClick(IDC_ABORT, [this] {
        EnableItems({IDC_ABORT}, false);
        Request(&CConfigUpDown::AbortPass);
    });
    MapClick(IDC_SAVE, [this] { Save(); });
    MapClick(IDC_LOAD, [this] { Load(); });
    MapClick(IDC_PRINT, [this] { PrintConfiguration(); });
    MapClick(IDC_PRINT_PARAMETERS, [this] { PrintParameters(); });
}

// The answer to the marker says that the DTM answers at all.
void CConfigUpDown::Open()
{
    Send(ReadEndOfBatchParameter(), [this] { EnableItems({IDC_RETRIEVE}, true); });
}

void CConfigUpDown::OnCommunicationError()
{
    EnableItems({IDC_APPLY, IDC_RETRIEVE, IDC_LOAD, IDC_SAVE}, false);
    ShowUnwritten();
}

// A loaded value that the DTM did not take ends the pass: nothing of its row, or its half of the curve, was sent.
void CConfigUpDown::OnRefused()
{
    ShowUnwritten();
    EndPass();
}

// The rows of a write that failed no longer show the value that was to go: the positioner did not take it, or may not
// have, and what it holds instead is the next read's to show. The model could say only what was last read, if anything.
// Neither do the rows that the pass did not reach show a file's value, which the positioner does not hold.
void CConfigUpDown::ShowUnwritten()
{
    const auto writing = std::exchange(m_writing, std::nullopt);
    m_stopped = writing ? WrittenBefore(writing->firstRow) : std::wstring();
    if (!writing)
        return;
    const auto clear = [this](int row) {
        m_grid->SetCell(row, kValueColumn, L"");
        m_exact[row].clear();
        m_loaded[row].clear();
        m_fromFile[row] = false;
    };
    const int lastRow = writing->firstRow + (writing->last - writing->first);
    for (int row = writing->firstRow; row <= lastRow; ++row)
        clear(row);
    for (int row = 1; row < std::ssize(m_fromFile); ++row) {
        if (m_fromFile[row])
            clear(row);
    }
    m_grid->ShowRow(writing->firstRow);
}

std::wstring CConfigUpDown::WrittenSoFar() const
{
    return m_writing ? WrittenBefore(m_writing->firstRow) : m_stopped;
}

// A pass writes its rows in order, so the writable rows above the one that stopped it are those that went.
std::wstring CConfigUpDown::WrittenBefore(int row) const
{
    const auto written = std::ranges::find_if(m_rows.begin() + 1, m_rows.begin() + row,
                                              [this](const Row& plan) { return plan.listed && plan.writable; });
    return Filled(Text(written == m_rows.begin() + row ? L"CFGSTOPPEDATFIRST" : L"CFGSTOPPEDAT"), L"%s",
                  {RowLabel(row)});
}

std::wstring CConfigUpDown::ReadStoppedAt() const
{
    return Filled(Text(L"CFGREADSTOPPEDAT"), L"%s", {RowLabel(m_row)});
}

std::wstring CConfigUpDown::RowLabel(int row) const
{
    return L"\"" + m_grid->GetCell(std::min(row, m_grid->GetRowCount() - 1), kDescriptionColumn) + L"\"";
}

// A pass that failed is not resumed: the page goes back to idle, with Retrieve and Load for the user to start again.
// Abort keeps its state, so a pass that the retry ended can still be given up by it, which ends nothing more. The
// question that said how far the pass went is gone, and the rows below that point are empty: the line under the grid
// says where it stopped, as it does after No.
void CConfigUpDown::OnRetry()
{
    if (std::exchange(m_running, false))
        ShowWhereThePassStopped();
    EnableItems({IDC_RETRIEVE, IDC_LOAD}, true);
    Reopen();
}

// The pass waits for Abort, but the question that said how far it went is gone: the line under the grid says it on.
void CConfigUpDown::OnRetryDeclined()
{
    if (m_running)
        ShowWhereThePassStopped();
}

void CConfigUpDown::ShowWhereThePassStopped() const
{
    ShowOutcome(m_pass == Pass::Write ? WrittenSoFar() : ReadStoppedAt());
}

// The pass is named at the click: an Abort before the tick that starts it stops it too.
void CConfigUpDown::BeginPass(Pass pass)
{
    SetPassButtons(true);
    m_pass = pass;
    m_row = 1;
}

// What the stopped pass leaves, said at the row where it stopped: Abort gives up the request under way, which the
// positioner may still carry out.
// After a retry has ended the pass, the line already says where it stopped, or by now what a Load did.
void CConfigUpDown::AbortPass()
{
    if (m_running && m_pass == Pass::Write)
        ShowOutcome(WrittenBefore(m_writing ? m_writing->firstRow : m_row));
    else if (m_running)
        ShowOutcome(ReadStoppedAt());
    EndPass();
}

void CConfigUpDown::SetPassButtons(bool running)
{
    m_running = running;
    EnableItems({IDC_APPLY, IDC_RETRIEVE, IDC_LOAD, IDC_SAVE, IDC_PRINT, IDC_PRINT_PARAMETERS}, !running);
    EnableItems({IDC_ABORT}, running);
    if (running)
        ShowOutcome({});
}

// The line above the buttons says how the last Retrieve, Apply, Save or Load ended, until the next one or a pass
// begins: the grid alone does not tell a technician whether the values went anywhere, or came from the positioner.
void CConfigUpDown::ShowOutcome(const std::wstring& text) const
{
    Item(IDC_OUTCOME).SetText(text);
}

void CConfigUpDown::FillGrid()
{
    const std::shared_ptr<const Listing> listing = ListingOf(CVariableList::Load());
    m_list = listing->list;
    // Shared with the grid, which copies them only once it changes a value.
    const std::shared_ptr<const widgets::CGridModel::Rows> cells(listing, &listing->cells);
    // Given with its columns the first time, the grid lays itself out once for both.
    if (m_grid->GetColumnCount() == 0)
        m_grid->SetColumns(
            {{Text(L"GRIDHEAD0"), kNumberWidth}, {Text(L"DESCTITLE"), kDescriptionWidth}, {Text(L"DESCVALTITLE")}},
            cells);
    else
        m_grid->SetRows(cells);
    m_rows = listing->rows;
    m_exact.assign(m_grid->GetRowCount(), {});
    m_loaded.assign(m_grid->GetRowCount(), {});
    m_fromFile.assign(m_grid->GetRowCount(), false);
    m_writing.reset();
    SetProgressRange(IDC_PROGRESS, 0, m_grid->GetRowCount() - 1);
    SetProgressPos(IDC_PROGRESS, 0);
}

std::shared_ptr<const CConfigUpDown::Listing> CConfigUpDown::ListingOf(std::shared_ptr<const CVariableList> list) const
{
    static std::mutex guard;
    static std::shared_ptr<const Listing> kept;
    const std::wstring language = Support().GetLanguageText();
    {
        const std::scoped_lock lock(guard);
        if (kept && kept->list == list && kept->language == language)
            return kept;
    }

    auto listing = std::make_shared<Listing>(Listing{list, language, {}, {}});
    bool described = true;
    const auto add = [&](std::wstring number, ParameterId id) {
        std::optional<std::wstring> tooltip = Support().FindParameterTooltip(id);
        described = described && tooltip;
        listing->cells.push_back(
            {std::move(number), tooltip ? std::move(*tooltip) : Support().GetParameterTooltip(id), {}});
    };
    // The numbers as the rows are made, rather than read back from the texts that they were just made into.
    std::vector<std::optional<std::uint16_t>> numbers(1);
    if (list) {
        for (const CVariableList::Variable& variable : list->Variables()) {
            add(std::to_wstring(variable.number), variable.parameter);
            numbers.emplace_back(variable.number);
            if (variable.parameter != kCurveSelection)
                continue;
            for (ParameterId id = kCurveFirstY; id <= kCurveLastY; ++id)
                add({}, id);
            for (ParameterId id = kCurveFirstX; id <= kCurveLastX; ++id)
                add({}, id);
            numbers.resize(numbers.size() + kCurveRows);
        }
    }
    listing->rows = PlanRows(list.get(), numbers);
    if (described) {
        const std::scoped_lock lock(guard);
        kept = listing;
    }
    return listing;
}

std::vector<std::optional<std::uint16_t>> CConfigUpDown::ShownNumbers() const
{
    std::vector<std::optional<std::uint16_t>> numbers(1);
    for (int row = 1; row < m_grid->GetRowCount(); ++row)
        numbers.push_back(CGlobalSupport::TextToUInt16(m_grid->GetCell(row, kNumberColumn)));
    return numbers;
}

std::vector<CConfigUpDown::Row> CConfigUpDown::PlanRows(const CVariableList* list,
                                                        const std::vector<std::optional<std::uint16_t>>& numbers)
{
    const int count = static_cast<int>(numbers.size());
    std::vector<Row> rows(count);
    for (int row = 1; row < count; ++row) {
        const CVariableList::Variable* variable = numbers[row] && list ? list->Find(*numbers[row]) : nullptr;
        if (!variable)
            continue;
        rows[row] = {true, variable->parameter, variable->writable, false};
        if (variable->parameter != kCurveSelection || row + kCurveRows >= count)
            continue;
        for (int point = 0; point < kCurveRows; ++point) {
            const ParameterId id = point < kCurveHalf ? kCurveFirstY + point : kCurveFirstX + point - kCurveHalf;
            rows[row + 1 + point] = {true, id, true, true};
        }
        row += kCurveRows;
    }
    return rows;
}

bool CConfigUpDown::IsDescribed(ParameterId id) const
{
    try {
        Support().GetDescription(id);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Reading

// The grid is laid out anew from the list, so that every row is read into the variable that it names.
void CConfigUpDown::StartRead()
{
    SetPassButtons(true);
    FillGrid();
    m_row = 1;
    Next(&CConfigUpDown::ReadRow);
}

void CConfigUpDown::ReadRow()
{
    for (; m_row < std::ssize(m_rows); ++m_row) {
        const Row& plan = m_rows[m_row];
        if (!plan.listed || plan.curvePoint || !IsDescribed(plan.parameter))
            continue;
        const int row = m_row;
        Send(ReadList({plan.parameter}), [this, row, id = plan.parameter] {
            ShowValue(row, id);
            m_row = row + 1;
            if (id == kCurveSelection && row + kCurveRows < std::ssize(m_rows))
                Next([this, row] { ReadCurve(kCurveFirstY, kCurveLastY, row + 1); });
            else
                Next(&CConfigUpDown::ReadRow);
        });
        return;
    }
    FinishRead();
}

void CConfigUpDown::ReadCurve(ParameterId first, ParameterId last, int firstRow)
{
    Send(ReadOne(first), [this, first, last, firstRow] {
        ShowCurve(first, last, firstRow);
        m_row = firstRow + (last - first + 1);
        if (first == kCurveFirstY)
            Next([this, firstRow] { ReadCurve(kCurveFirstX, kCurveLastX, firstRow + kCurveHalf); });
        else
            Next(&CConfigUpDown::ReadRow);
    });
}

void CConfigUpDown::FinishRead()
{
    SetPassButtons(false);
    m_grid->ShowRow(1);
    ShowOutcome(Text(L"CFGRETRIEVED"));
}

// Writing: a row loaded from a file names the file's value in its own write, and puts it as that write is asked for,
// so that the DTM judges it and records the change; any other row writes what the DTM holds, as the last read left it.

void CConfigUpDown::StartWrite()
{
    SetPassButtons(true);
    m_rows = PlanRows(m_list.get(), ShownNumbers());
    m_writing.reset();
    m_stopped.clear();
    m_row = 1;
    Next(&CConfigUpDown::WriteRow);
}

void CConfigUpDown::WriteRow()
{
    for (; m_row < std::ssize(m_rows); ++m_row) {
        const Row& plan = m_rows[m_row];
        if (!plan.listed || plan.curvePoint)
            continue;
        const int row = m_row;
        const bool curveFollows = plan.parameter == kCurveSelection && row + kCurveRows < std::ssize(m_rows);
        const auto then = [this, row, curveFollows] {
            m_row = row + 1;
            if (curveFollows)
                Next([this, row] { WriteCurve(kCurveFirstY, kCurveLastY, row + 1); });
            else
                Next(&CConfigUpDown::WriteRow);
        };
        // The curve goes with its selection, even where the selection itself is not to be written. A parameter that
        // this DTM does not know has nothing to send, as it had nothing to read: a write of it would never be answered.
        if (plan.writable && IsDescribed(plan.parameter)) {
            m_writing = Writing{row, plan.parameter, plan.parameter};
            Send(PutAndWrite({{plan.parameter, m_loaded[row]}}), [this, row, id = plan.parameter, then] {
                m_writing.reset();
                ShowValue(row, id);
                then();
            });
            return;
        }
        if (curveFollows) {
            then();
            return;
        }
    }
    FinishWrite();
}

// The command of a half of the curve names no values: the loaded points are put as its write is asked for, which
// makes them that write's own.
void CConfigUpDown::WriteCurve(ParameterId first, ParameterId last, int firstRow)
{
    m_writing = Writing{firstRow, first, last};
    for (ParameterId id = first; id <= last; ++id) {
        if (const std::wstring& value = m_loaded[firstRow + (id - first)]; !value.empty())
            Put(id, value);
    }
    Send(WriteOne(first), [this, first, last, firstRow] {
        m_writing.reset();
        ShowCurve(first, last, firstRow);
        m_row = firstRow + (last - first + 1);
        if (first == kCurveFirstY)
            Next([this, firstRow] { WriteCurve(kCurveFirstX, kCurveLastX, firstRow + kCurveHalf); });
        else
            Next(&CConfigUpDown::WriteRow);
    });
}

// What was written is what the positioner holds: there is nothing new to apply until the next read or load.
void CConfigUpDown::FinishWrite()
{
    m_loaded.assign(m_loaded.size(), {});
    SetPassButtons(false);
    EnableItems({IDC_APPLY}, false);
    ShowOutcome(Text(L"CFGAPPLIED"));
}

void CConfigUpDown::EndPass()
{
    m_running = false;
    EnableItems({IDC_RETRIEVE, IDC_LOAD}, true);
    EnableItems({IDC_ABORT}, false);
}

// Showing

void CConfigUpDown::ShowValue(int row, ParameterId id)
{
    const int type = Support().GetValueType(id);
    std::wstring shown;
    std::wstring exact = Support().GetNumericText(id);
    if (IsNumber(type)) {
        shown = exact;
        if (shown.find(L'.') != std::wstring::npos && shown.find(L'.') > 0)
            shown = CGlobalSupport::FormatNumber(Support().GetDoubleValue(id), kValueDecimals);
    } else if (type >= 30 && type <= 33) {
        shown = Support().GetEnumText(id);
        exact = std::to_wstring(Support().GetEnumValue(id));
    } else if (type >= 40 && type <= 43) {
        exact = shown = std::to_wstring(Support().GetBitEnumValue(id));
    } else if (type == 0 || type == 50 || type == 51) {
        // Texts come padded to their length.
        shown = Support().GetStringValue(id);
        shown.erase(shown.find_last_not_of(L' ') + 1);
        exact = shown;
    } else if (type == 60) {
        exact = shown = Support().GetDateValue(id);
    } else {
        return;
    }
    m_grid->SetCell(row, kValueColumn, shown);
    m_exact[row] = exact;
    m_fromFile[row] = false;
    m_grid->ShowRow(row);
    ShowProgress(row);
}

void CConfigUpDown::ShowCurve(ParameterId first, ParameterId last, int firstRow)
{
    for (ParameterId id = first; id <= last; ++id) {
        const int row = firstRow + (id - first);
        m_grid->SetCell(row, kValueColumn, CGlobalSupport::FormatNumber(Support().GetDoubleValue(id), kValueDecimals));
        m_exact[row] = Support().GetNumericText(id);
        m_fromFile[row] = false;
        m_grid->ShowRow(row);
        ShowProgress(row);
    }
}

void CConfigUpDown::ShowProgress(int row) const
{
    SetProgressPos(IDC_PROGRESS, row);
}

// Files: the grid as shown, with the exact value of each row beside it.

void CConfigUpDown::Save()
{
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    win::FileDialogOptions options = kFileDialog;
    options.title = Text(L"FILESAVEAS");
    options.initialFolder = Support().GetTempFolder();
    // The tag is padded with blanks to its eight characters.
    std::wstring tag = Support().GetStringValue(Param::tag);
    tag.erase(tag.find_last_not_of(L' ') + 1);
    options.fileName = tag + L"_CONFIG_" + std::to_wstring(now.wYear) + L"-" + std::to_wstring(now.wMonth) + L"-" +
                       std::to_wstring(now.wDay) + L"_" + std::to_wstring(now.wHour) + L"h-" +
                       std::to_wstring(now.wMinute) + L"m";
    const auto path = AskFileToSave(options);
    if (!path)
        return;
    ShowOutcome({});
    try {
        widgets::CGridModel file;
        file.SetColumns({{m_grid->GetCell(0, kNumberColumn)},
                         {m_grid->GetCell(0, kDescriptionColumn)},
                         {m_grid->GetCell(0, kValueColumn)},
                         {L"Exact"}});
        for (int row = 1; row < m_grid->GetRowCount(); ++row)
            file.AddRow({m_grid->GetCell(row, kNumberColumn), m_grid->GetCell(row, kDescriptionColumn),
                         m_grid->GetCell(row, kValueColumn), m_exact[row]});
        file.Save(*path);
    } catch (const std::exception&) {
        return ShowError(Text(L"FILESAVEERR"));
    }
    const std::filesystem::path saved(*path);
    ShowOutcome(Filled(Text(L"CFGSAVED"), L"%s", {saved.filename().wstring(), saved.parent_path().wstring()}));
}

void CConfigUpDown::Load()
{
    win::FileDialogOptions options = kFileDialog;
    options.title = Text(L"FILEOPENCFG");
    options.initialFolder = Support().GetTempFolder();
    const auto path = AskFileToOpen(options);
    if (!path)
        return;
    ShowOutcome({});

    // The file must prove readable and fit the list before the grid changes. Its values stay the page's own until a
    // write pass gives them to the positioner: the model holds the positioner's meanwhile.
    widgets::CGridModel file;
    file.SetColumns({{}, {}, {}, {}});
    try {
        file.Load(*path);
    } catch (const std::exception&) {
        return ShowError(Text(L"FILEOPENERR"));
    }
    auto loaded = ReadLoaded(file);
    if (const auto* refused = std::get_if<std::wstring>(&loaded))
        return ShowError(Text(L"FILEOPENERR") + L"\n\n" + *refused);

    std::vector<std::vector<std::wstring>> rows;
    for (int row = 1; row < file.GetRowCount(); ++row)
        rows.push_back(
            {file.GetCell(row, kNumberColumn), file.GetCell(row, kDescriptionColumn), file.GetCell(row, kValueColumn)});
    m_grid->SetRows(std::move(rows));
    m_rows = PlanRows(m_list.get(), ShownNumbers());
    m_exact.assign(m_grid->GetRowCount(), {});
    for (int row = 1; row < file.GetRowCount(); ++row)
        m_exact[row] = file.GetCell(row, kExactColumn);
    m_loaded = std::get<std::vector<std::wstring>>(std::move(loaded));
    m_fromFile.assign(m_grid->GetRowCount(), true);
    m_fromFile[0] = false;
    m_writing.reset();
    SetProgressRange(IDC_PROGRESS, 0, m_grid->GetRowCount() - 1);
    m_grid->ShowRow(1);
    EnableItems({IDC_PRINT, IDC_PRINT_PARAMETERS}, true);
    const bool online = Support().IsOnlineParameterize();
    EnableItems({IDC_APPLY}, online);
    ShowOutcome(Filled(Text(online ? L"CFGLOADED" : L"CFGLOADEDOFFLINE"), L"%s",
                       {std::filesystem::path(*path).filename().wstring()}));
}

std::variant<std::vector<std::wstring>, std::wstring> CConfigUpDown::ReadLoaded(const widgets::CGridModel& file) const
{
    const int count = file.GetRowCount();
    std::vector<std::optional<std::uint16_t>> numbers(1);
    for (int row = 1; row < count; ++row)
        numbers.push_back(CGlobalSupport::TextToUInt16(file.GetCell(row, kNumberColumn)));
    const std::vector<Row> rows = PlanRows(m_list.get(), numbers);

    std::vector<std::wstring> loaded(count);
    for (int row = 1; row < count; ++row) {
        const Row& plan = rows[row];
        if (plan.listed && !plan.curvePoint && plan.parameter == kCurveSelection && row + kCurveRows >= count)
            return Text(L"CFGCURVEINCOMPLETE");
        const std::wstring& value = file.GetCell(row, kExactColumn);
        if (!plan.listed || !plan.writable || value.empty() || !IsDescribed(plan.parameter))
            continue;
        if (const auto misfit = Misfit(plan.parameter, value))
            return Support().GetParameterTooltip(plan.parameter) + L"\n" + value + L"\n" + *misfit;
        loaded[row] = value;
    }
    return loaded;
}

std::optional<std::wstring> CConfigUpDown::Misfit(ParameterId id, const std::wstring& value) const
{
    const IParameterDescription& description = Support().GetDescription(id);
    if (const auto* number = dynamic_cast<const CNumericParameterDescriptor*>(&description)) {
        const std::optional<double> read = ReadNumber(value);
        if (!read)
            return Text(L"EDMERROR_INVALID_NUMBER_FORMAT");
        const std::optional<double> minimum = ReadNumber(number->GetMinimum());
        const std::optional<double> maximum = ReadNumber(number->GetMaximum());
        if ((minimum && *read < *minimum) || (maximum && *read > *maximum))
            return Filled(Text(L"EDMERROR_ENGINEERING_VALUE_OUT_OF_RANGE"), L"%.10g",
                          {number->GetMinimum(), number->GetMaximum()});
    } else if (const auto* text = dynamic_cast<const CStringParameterDescriptor*>(&description)) {
        // Packed text is judged as it will be stored: in capitals, filled up to whole groups.
        const bool packed = text->IsPackedAscii();
        const std::wstring stored = packed ? ValueRules::PackedText(value) : value;
        const int room = text->GetStringLength();
        if (room != CStringParameterDescriptor::kUnknownLength && std::ssize(stored) > room)
            return Filled(Text(L"EDMERROR_ENGINEERING_VALUE_STRING_LENGTH_EXCEEDED"), L"%d", {std::to_wstring(room)});
        if (packed && !std::ranges::all_of(stored, ValueRules::IsPackedCharacter))
            return Text(L"EDMERROR_INVALID_PACKED_ASCII_STRING");
        if (!packed && !std::ranges::all_of(stored, ValueRules::IsByteCharacter))
            return Text(L"EDMERROR_INVALID_ASCII_STRING");
    } else if (const auto* listed = dynamic_cast<const CListedParameterDescriptor*>(&description)) {
        // A type whose name gives no width leaves the bound to the DTM, which has the last word.
        const std::size_t width = ValueRules::ListedWidth(listed->GetValueTypeName()).value_or(sizeof(std::uint32_t));
        const std::optional<std::uint32_t> read = ValueRules::ReadListed(value, width);
        if (!read)
            return Text(L"ENUMPARAMETER_INVALID_VALUE");
        // Any combination of bits is a value; a choice must be one of the list.
        const auto& choices = listed->GetChoices();
        if (dynamic_cast<const CEnumParameterDescriptor*>(listed) && !choices.empty() &&
            std::ranges::none_of(choices, [&](const EnumChoice& choice) { return choice.value == *read; }))
            return Text(L"ENUMPARAMETER_VALUE_NOT_DEFINED");
    } else if (dynamic_cast<const CDateParameterDescriptor*>(&description) &&
               description.GetValueType() == DescribedValueType::Date) {
        // The DTM would read a date in a looser form too, and store only what it makes of it.
        if (!ValueRules::ReadWrittenDate(value))
            return Text(L"DATEPARAMETER_INVALID_DATE_FORMAT");
    }
    return std::nullopt;
}

// Reports

void CConfigUpDown::PrintConfiguration()
{
    CPageReport(*this, kConfigurationReport).Print([this](widgets::CReport& report) {
        FillValveDataSheet(report, Support());
    });
}

void CConfigUpDown::PrintParameters()
{
    CPageReport(*this, kParameterReport).Print([this](widgets::CReport& report) {
        report.SetTexts({{L"ParamNumLbl", Text(L"GRIDHEAD0")},
                         {L"ParamValueLbl", Text(L"DESCVALTITLE")},
                         {L"ParamDescLbl", Text(L"DESCTITLE")}});
        for (int row = 1; row < m_grid->GetRowCount(); ++row)
            report.AddRow({m_grid->GetCell(row, kNumberColumn), Printable(m_grid->GetCell(row, kValueColumn)),
                           m_grid->GetCell(row, kDescriptionColumn)});
    });
}
