#include "gui/pages/configuration/CConfig_Cust_Char_Intro.h"

#include "gui/pages/configuration/CConfig_Cust_Char_IntroIds.h"
#include "gui/pages/configuration/CurvePlot.h"
#include "platform/widgets/CLabel.h"
#include "platform/widgets/plot/CPlot.h"

#include <array>

namespace {

constexpr std::uint8_t kLinearBit = 0x08; ///< of DipSwSaved and DipSwInstant: the curve of CharacterizationCurveSelect
                                          ///< applies while it is clear

// The list's entries: the linear characteristic, then the choices of CharacterizationCurveSelect by their codes.
constexpr std::uint32_t kLinearEntry = 0;
constexpr std::uint32_t kCustomEntry = 7;
constexpr std::uint32_t EntryOf(std::uint8_t curve)
{
    return curve + 1u;
}

// The outputs of the fixed curves at the inputs 0, 5, ... 100 %, by list entry; the custom curve lies in the device.
using Outputs = std::array<double, curve_plot::kPoints>;
constexpr Outputs kFixedCurves[] = {
    {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 100},
    {0,    6.5,  11.6, 16.2, 20.5, 24.6, 28.5, 32.4, 36.2, 40.0, 43.8,
     47.6, 51.5, 55.5, 59.5, 63.8, 68.2, 73.0, 78.4, 85.0, 100},
    {0, 1.0, 2.0, 3.0, 4.4, 5.8, 7.4, 9.3, 11.2, 13.5, 16.1, 19.1, 22.4, 26.2, 30.6, 35.7, 41.7, 48.9, 57.7, 69.2, 100},
    {0,    13.0, 20.0, 26.25, 32.1, 37.5, 42.6, 47.4, 51.8, 56.0, 60.0,
     63.6, 67.2, 70.6, 73.9,  77.2, 81.3, 84.0, 87.8, 92.1, 100},
    {0,    4.0,  6.0,  7.8,  9.3,  11.5, 14.0, 16.5, 19.3, 22.5, 26.0,
     30.0, 34.7, 39.6, 45.1, 51.3, 57.8, 64.8, 72.5, 81.3, 100},
    {0,    25.0, 35.0, 44.0, 50.2, 55.5, 60.2, 64.3, 68.0, 71.5, 74.7,
     77.7, 80.5, 83.2, 85.9, 88.4, 90.8, 93.2, 95.5, 97.8, 100},
    {0,    8.0,  14.0, 17.0, 21.0, 24.0, 27.5, 31.5, 35.5, 39.5, 43.9,
     48.1, 52.8, 57.4, 62.4, 67.5, 72.9, 78.6, 84.7, 91.2, 100},
};
static_assert(std::size(kFixedCurves) == kCustomEntry);

constexpr double kInputStep = 5;

} // namespace

CConfig_Cust_Char_Intro::CConfig_Cust_Char_Intro(CGlobalSupport& support)
    : CDevicePage(support, IDD_CHARACTERIZATION, L"CHARCONFIGGROUP")
{
}

void CConfig_Cust_Char_Intro::OnInitDialog()
{
    CGlobalSupport::AddCaptionLabel(*this, IDC_WARNING_BANNER, L"IDC_IPANELWARNING", L"", true, Colour::kRed, false);
    CGlobalSupport::AddCaptionLabel(*this, IDC_NOTE_BANNER, L"IDC_ILABELXNOTE", L"", true, Colour::kBlue, false);

    std::vector<CGlobalSupport::Choice> entries = {{kLinearEntry, Text(L"IDC_STATICLINEAR")}};
    for (const CGlobalSupport::Choice& curve : Support().GetChoices(Param::CharacterizationCurveSelect))
        entries.push_back({EntryOf(static_cast<std::uint8_t>(curve.value)), curve.caption});
    m_curves.Create(*this, IDC_CURVE_LIST, L"IDC_CHAR_SETTINGTIP");
    m_curves.Fill(std::move(entries));
    MapCommand(IDC_CURVE_LIST, CBN_SELCHANGE, [this] { Request(&CConfig_Cust_Char_Intro::ShowCurve); });

    CGlobalSupport::CreateLabelColoured(*this, IDC_CUSTOMIZE, L"IDC_BUTTON_CUSTOMIZE", L"IDC_BUTTON_CUSTOMIZETIP",
                                        ViewId::CustomCharacterization);
    SetItemTip(IDC_PROGRESS, L"IDC_PROGRESSCHARTIP");
    m_plot = &curve_plot::Create(*this, IDC_CURVE_PLOT, false);

    MapClick(IDC_APPLY, [this] { AskToApply(); });
    MapRequest(IDC_RETRIEVE, &CConfig_Cust_Char_Intro::Open);
    EnableButtons(false);
}

