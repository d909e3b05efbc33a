#include "gui/pages/calibration/CCalibrationAnalogOut.h"

#include "gui/pages/calibration/CCalibrationRecord.h"
#include "gui/pages/calibration/CalibrationIds.h"
#include "platform/widgets/CEditBox.h"
#include "platform/widgets/CLabel.h"
#include "platform/widgets/CLinearGauge.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kOutOfService = 1;

constexpr double kLowestCount = 0;
constexpr double kHighestCount = 4095;

// The gauge's pointers, in the order of OutputCard::markers.
enum Marker { k4mA = 1, kZero, kSpan, k20mA };
constexpr int kMarkers = 4;

// The stored counts show no value, and cannot be dragged, until the card's counts have been read.
constexpr widgets::GaugePointer kPointers[kMarkers] = {
    {.position = 400, .colour = Colour::kGreen, .movable = true, .size = 18, .known = false},
    {.position = 450, .colour = Colour::kBlue, .movable = true, .size = 6, .known = false},
    {.position = 2150, .colour = RGB(0, 0, 0), .movable = true, .size = 6, .known = false},
    {.position = 2200, .colour = Colour::kGreen, .movable = true, .size = 18, .known = false},
};

struct Push {
    Marker marker;
    double distance;
};

// Moving an end marker pushes the others ahead of it, each a little further, so that their order is kept.
constexpr Push kPushedBy4mA[] = {{kZero, 10}, {kSpan, 20}, {k20mA, 30}};
constexpr Push kPushedBy20mA[] = {{kSpan, 10}, {kZero, 20}, {k4mA, 30}};

constexpr std::uint8_t kOutputRangeSmall = 0x01; // of CalErrStatus2

constexpr ReportTemplate kReport{L"AnalogOutputCalRept.xml", L"AOReport", L"AOCALREPORTTITLE"};

// Blanks between the tag and the kind of device on the report's device line.
constexpr std::size_t kDeviceLineGap = 11;

} // namespace

CCalibrationAnalogOut::CCalibrationAnalogOut(CGlobalSupport& support, const OutputCard& card)
    : CDevicePage(support, IDD_CALIBRATION_ANALOG_OUT, card.titleKey), m_card(card), m_report(*this, kReport)
{
    OwesEndOf(card.serviceKind);
}

void CCalibrationAnalogOut::OnInitDialog()
{
    // Both cards share the template; only this line tells them apart.
    SetStaticText(IDC_CARD, m_card.nameKey);
    // A box that wraps its text wraps it again for every font: given after the dialog's font, it wraps it once.
    SetStaticText(IDC_INSTRUCTIONS, L"IDC_STATIC_AOINSTRUCTIONS0");
    m_historyLink = &CGlobalSupport::CreateLinkLabel(*this, IDC_HISTORY_LINK, L"IDC_ILABELXHISTLINK",
                                                     L"IDC_ILABELXHISTLINKTIP", ViewId::EventHistory, false);
    m_datesLink = &CGlobalSupport::CreateLinkLabel(*this, IDC_DATES_LINK, L"IDC_ILABELXCONFIGDATES",
                                                   L"IDC_BTN_CFG_SETTINGS", ViewId::HartInformation, false);
    m_count = &CGlobalSupport::CreateEditBox(*this, IDC_DA_COUNT, L"EDT_DA_OUTTIP");

    m_gauge = &CGlobalSupport::CreateLinearGauge(*this, IDC_GAUGE);
    m_gauge->SetRange(kLowestCount, kHighestCount);
    m_gauge->SetKeyStep(1);
    for (const widgets::GaugePointer& pointer : kPointers)
        m_gauge->AddPointer(pointer);
    m_gauge->onPointerMoved = [this](int pointer) { OnMarkerMoved(pointer); };
    m_gauge->onRelease = [this](int) {
        if (m_rawCount && IsOutOfService())
            Request(&CCalibrationAnalogOut::Apply);
    };

    m_service = &CGlobalSupport::CreateColourLabel(*this, IDC_SERVICE, L"", true, Colour::kDarkGreen);
    MapCommand(IDC_INITIALS, EN_KILLFOCUS, [this] {
        std::wstring initials = Item(IDC_INITIALS).Text();
        if (initials.size() < CCalibrationRecord::kInitialsLength)
            initials.resize(CCalibrationRecord::kInitialsLength, L'*');
        Item(IDC_INITIALS).SetText(initials);
    });
    MapClick(IDC_START, [this] {
        EnableButtons(false);
        // The links lead away only once the card's answer has shown whether it is out of service.
        m_historyLink->SetLinkActive(false);
        m_datesLink->SetLinkActive(false);
        Request(&CCalibrationAnalogOut::Start);
    });
    MapClick(IDC_ABORT, [this] {
        EnableButtons(false);
        Request(&CCalibrationAnalogOut::Abort);
    });
    MapClick(IDC_FINISH, [this] {
        EnableButtons(false);
        Request(&CCalibrationAnalogOut::Finish);
    });
    MapRequest(IDC_PRINT, &CCalibrationAnalogOut::PrintReport);
    m_report.CheckTemplate();
}

