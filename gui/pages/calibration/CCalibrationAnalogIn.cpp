#include "gui/pages/calibration/CCalibrationAnalogIn.h"

#include "common/OwedWriteKind.h"
#include "gui/pages/calibration/CCalibrationRecord.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "gui/pages/common/ReportFlag.h"
#include "platform/widgets/CLabel.h"

#include <algorithm>
#include <cwctype>

namespace {

// Values of CmdConfig: out of service, then with the zero or the span to be taken.
constexpr int kOutOfService = 0x01;
constexpr int kTakeZero = kOutOfService | 0x04;
constexpr int kTakeSpan = kOutOfService | 0x08;

struct CommandError {
    std::uint8_t bit; ///< of CalErrStatus2
    AlarmCode explanation;
};

// The first that is set is explained.
constexpr CommandError kErrors[] = {
    {0x02, AlarmCode::CommandRangeSmall},
    {0x04, AlarmCode::CommandBelowRange},
    {0x08, AlarmCode::CommandAboveRange},
};

constexpr ReportTemplate kReport{L"AnaInputCalRept.xml", L"CmdInCalRept", L"AICALREPORTTITLE"};

constexpr ReportFlag kReportFlags[] = {
    {L"CmdLessLbl", L"IDC_CHECKMGTAILESS", L"CmdLessActive", L"CmdLessMask", Param::CalErrStatus2, 0x04},
    {L"CmdGrtLbl", L"IDC_CHECKMGTAIGREAT", L"CmdGrtActive", L"CmdGrtMask", Param::CalErrStatus2, 0x08},
    {L"CmdSmallLbl", L"IDC_CHECKMGTAISMALL", L"CmdSmallActive", L"CmdSmallMask", Param::CalErrStatus2, 0x02},
};

std::wstring Trimmed(const std::wstring& text)
{
    const auto first = std::ranges::find_if_not(text, [](wchar_t c) { return std::iswspace(c); });
    const auto last = std::find_if_not(text.rbegin(), text.rend(), [](wchar_t c) { return std::iswspace(c); }).base();
    return first < last ? std::wstring(first, last) : std::wstring();
}

} // namespace

CCalibrationAnalogIn::CCalibrationAnalogIn(CGlobalSupport& support)
    : CDevicePage(support, IDD_CALIBRATION_ANALOG_IN, L"AI_IDD_CALIBRATION_ANALOG_IN"), m_report(*this, kReport)
{
    OwesEndOf(OwedWriteKind::Id::CommandInput);
}

void CCalibrationAnalogIn::OnInitDialog()
{
    m_instructions = &CGlobalSupport::CreateLabel(*this, IDC_INSTRUCTIONS, L"IDC_ILABELINSTRUCTIONS");
    m_instructions->SetTextStyle({.bold = true});
    m_instructions->SetAlignment(widgets::Alignment::Centre);
    MapCommand(IDC_INITIALS, EN_KILLFOCUS, [this] { Item(IDC_INITIALS).SetText(Initials()); });
    MapClick(IDC_START, [this] {
        EnableButtons(false);
        Request(&CCalibrationAnalogIn::Start);
    });
    MapClick(IDC_ACCEPT, [this] {
        m_acceptOffered = false;
        EnableButtons(false);
        Request(&CCalibrationAnalogIn::Accept);
    });
    MapClick(IDC_ABORT, [this] {
        Item(IDC_ABORT).Enable(false);
        Request(&CCalibrationAnalogIn::Abort);
    });
    MapRequest(IDC_PRINT, &CCalibrationAnalogIn::PrintReport);
    m_report.CheckTemplate();
}

// Offline nothing can be calibrated: the instruction to click Start would point at a button that cannot act.
void CCalibrationAnalogIn::OnActivate()
{
    CDevicePage::OnActivate();
    if (!TalksToDevice())
        Instruct(Text(L"CALIBRATION_ONLINE_ONLY"));
}

// The report prints the flags and the counts as they were last read.
void CCalibrationAnalogIn::Open()
{
    Send(ReadStartUpStatus(), Then(&CCalibrationAnalogIn::ReadMasks));
}

void CCalibrationAnalogIn::ReadMasks()
{
    Send(ReadMaskBlock(), Then(&CCalibrationAnalogIn::ReadRecord));
}

void CCalibrationAnalogIn::ReadRecord()
{
    Send(CCalibrationRecord::Read(*this, CCalibrationRecord::kAnalogInput), &CCalibrationAnalogIn::ShowRecord);
}