// Without a device there is nothing to wait for, and a fixed curve can always be drawn.
void CConfig_Cust_Char_Intro::EnableButtons(bool enable)
{
    CDevicePage::EnableButtons(enable);
    m_curves.Enable(enable || !TalksToDevice());
}

bool CConfig_Cust_Char_Intro::KeepsEntryOffline(int id) const
{
    return id == IDC_CURVE_LIST;
}

void CConfig_Cust_Char_Intro::Open()
{
    Send(ReadList({Param::CharacterizationCurveSelect, Param::DipSwInstant, Param::DipSwSaved, kEndOfBatch}), [this] {
        ShowSelection();
        Next(&CConfig_Cust_Char_Intro::ShowCurve);
    });
}

void CConfig_Cust_Char_Intro::AskToApply()
{
    // The positioner moves the valve to the new characteristic at once.
    EnableButtons(false);
    Ask(
        Text(L"STATUSMAYCLOSE") + L"\n" + Text(L"CONTINUE"), [this] { Request(&CConfig_Cust_Char_Intro::Apply); },
        [this] { EnableButtons(true); });
}

void CConfig_Cust_Char_Intro::Apply()
{
    if (m_curves.IsTouched()) {
        const std::uint32_t entry = m_curves.Value().value();
        const std::uint8_t switches = Support().GetBitEnumValue(Param::DipSwSaved);
        if (entry == kLinearEntry) {
            Put(Param::DipSwSaved, switches | kLinearBit);
            Put(Param::CharacterizationCurveSelect, 0);
        } else {
            Put(Param::DipSwSaved, switches & ~kLinearBit);
            Put(Param::CharacterizationCurveSelect, entry - 1);
        }
    }
    Send(WriteList({Param::DipSwSaved, Param::CharacterizationCurveSelect}), [this] {
        ShowSelection();
        Next(&CConfig_Cust_Char_Intro::ShowCurve);
    });
}

void CConfig_Cust_Char_Intro::ShowSelection()
{
    const std::uint8_t instant = Support().GetBitEnumValue(Param::DipSwInstant);
    const std::uint8_t saved = Support().GetBitEnumValue(Param::DipSwSaved);
    Item(IDC_SWITCH_DIFFERS).Send(BM_SETCHECK, ((instant ^ saved) & kLinearBit) ? BST_CHECKED : BST_UNCHECKED);
    Item(IDC_SWITCH_DIFFERS).Enable(true);
    // A code that is none of the choices selects nothing.
    m_curves.Show((saved & kLinearBit) ? kLinearEntry
                                       : EntryOf(Support().GetEnumValue(Param::CharacterizationCurveSelect)));
    EnableButtons(true);
}

void CConfig_Cust_Char_Intro::ShowCurve()
{
    m_plot->ClearData();
    const std::optional<std::uint32_t> entry = m_curves.Value();
    if (!entry)
        return;
    if (*entry == kCustomEntry) {
        SetProgressRange(IDC_PROGRESS, 0, 2);
        SetProgressPos(IDC_PROGRESS, 0);
        Send(ReadOne(Param::CurveCstX_00), [this] {
            SetProgressPos(IDC_PROGRESS, 1);
            Next(&CConfig_Cust_Char_Intro::ReadCustomOutputs);
        });
        return;
    }
    widgets::CPointSeries points;
    for (int i = 0; i < curve_plot::kPoints; ++i)
        points.Append({kInputStep * i, kFixedCurves[*entry][i]});
    curve_plot::Show(*m_plot, points);
    SetProgressRange(IDC_PROGRESS, 0, 1);
    SetProgressPos(IDC_PROGRESS, 1);
}

void CConfig_Cust_Char_Intro::ReadCustomOutputs()
{
    Send(ReadOne(Param::CurveCstY_0), &CConfig_Cust_Char_Intro::ShowCustomCurve);
}

void CConfig_Cust_Char_Intro::ShowCustomCurve()
{
    widgets::CPointSeries points;
    for (int i = 0; i < curve_plot::kPoints; ++i)
        points.Append(
            {Support().GetDoubleValue(Param::CurveCstX_00 + i), Support().GetDoubleValue(Param::CurveCstY_0 + i)});
    curve_plot::Show(*m_plot, points);
    SetProgressPos(IDC_PROGRESS, 2);
    EnableButtons(true);
}