// Offline the card cannot be calibrated: the steps that begin with Start would point at a button that cannot act.
void CCalibrationAnalogOut::OnActivate()
{
    CDevicePage::OnActivate();
    if (!TalksToDevice())
        SetStaticText(IDC_INSTRUCTIONS, L"CALIBRATION_ONLINE_ONLY");
}

// The report prints the masks and the status as they were read here.
void CCalibrationAnalogOut::Open()
{
    m_gauge->SetInputEnabled(false);
    Post(ReadMaskBlock());
    Post(ReadStartUpStatus());
    Send(ReadList({m_card.OutOfService(), m_card.markers[0], m_card.markers[3], m_card.markers[1], m_card.markers[2],
                   kEndOfBatch}),
         [this] {
             if (m_tookOutOfService && !IsOutOfService())
                 SetTookOutOfService(false);
             ShowService(true);
             Next(&CCalibrationAnalogOut::ReadRecord);
         });
}

void CCalibrationAnalogOut::ReadRecord()
{
    Send(CCalibrationRecord::Read(*this, CCalibrationRecord::kAnalogOutput), [this] {
        const std::wstring record = CCalibrationRecord::Value(*this);
        Item(IDC_LAST_DATE).SetText(CCalibrationRecord::DateOf(record));
        Item(IDC_LAST_BY).SetText(CCalibrationRecord::InitialsOf(record));
        Item(IDC_INITIALS).SetText(CCalibrationRecord::InitialsOf(record));
        Next(&CCalibrationAnalogOut::ReadClock);
    });
}

void CCalibrationAnalogOut::ReadClock()
{
    Send(ReadOne(Param::CurrentDateTimeSec), &CCalibrationAnalogOut::ShowToday);
}

void CCalibrationAnalogOut::ShowToday()
{
    constexpr WORD kCentury = 2000;
    const CGlobalSupport& support = Support();
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(kCentury + support.GetUInt8Value(Param::CurrentDateTimeYr));
    time.wMonth = support.GetUInt8Value(Param::CurrentDateTimeMon);
    time.wDay = support.GetUInt8Value(Param::CurrentDateTimeDay);
    time.wHour = support.GetUInt8Value(Param::CurrentDateTimeHr);
    time.wMinute = support.GetUInt8Value(Param::CurrentDateTimeMin);
    time.wSecond = support.GetUInt8Value(Param::CurrentDateTimeSec);
    Item(IDC_TODAY).SetText(CCalibrationRecord::FormatDate(time));
}

void CCalibrationAnalogOut::Poll()
{
    Send(ReadStartUpStatus(), &CCalibrationAnalogOut::ShowFaults);
}