void CCalibrationAnalogIn::ShowRecord()
{
    const std::wstring record = CCalibrationRecord::Value(*this);
    Item(IDC_LAST_DATE).SetText(CCalibrationRecord::DateOf(record));
    Item(IDC_LAST_BY).SetText(CCalibrationRecord::InitialsOf(record));
    Item(IDC_INITIALS).SetText(CCalibrationRecord::InitialsOf(record));
    Next(&CCalibrationAnalogIn::ReadValues);
}

void CCalibrationAnalogIn::ReadValues()
{
    Send(ReadList({Param::CmdAdc12Cnt4mA, Param::CmdAdc12Cnt0Pct, Param::CmdAdc12Cnt100Pct, kEndOfBatch}),
         [this] { EnableButtons(true); });
}

void CCalibrationAnalogIn::EnableButtons(bool enable)
{
    const bool ready = enable && IsSynchronised();
    EnableItems({IDC_START, IDC_PRINT}, ready && !m_running);
    Item(IDC_ACCEPT).Enable(ready && m_running && m_acceptOffered);
    Item(IDC_ABORT).Enable(m_running);
}

void CCalibrationAnalogIn::Poll()
{
    Send(ReadList({Param::PARAMETER_Loop_Current, Param::CmdAdc12}), &CCalibrationAnalogIn::ShowMonitor);
}

void CCalibrationAnalogIn::ShowMonitor()
{
    Item(IDC_COUNT).SetText(std::to_wstring(Support().GetUInt16Value(Param::CmdAdc12)));
    ShowNumber(IDC_LOOP_CURRENT, Support().GetDoubleValue(Param::PARAMETER_Loop_Current), 1);
}

void CCalibrationAnalogIn::Instruct(const std::wstring& text)
{
    m_instructions->SetText(text);
}

std::wstring CCalibrationAnalogIn::Initials() const
{
    const std::wstring initials = Trimmed(Item(IDC_INITIALS).Text()).substr(0, CCalibrationRecord::kInitialsLength);
    return initials.empty() ? L"***" : initials;
}

// The mode is on before the input goes out of service: when the answer is lost, the positioner may be out of service
// all the same, and a release must still put it back.
void CCalibrationAnalogIn::Start()
{
    const DeviceRequest start = Write(kOutOfService);
    m_startSent = true;
    Support().SendModeCommand(OwedWriteKind::Id::CommandInput, true);
    Send(start, [this] {
        m_startSent = false;
        HidePanes(true);
        m_running = true;
        m_error = false;
        m_phase = Phase::Zero;
        m_acceptOffered = true;
        Item(IDC_IMPLICATIONS).SetText({});
        Item(IDC_RESOLUTION).SetText({});
        Instruct(Text(L"IDC_ILABEL0HELP"));
        EnableButtons(true);
    });
}

DeviceRequest CCalibrationAnalogIn::Write(int config)
{
    return PutAndWrite({{Param::CmdConfig, std::to_wstring(config)}});
}

void CCalibrationAnalogIn::Accept()
{
    switch (m_phase) {
    case Phase::Zero: return Take(kTakeZero, Phase::Span);
    case Phase::Span: return Take(kTakeSpan, Phase::Finish);
    case Phase::Finish: return Finish();
    }
}

void CCalibrationAnalogIn::Take(int config, Phase next)
{
    Send(Write(config), [this, next] {
        m_phase = next;
        Instruct(next == Phase::Span ? Text(L"IDC_ILABEL100HELP")
                                     : Text(L"IDC_ILABEL_ADJUST") + L"\n\n" + Text(L"CLICKACCEPT"));
        Next([this] {
            Send(ReadStartUpStatus(), [this] {
                ShowErrors();
                m_acceptOffered = true;
                EnableButtons(true);
            });
        });
    });
}

// The range tests are the positioner's own; it reports them in CalErrStatus2.
void CCalibrationAnalogIn::ShowErrors()
{
    const std::uint8_t errors = Support().GetBitEnumValue(Param::CalErrStatus2);
    const auto found =
        std::ranges::find_if(kErrors, [errors](const CommandError& error) { return errors & error.bit; });
    m_error = found != std::end(kErrors);
    ReadStatusSoon();
    if (!m_error) {
        Item(IDC_IMPLICATIONS).SetText({});
        Item(IDC_RESOLUTION).SetText({});
        return;
    }
    Support().ShowAlarmText(found->explanation, Item(IDC_IMPLICATIONS));
    Support().ShowAlarmResolution(found->explanation, Item(IDC_RESOLUTION));
}

// The flags are read afresh, so that the verdict is the positioner's of this moment.
void CCalibrationAnalogIn::Finish()
{
    Send(ReadStartUpStatus(), [this] {
        ShowErrors();
        Next(&CCalibrationAnalogIn::EndRun);
    });
}

