#include "gui/pages/calibration/CCalibrationTriple.h"

#include "common/CConversions.h"
#include "common/OwedWriteKind.h"
#include "gui/pages/calibration/CCalibrationRecord.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "gui/pages/common/ReportFlag.h"
#include "platform/widgets/CAnalogDisplay.h"
#include "platform/widgets/CLabel.h"

#include <cstdlib>

namespace {

// Values of CalibrationState; at rest, as the positioner is owed it when a run is left.
const int kIdle =
    CConversions::to_int(OwedWriteKind::Of(OwedWriteKind::Id::StrokeCalibration).NormalOf(Param::CalibrationState));
constexpr int kStartStroke = 1;
constexpr int kFirstPhase = 21;
constexpr int kLastPhase = 53;
constexpr int kError = 81;
constexpr int kAborted = 82;

constexpr std::size_t kInitialsNeeded = 3;

constexpr ReportTemplate kReport{L"ActStrokeFricCalRept.xml", L"SensCalRept", L"EDT_ALM_CAL1",
                                 L"ActStrkFricCalTitleLbl"};

constexpr ReportFlag kReportFlags[] = {
    {L"PositionRangeSmallLbl", L"IDC_CHECKMGTPOSSMALL", L"PsnRangeSmActive", L"PsnRangeSmMask", Param::CalErrStatus1,
     0x01},
    {L"PositionLessThanLbl", L"IDC_CHECKADCPOSLESS", L"PosLessRangeActive", L"PosLessRangeMask", Param::CalErrStatus1,
     0x02},
    {L"PositionGrtrThanLbl", L"IDC_CHECKPOSGREAT", L"PosGrtrRangeActive", L"PosGrtrRangeMask", Param::CalErrStatus1,
     0x04},
    {L"NoMoTimOutLbl", L"IDC_CHECKMGTNOMOTO", L"NoMoTimOutActive", L"NoMoTimOutMask", Param::CalErrStatus1, 0x08},
    {L"SetTimOutLbl", L"IDC_CHECKMGTSETTO", L"SetTimOutActive", L"SetTimOutMask", Param::CalErrStatus1, 0x10},
    {L"ILOTimOutLbl", L"IDC_CHECKMGTILOTO", L"ILOTimOutActive", L"ILOTimOutMask", Param::CalErrStatus1, 0x20},
    {L"StrCalReqLbl", L"M58PRESSCALLREQ", L"StrCalReqActive", L"StrCalReqMask", Param::StartUpStatus, 0x04},
};

} // namespace

CCalibrationTriple::CCalibrationTriple(CGlobalSupport& support)
    : CDevicePage(support, IDD_CALIBRATION_TRIPLE, L"IDD_CALIBRATION_TRIPLE"), m_report(*this, kReport)
{
    OwesEndOf(OwedWriteKind::Id::StrokeCalibration);
}

void CCalibrationTriple::OnInitDialog()
{
    m_historyLink = &CGlobalSupport::CreateLabelColoured(*this, IDC_HISTORY_LINK, L"IDC_ILABELXHISTLINK",
                                                         L"IDC_ILABELXHISTLINKTIP", ViewId::EventHistory);
    m_errorLink = &CGlobalSupport::CreateLabelColoured(*this, IDC_ERROR_LINK, L"IDC_ILABELXERRLINK",
                                                       L"IDC_ILABELXERRLINKTIP", ViewId::CalibrationErrors);
    m_errorLink->onClick = [this] {
        m_errorLink->SetLinkActive(true);
        ShowView(ViewId::CalibrationErrors);
    };
    m_position = &CGlobalSupport::CreateAnalogDisplay(*this, IDC_POSITION);
    m_count = &CGlobalSupport::CreateAnalogDisplay(*this, IDC_COUNT);
    m_count->SetDecimals(0);
    SetProgressRange(IDC_PROGRESS, kFirstPhase, kLastPhase);
    // What a calibration records when nobody types initials; without a device none runs.
    if (TalksToDevice())
        Item(IDC_INITIALS).SetText(L"***");
    // The initials are judged before the question, and again on its Yes: the user may have changed them meanwhile.
    MapClick(IDC_START, [this] {
        if (!HasInitials())
            return Confirm(Text(L"ENTERINITIALS"));
        Ask(Text(L"CAUSEMOVEMENT") + L"\n\n" + Text(L"USEABORT") + L"\n\n" + Text(L"CONTINUE"),
            [this] { OnStartConfirmed(); });
    });
    MapClick(IDC_ABORT, [this] {
        Item(IDC_ABORT).Enable(false);
        Request(&CCalibrationTriple::Reset);
    });
    MapRequest(IDC_PRINT, &CCalibrationTriple::ReadForReport);
    m_report.CheckTemplate();
}

void CCalibrationTriple::OnActivate()
{
    m_running = false;
    m_failed = false;
    m_startSent = false;
    m_stopOwed = false;
    CDevicePage::OnActivate();
}

