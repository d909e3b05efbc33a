#include "gui/pages/alarms/CMaskedFlagPage.h"

CMaskedFlagPage::CMaskedFlagPage(CGlobalSupport& support, int dialogId, const wchar_t* titleKey,
                                 std::span<const Flag> flags, const ReportTemplate& report)
    : CDevicePage(support, dialogId, titleKey), m_flags(flags), m_reported(support), m_report(*this, report)
{
}

void CMaskedFlagPage::OnInitDialog()
{
    m_rows.Create(*this, m_flags);
    MapRequest(IDC_APPLY, &CMaskedFlagPage::Apply);
    MapRequest(IDC_RETRIEVE, &CMaskedFlagPage::ReadMasks);
    MapClick(IDC_PRINT, [this] {
        if (!MayOpenDialogs())
            return;
        EnableButtons(false);
        Request([this] { PreparePrint(); });
    });
    m_report.CheckTemplate();
}

void CMaskedFlagPage::OnActivate()
{
    CDevicePage::OnActivate();
    m_rows.ShowUnread();
    m_reported.Forget();
    EnableButtons(false);
}

void CMaskedFlagPage::EnableButtons(bool enable)
{
    EnableItems({IDC_APPLY, IDC_RETRIEVE, IDC_PRINT}, enable);
}

void CMaskedFlagPage::Open()
{
    Send(ReadEndOfBatchParameter(), Then(&CMaskedFlagPage::ReadMasks));
}

void CMaskedFlagPage::Poll()
{
    PostBesideStatus();
    Send(ReadStartUpStatus(), &CMaskedFlagPage::ShowFlags);
}

void CMaskedFlagPage::ReadMasks()
{
    Send(ReadMaskBlock(), &CMaskedFlagPage::ShowMasks);
}

void CMaskedFlagPage::Apply()
{
    m_rows.PutMasks(*this);
    Send(WriteMaskBlock(), &CMaskedFlagPage::ShowMasks);
}

void CMaskedFlagPage::ShowFlags()
{
    m_rows.ShowStatus();
    m_reported.TakeStatus(m_flags);
}

void CMaskedFlagPage::ShowMasks()
{
    m_rows.ShowMasks();
    m_reported.TakeMasks(m_flags);
    EnableButtons(true);
}

void CMaskedFlagPage::PrintReport()
{
    m_report.Print([this](widgets::CReport& report) { FillReportDetail(report); });
    EnableButtons(true);
}