// A range error of the calibration is explained first; otherwise the card's own electronics faults, whatever the
// other bits of the calibration errors say.
void CCalibrationAnalogOut::ShowFaults()
{
    std::wstring explanation;
    std::wstring resolution;
    const std::uint8_t faults = Support().GetBitEnumValue(Param::ElecErrStatus);
    if (Support().GetBitEnumValue(Param::CalErrStatus2) & kOutputRangeSmall) {
        explanation = Text(L"AO_RANGE_SMALLLONG");
        resolution = Text(L"AUX_RES");
    } else {
        for (std::size_t fault = 0; fault < m_card.faultBits.size(); ++fault) {
            if (faults & m_card.faultBits[fault]) {
                explanation = Text(m_card.faultKeys[fault]);
                resolution = Text(L"AUX_RES");
                break;
            }
        }
    }
    Item(IDC_IMPLICATIONS).SetText(explanation);
    Item(IDC_RESOLUTION).SetText(resolution);
}

bool CCalibrationAnalogOut::IsOutOfService() const
{
    return Support().GetEnumValue(m_card.OutOfService()) == kOutOfService;
}

void CCalibrationAnalogOut::ShowService(bool markers)
{
    const bool outOfService = IsOutOfService();
    m_gauge->SetInputEnabled(outOfService);
    m_service->SetText(Text(outOfService ? L"CAPTIONOUTOFSERVICE" : L"CAPTIONINSERVICE"));
    m_service->SetTextColour(outOfService ? Colour::kRed : Colour::kDarkGreen);
    if (markers) {
        for (int marker = 0; marker < kMarkers; ++marker)
            m_gauge->SetPosition(marker + 1, Support().GetUInt16Value(m_card.markers[marker]));
    }
    EnableButtons(true);
}

void CCalibrationAnalogOut::EnableButtons(bool enable)
{
    const bool ready = enable && IsSynchronised();
    const bool outOfService = IsOutOfService();
    EnableItems({IDC_START, IDC_PRINT}, ready && !outOfService);
    EnableItems({IDC_ABORT, IDC_FINISH}, ready && outOfService);
    if (enable) {
        m_historyLink->SetLinkActive(ready && !outOfService);
        m_datesLink->SetLinkActive(ready && !outOfService);
    }
}

void CCalibrationAnalogOut::OnMarkerMoved(int pointer)
{
    const double minimum = m_gauge->GetMinimum();
    const double maximum = m_gauge->GetMaximum();
    const auto position = [this](int marker) { return m_gauge->GetPosition(marker); };
    double moved = position(pointer);
    if (pointer == k4mA || pointer == k20mA) {
        moved = std::clamp(moved, minimum, maximum);
        m_gauge->SetPosition(pointer, moved);
        for (const auto& [marker, distance] : pointer == k4mA ? std::span(kPushedBy4mA) : std::span(kPushedBy20mA)) {
            if (pointer == k4mA && position(marker) <= moved)
                m_gauge->SetPosition(marker, std::min(moved + distance, maximum));
            if (pointer == k20mA && position(marker) >= moved)
                m_gauge->SetPosition(marker, std::max(moved - distance, minimum));
        }
    } else if (pointer == kZero || pointer == kSpan) {
        moved = std::clamp(moved, position(k4mA), std::max(position(k4mA), position(k20mA)));
        m_gauge->SetPosition(pointer, moved);
    } else {
        return;
    }
    m_rawCount = static_cast<int>(moved);
    m_count->SetText(std::to_wstring(*m_rawCount));
}

// Until the answer says otherwise the card may be out of service: leaving the page or a release then puts it back.
void CCalibrationAnalogOut::Start()
{
    const DeviceRequest start = PutAndWrite({{m_card.OutOfService(), std::to_wstring(kOutOfService)}});
    SetTookOutOfService(true);
    Send(start, [this] {
        SetTookOutOfService(IsOutOfService());
        ShowService(false);
    });
}

void CCalibrationAnalogOut::SetTookOutOfService(bool took)
{
    m_tookOutOfService = took;
    Support().SendModeCommand(m_card.serviceKind, took);
}

// The count comes from a marker, so it lies on the gauge's scale.
void CCalibrationAnalogOut::Apply()
{
    if (!m_rawCount)
        return;
    const DeviceRequest apply = PutAndWrite({{m_card.rawCount, std::to_wstring(*m_rawCount)}});
    m_gauge->SetInputEnabled(false);
    Send(apply, [this] { m_gauge->SetInputEnabled(IsOutOfService()); });
}

