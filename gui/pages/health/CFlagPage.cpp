#include "gui/pages/health/CFlagPage.h"

CFlagPage::CFlagPage(CGlobalSupport& support, int dialogId, const wchar_t* titleKey, std::span<const Flag> flags)
    : CDevicePage(support, dialogId, titleKey), m_flags(flags)
{
}

void CFlagPage::OnInitDialog()
{
    m_rows.Create(*this, m_flags);
    MapRequest(IDC_APPLY, &CFlagPage::ApplyMasks);
    MapRequest(IDC_RETRIEVE, &CFlagPage::ReadMasks);
}

void CFlagPage::Open()
{
    Send(FirstRead(), [this] {
        OnFirstRead();
        Next(&CFlagPage::ReadMasks);
    });
}

void CFlagPage::ReadMasks()
{
    Send(ReadMaskBlock(), &CFlagPage::ShowMasks);
}

// Only the boxes that the user has changed change their bits; every other bit goes back as it was read.
void CFlagPage::ApplyMasks()
{
    m_rows.PutMasks(*this);
    Send(WriteMaskBlock(), &CFlagPage::ShowMasks);
}

void CFlagPage::ShowMasks()
{
    m_rows.ShowMasks();
    EnableButtons(true);
}

void CFlagPage::ReadFlags(Step then)
{
    Send(ReadStartUpStatus(), [this, then] {
        m_rows.ShowStatus();
        then(*this);
    });
}