void CCalibrationAnalogIn::EndRun()
{
    Send(PutBack({OwedWriteKind::Id::CommandInput}), [this] {
        if (m_error) {
            Leave(L"CALERRMSG");
            return Next(&CCalibrationAnalogIn::ReadValues);
        }
        Next(&CCalibrationAnalogIn::WriteRecord);
    });
}

void CCalibrationAnalogIn::WriteRecord()
{
    const std::wstring record = CCalibrationRecord::Stamp(Initials());
    Send(CCalibrationRecord::Write(*this, CCalibrationRecord::kAnalogInput, record), [this] {
        Leave(L"SUCCESSCAL");
        Next(&CCalibrationAnalogIn::ReadRecord);
    });
}

void CCalibrationAnalogIn::Abort()
{
    Send(PutBack({OwedWriteKind::Id::CommandInput}), [this] {
        Leave(L"AICALABORT");
        Next(&CCalibrationAnalogIn::ReadValues);
    });
}

/// The positioner follows its command again.
void CCalibrationAnalogIn::Leave(const wchar_t* resultKey)
{
    Support().SendModeCommand(OwedWriteKind::Id::CommandInput, false);
    HidePanes(false);
    m_running = m_startSent = false;
    m_acceptOffered = false;
    Instruct(Text(resultKey));
    EnableButtons(false);
}

// Whether the start reached the positioner before communication failed is unknown, so the input is always put back
// in service.
void CCalibrationAnalogIn::OnRetry()
{
    Request(&CCalibrationAnalogIn::Abort);
}

// Whether the positioner has left command calibration nobody has heard: the page says that it may not have, and
// offers Abort.
void CCalibrationAnalogIn::OnRetryDeclined()
{
    if (m_running || m_startSent)
        OfferOnlyAbort();
}

// The positioner did not take what the page wrote as it was left, which aborted the run.
void CCalibrationAnalogIn::OnEndTakenBack()
{
    OfferOnlyAbort();
}

void CCalibrationAnalogIn::OfferOnlyAbort()
{
    m_running = true;
    m_startSent = m_acceptOffered = false;
    Instruct(Text(L"CMDCAL_END_OWED"));
    EnableButtons(false);
}

void CCalibrationAnalogIn::OnLeave()
{
    if (!m_running && !m_startSent)
        return;
    m_running = m_startSent = false;
    m_acceptOffered = false;
    Instruct(Text(L"AICALABORT"));
    Support().Restores().Hand({OwedWriteKind::Id::CommandInput});
}

void CCalibrationAnalogIn::PrintReport()
{
    m_report.Print([this](widgets::CReport& report) { FillReportDetail(report); });
    ReadStatusSoon();
    EnableButtons(true);
}

void CCalibrationAnalogIn::FillReportDetail(widgets::CReport& report) const
{
    const CGlobalSupport& support = Support();
    report.SetTexts({
        {L"CalInfoLbl", Text(L"StrokeCalInfoLbl")},
        {L"CmdCalStateLbl", Text(L"IDC_STATICCALSTATE")},
        {L"CmdCalState", m_instructions->Text()},
        {L"CalResultsLbl", Text(L"StrokeCalResultsLbl")},
        {L"CmdCalByLbl", Item(IDC_LAST_BY_LABEL).Text()},
        {L"CmdCalBy", Item(IDC_LAST_BY).Text()},
        {L"LastCalDateLbl", Item(IDC_LAST_DATE_LABEL).Text()},
        {L"LastCalDate", Item(IDC_LAST_DATE).Text()},
        {L"Cmd4mALbl", Text(L"ADAT4MA")},
        {L"Cmd4mAValue", support.GetNumericText(Param::CmdAdc12Cnt4mA)},
        {L"Cmd0Lbl", Text(L"ADAT0")},
        {L"Cmd0Value", support.GetNumericText(Param::CmdAdc12Cnt0Pct)},
        {L"Cmd100Lbl", Text(L"ADAT100")},
        {L"Cmd100Value", support.GetNumericText(Param::CmdAdc12Cnt100Pct)},
        {L"CmdADRangeLbl", Text(L"StrkCalADRangeLbl")},
        {L"CmdADRangeValue", support.GetNumericText(Param::CmdAdc12CntRange)},
        {L"CmdCalFlagsLbl", Text(L"IDC_GB_ANAINCALFLAGS")},
        {L"CmdCalFlgActiveLbl", Text(L"IDC_LBLACTIVE2")},
        {L"CmdCalFlgMaskLbl", Text(L"IDC_LBLMASKED2")},
    });
    FillReportFlags(report, support, kReportFlags);
}