void CCalibrationAnalogOut::Abort()
{
    Send(PutBack({m_card.serviceKind}), [this] {
        SetTookOutOfService(false);
        ShowService(true);
    });
}

void CCalibrationAnalogOut::Finish()
{
    const auto count = [this](int marker) {
        return ParameterValue{m_card.markers[marker],
                              std::to_wstring(static_cast<int>(std::trunc(m_gauge->GetPosition(marker + 1))))};
    };
    // The counts first, so that the card goes back in service with them.
    std::vector<ParameterValue> values{count(0), count(3), count(1), count(2)};
    std::ranges::copy(CRestoringWrites::NormalValues({m_card.serviceKind}), std::back_inserter(values));
    Send(PutAndWrite(values), [this] {
        SetTookOutOfService(false);
        ShowService(false);
        m_rawCount.reset();
        m_count->SetText({});
        Next(&CCalibrationAnalogOut::WriteInitials);
    });
}

std::wstring CCalibrationAnalogOut::Initials() const
{
    const std::wstring initials = Item(IDC_INITIALS).Text().substr(0, CCalibrationRecord::kInitialsLength);
    return initials.empty() ? L"***" : initials;
}

// The positioner keeps the record of the calibration itself, with the initials and its own clock.
void CCalibrationAnalogOut::WriteInitials()
{
    Send(WriteValues({{Param::CalAOOperatorInitials, Initials()}}), Then(&CCalibrationAnalogOut::ReadRecord));
}

// A card that this page put back on leaving, but that the positioner has not taken, is again this page's: the read of
// the card shows whether it is still out of service, and with it Abort and Finish.
void CCalibrationAnalogOut::OnEndTakenBack()
{
    m_tookOutOfService = true;
}

// A card that this page took out of service must not stay so unattended; its mode stays on until the card is back.
void CCalibrationAnalogOut::OnLeave()
{
    if (std::exchange(m_tookOutOfService, false))
        Support().Restores().Hand({m_card.serviceKind});
}

// Whether the card went back in service nobody has heard, so the page shows it out of service, with Abort.
void CCalibrationAnalogOut::OnRetryDeclined()
{
    if (!m_tookOutOfService || !IsSynchronised())
        return;
    static_cast<void>(Support().SetEngineeringValue(m_card.OutOfService(), std::to_wstring(kOutOfService)));
    ShowService(false);
}

void CCalibrationAnalogOut::PrintReport()
{
    m_report.Print([this](widgets::CReport& report) { FillReportDetail(report); });
    ReadStatusSoon();
    EnableButtons(true);
}

void CCalibrationAnalogOut::FillReportDetail(widgets::CReport& report) const
{
    const CGlobalSupport& support = Support();
    report.SetTexts({
        {L"DeviceLine", m_report.DeviceLine() + std::wstring(kDeviceLineGap, L' ') + Text(L"DEVTYPE")},
        {L"CalResultsLbl", Text(L"StrokeCalResultsLbl")},
        {L"CmdCalByLbl", Item(IDC_LAST_BY_LABEL).Text()},
        {L"CmdCalBy", Item(IDC_LAST_BY).Text()},
        {L"LastCalDateLbl", Item(IDC_LAST_DATE_LABEL).Text()},
        {L"LastCalDate", Item(IDC_LAST_DATE).Text()},
        {L"Cmd4mALbl", Text(L"ADAT4MA")},
        {L"Cmd4mAValue", support.GetNumericText(m_card.markers[0])},
        {L"Cmd20mALbl", Text(L"ADAT20MA")},
        {L"Cmd20mAValue", support.GetNumericText(m_card.markers[3])},
        {L"Cmd0Lbl", Text(L"ADAT0")},
        {L"Cmd0Value", support.GetNumericText(m_card.markers[1])},
        {L"Cmd100Lbl", Text(L"ADAT100")},
        {L"Cmd100Value", support.GetNumericText(m_card.markers[2])},
        {L"CmdCalFlagsLbl", Text(L"IDC_GB_ANAOUTCALFLAGS")},
    });
    FillReportFlags(report, support, m_card.reportFlags);
}