void CCalibrationTriple::Open()
{
    Send(ReadList({Param::PsnAdc16Cnt0Pct, Param::PsnAdc16Cnt100Pct, Param::PARAMETER_IL_OffsetF, kEndOfBatch}),
         Then(&CCalibrationTriple::ReadRecord));
}

void CCalibrationTriple::ReadRecord()
{
    Send(CCalibrationRecord::Read(*this, CCalibrationRecord::kStroke), &CCalibrationTriple::ShowRecord);
}

void CCalibrationTriple::ShowRecord()
{
    const std::wstring record = CCalibrationRecord::Value(*this);
    Item(IDC_LAST_DATE).SetText(CCalibrationRecord::DateOf(record));
    Item(IDC_LAST_BY).SetText(CCalibrationRecord::InitialsOf(record));
    EnableButtons(true);
}

// Between two answers the buttons show what the user may do next.
void CCalibrationTriple::EnableButtons(bool enable)
{
    const bool idle = !m_running && !m_failed && !m_stopOwed;
    Item(IDC_START).Enable(enable && IsSynchronised() && idle);
    Item(IDC_PRINT).Enable(enable && IsSynchronised() && !m_running && !m_stopOwed && Support().state.calibrationDone);
    Item(IDC_ABORT).Enable(!idle);
    Item(IDC_INITIALS).Enable(idle);
}

void CCalibrationTriple::Poll()
{
    Send(ReadList({Param::CalibrationState, Param::PsnAdc12, Param::position_percent_range}),
         &CCalibrationTriple::ShowProgress);
}

void CCalibrationTriple::ShowProgress()
{
    m_position->SetValue(Support().GetDoubleValue(Param::position_percent_range));
    m_count->SetValue(Support().GetUInt16Value(Param::PsnAdc12));
    if (m_running)
        Follow();
}

bool CCalibrationTriple::HasInitials() const
{
    return Item(IDC_INITIALS).Text().size() >= kInitialsNeeded;
}

void CCalibrationTriple::OnStartConfirmed()
{
    if (!HasInitials())
        return Confirm(Text(L"ENTERINITIALS"));
    Item(IDC_START).Enable(false);
    Request(&CCalibrationTriple::Start);
}

// The mode is on before the start goes out: when its answer is lost, the positioner may be calibrating all the same,
// and a release must still end that.
void CCalibrationTriple::Start()
{
    // A stop that is still owed from an earlier run is this run's to give now.
    static_cast<void>(Support().Restores().TakeBack(Param::CalibrationState));
    const DeviceRequest start = PutAndWrite({{Param::CalibrationState, std::to_wstring(kStartStroke)}});
    m_startSent = true;
    Support().SendModeCommand(OwedWriteKind::Id::StrokeCalibration, true);
    Send(start, &CCalibrationTriple::OnStarted);
}

void CCalibrationTriple::OnStarted()
{
    m_startSent = false;
    ShowState();
    // A positioner that is back at rest at once has not taken the start.
    if (Support().GetEnumValue(Param::CalibrationState) == kIdle) {
        EndCalibrationMode();
        return EnableButtons(true);
    }
    HidePanes(true);
    m_running = true;
    ShowLinks(false);
    EnableButtons(true);
}

void CCalibrationTriple::ShowState()
{
    Item(IDC_STATE).SetText(Support().GetEnumText(Param::CalibrationState));
}

void CCalibrationTriple::Follow()
{
    ShowState();
    const int state = Support().GetEnumValue(Param::CalibrationState);
    SetProgressPos(IDC_PROGRESS, state);
    if (state != kIdle && state != kError && state != kAborted)
        return;
    m_endState = state;
    m_running = false;
    Support().state.calibrationDone = true;
    EndCalibrationMode();
    HidePanes(false);
    Next(&CCalibrationTriple::ReadOutcome);
}

void CCalibrationTriple::EndCalibrationMode()
{
    Support().SendModeCommand(OwedWriteKind::Id::StrokeCalibration, false);
}

void CCalibrationTriple::ReadOutcome()
{
    Send(ReadStartUpStatus(), &CCalibrationTriple::JudgeOutcome);
}

// A run that the positioner gave up, or one that ended in its error state, has failed whatever the error bytes say.
void CCalibrationTriple::JudgeOutcome()
{
    if (m_endState == kAborted) {
        ShowLinks(true);
        return EnableButtons(true);
    }
    const bool clean =
        Support().GetBitEnumValue(Param::CalErrStatus1) == 0 && Support().GetBitEnumValue(Param::CalErrStatus2) == 0;
    if (m_endState == kIdle && clean) {
        SetStaticText(IDC_STATE, L"SUCCESSCAL");
        return Next(&CCalibrationTriple::WriteRecord);
    }
    SetStaticText(IDC_STATE, L"CALERRMSG");
    m_failed = true;
    m_errorLink->SetLinkActive(true);
    m_errorLink->SetTextColour(Colour::kRed);
    EnableButtons(true);
}

