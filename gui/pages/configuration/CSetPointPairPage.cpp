#include "gui/pages/configuration/CSetPointPairPage.h"

#include "gui/pages/configuration/CSetPointPairIds.h"
#include "platform/widgets/CArrowLed.h"
#include "platform/widgets/CImageDisplay.h"
#include "platform/widgets/CLabel.h"

namespace {

// Both values are entered within this range, and the upper one stays this far above the lower one.
constexpr double kLowest = -10;
constexpr double kHighest = 110;
constexpr double kGap = 1.0;
constexpr NumberFormat kUpperFormat{
    .minimum = kLowest + kGap, .maximum = kHighest, .decimals = 1, .step = 0.1, .pageStep = 1};
constexpr NumberFormat kLowerFormat{
    .minimum = kLowest, .maximum = kHighest - kGap, .decimals = 1, .step = 0.1, .pageStep = 1};

constexpr CSetPointPairPage::Pair kCutoff{IDD_CONFIG_CUST_CUTOFF,           L"IDD_CONFIG_CUST_CUTOFF",
                                          Param::PARAMETER_TightShutoffUpr, Param::PARAMETER_TightShutoffLwr,
                                          L"IDC_CEDIT_POSCO_UPPERTIP",      L"IDC_CEDIT_POSCO_LOWERTIP"};
constexpr CSetPointPairPage::Pair kSoftLimits{IDD_CONFIG_CUST_SOFTLIMITS, L"IDD_CONFIG_CUST_SOFTLIMITS",
                                              Param::SLC_Limit_HighF,     Param::SLC_Limit_LowF,
                                              L"IDC_CEDIT_SOFTL_HIGHTIP", L"IDC_CEDIT_SOFTL_LOWTIP"};

constexpr COLORREF kMarkerGreen = RGB(0, 255, 0);
// Those of the traces in the picture.
constexpr COLORREF kPositionColour = RGB(0x2E, 0x9E, 0x5B);
constexpr COLORREF kCommandColour = RGB(0x32, 0x3F, 0x4B);
constexpr COLORREF kTitleBack = RGB(0x00, 0xCC, 0xFF);
constexpr int kBracePoints = 48;

} // namespace

CSetPointPairPage::CSetPointPairPage(CGlobalSupport& support, const Pair& pair)
    : CDevicePage(support, pair.dialogId, pair.titleKey), m_pair(pair)
{
}

void CSetPointPairPage::OnInitDialog()
{
    m_lower.Create(*this, IDC_LOWER_VALUE, IDC_LOWER_SPIN, kLowerFormat);
    m_upper.Create(*this, IDC_UPPER_VALUE, IDC_UPPER_SPIN, kUpperFormat);
    SetItemTip(IDC_LOWER_VALUE, m_pair.lowerTipKey);
    SetItemTip(IDC_UPPER_VALUE, m_pair.upperTipKey);
    m_lower.onChange = [this](double) { KeepApart(m_lower, m_upper, kGap); };
    m_upper.onChange = [this](double) { KeepApart(m_upper, m_lower, -kGap); };
    MapRequest(IDC_APPLY, &CSetPointPairPage::Apply);
    MapRequest(IDC_RETRIEVE, &CSetPointPairPage::Retrieve);
}

// The value just entered stays; the other one moves to the gap beyond it. The entry limits leave room for that.
void CSetPointPairPage::KeepApart(CNumberField& moved, CNumberField& other, double gap)
{
    const double value = moved.Value();
    if (gap > 0 ? other.Value() <= value : other.Value() >= value)
        other.Set(value + gap);
}

void CSetPointPairPage::Open()
{
    Send(ReadList({m_pair.lower, m_pair.upper, kEndOfBatch}), &CSetPointPairPage::ShowValues);
}

void CSetPointPairPage::Retrieve()
{
    Send(ReadList({m_pair.lower, m_pair.upper}), &CSetPointPairPage::ShowValues);
}

void CSetPointPairPage::Apply()
{
    m_lower.PutInto(*this, m_pair.lower);
    m_upper.PutInto(*this, m_pair.upper);
    Send(WriteList({m_pair.lower, m_pair.upper}), &CSetPointPairPage::ShowValues);
}

void CSetPointPairPage::ShowValues()
{
    m_upper.ShowModel(m_pair.upper);
    m_lower.ShowModel(m_pair.lower);
    EnableButtons(true);
}

CConfig_Cust_Cutoff::CConfig_Cust_Cutoff(CGlobalSupport& support) : CSetPointPairPage(support, kCutoff) {}

CConfig_Cust_SoftLimits::CConfig_Cust_SoftLimits(CGlobalSupport& support) : CSetPointPairPage(support, kSoftLimits) {}

void CConfig_Cust_SoftLimits::OnInitDialog()
{
    CSetPointPairPage::OnInitDialog();
    CGlobalSupport::CreateLinkLabel(*this, IDC_ALERTS_LINK, L"IDC_BUTTON_INFO_ALERTSLINK", L"IDC_ILABELXCONFIGPA",
                                    ViewId::TravelAlerts, true);

    CGlobalSupport::AddCaptionLabel(*this, IDC_ILLUSTRATION_TITLE, L"IDC_ILABELILLUSTRATIONSOFTLIMIT", L"", true,
                                    kTitleBack, true);

    CGlobalSupport::CreateImageDisplay(*this, IDC_ILLUSTRATION, L"SoftLimits.bmp");
    CGlobalSupport::CreateColourLabel(*this, IDC_POSITION_LEGEND, L"IDC_STATICPOSNLBL", true, kPositionColour);
    CGlobalSupport::CreateColourLabel(*this, IDC_COMMAND_LEGEND, L"IPLOTCHANCMD", true, kCommandColour);
    auto& brace = CGlobalSupport::CreateLabel(*this, IDC_RANGE_BRACE, L"");
    brace.SetTextStyle({.points = kBracePoints, .face = L"Times New Roman"});
    brace.SetText(L"{");
    CGlobalSupport::CreateLedArrow(*this, IDC_HIGH_MARKER).Point(widgets::Direction::Up, kMarkerGreen);
    CGlobalSupport::CreateLedArrow(*this, IDC_LOW_MARKER).Point(widgets::Direction::Down, kMarkerGreen);
}