void CCalibrationTriple::WriteRecord()
{
    const std::wstring record = CCalibrationRecord::Stamp(Item(IDC_INITIALS).Text());
    Send(CCalibrationRecord::Write(*this, CCalibrationRecord::kStroke, record), [this] {
        ShowLinks(true);
        Reopen();
    });
}

void CCalibrationTriple::Reset()
{
    Send(PutBack({OwedWriteKind::Id::StrokeCalibration}), &CCalibrationTriple::OnReset);
}

void CCalibrationTriple::OnReset()
{
    ShowState();
    EndCalibrationMode();
    HidePanes(false);
    m_running = false;
    m_failed = false;
    m_startSent = false;
    m_stopOwed = false;
    ShowLinks(true);
    EnableButtons(true);
    // The report would show a run that is no more; a new visit offers it again.
    Item(IDC_PRINT).Enable(false);
    // Left a moment longer, the bar shows where the run was stopped.
    Next([this] { SetProgressPos(IDC_PROGRESS, kFirstPhase); });
}

void CCalibrationTriple::ShowLinks(bool active)
{
    m_historyLink->SetLinkActive(active);
    m_errorLink->SetLinkActive(active);
}

// Whether the start reached the positioner before communication failed is unknown, so the state is always set back.
void CCalibrationTriple::OnRetry()
{
    Request(&CCalibrationTriple::Reset);
}

// The positioner did not take the stop that the page sent as it was left: the run may go on, or have ended by itself.
// The page does not follow it, since nobody watched it; it says so, and only Abort, which sends the stop, goes on.
void CCalibrationTriple::OnEndTakenBack()
{
    m_stopOwed = true;
    SetStaticText(IDC_STATE, L"STROKECAL_STOP_OWED");
    SetProgressPos(IDC_PROGRESS, kFirstPhase);
    EnableButtons(false);
}

// Nobody would follow a run that went on, nor one whose start is still on its way.
void CCalibrationTriple::OnLeave()
{
    if (!m_running && !m_startSent && !m_stopOwed)
        return;
    m_running = m_startSent = m_stopOwed = false;
    Item(IDC_STATE).SetText({});
    SetProgressPos(IDC_PROGRESS, kFirstPhase);
    // The mode stays on until the positioner has taken the stop: a refused or lost one is sent again on a retry, or
    // the user is told that the run may go on.
    Support().Restores().Hand({OwedWriteKind::Id::StrokeCalibration});
}

void CCalibrationTriple::ReadForReport()
{
    Send(ReadStartUpStatus(), [this] { Next([this] { Send(ReadMaskBlock(), &CCalibrationTriple::PrintReport); }); });
}

void CCalibrationTriple::PrintReport()
{
    m_report.Print([this](widgets::CReport& report) { FillReportDetail(report); });
    EnableButtons(true);
}

void CCalibrationTriple::FillReportDetail(widgets::CReport& report) const
{
    const CGlobalSupport& support = Support();
    const std::uint16_t low = support.GetUInt16Value(Param::PsnAdc16Cnt0Pct);
    const std::uint16_t high = support.GetUInt16Value(Param::PsnAdc16Cnt100Pct);
    report.SetTexts({
        {L"StrokeCalResultsLbl", Text(L"StrokeCalResultsLbl")},
        {L"StrkCalStateLbl", Text(L"M58CalibrationState")},
        {L"StrkCalState", Item(IDC_STATE).Text()},
        {L"StrkCalPosnLbl", Item(IDC_HISTORY_HEADING).Text()},
        {L"NewCalByLbl", Item(IDC_LAST_BY_LABEL).Text()},
        {L"NewCalBy", Item(IDC_LAST_BY).Text()},
        {L"LastCalDateLbl", Item(IDC_LAST_DATE_LABEL).Text()},
        {L"LastCalDate", Item(IDC_LAST_DATE).Text()},
        {L"StrkCalILOLbl", Text(L"StrkCalILOLbl")},
        {L"StrkCalILO", support.GetNumericText(Param::PARAMETER_IL_OffsetF)},
        {L"StrkLowADLbl", Text(L"StrkLowADLbl")},
        {L"StrkCalLoADVal", std::to_wstring(low)},
        {L"StrkHiADLbl", Text(L"StrkHiADLbl")},
        {L"StrkCalHiADVal", std::to_wstring(high)},
        {L"StrkCalADRangeLbl", Text(L"StrkCalADRangeLbl")},
        {L"StrkCalADRange", std::to_wstring(std::abs(high - low))},
        {L"StrCalFlgLbl", Text(L"IDC_GB_STRCALFLAGS")},
        {L"StrCalFlgActiveLbl", Text(L"IDC_LBLACTIVE2")},
        {L"StrCalFlgMaskLbl", Text(L"IDC_LBLMASKED2")},
    });
    FillReportFlags(report, support, kReportFlags);
}
