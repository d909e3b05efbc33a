// A page of the positioner's status flags with their masks: it reads the masks, shows the status on its idle ticks,
// writes the masks that the user changed, and prints what the positioner last reported.
#pragma once

#include "gui/pages/alarms/CReportedFlags.h"
#include "gui/pages/common/CPageReport.h"

#include <span>

class CMaskedFlagPage : public CDevicePage {
public:
    CMaskedFlagPage(CGlobalSupport& support, int dialogId, const wchar_t* titleKey, std::span<const Flag> flags,
                    const ReportTemplate& report);

    void OnActivate() override;

protected:
    /// An override calls this first.
    void OnInitDialog() override;

    /// What a print needs to read first; it ends with PrintReport.
    virtual void PreparePrint() { PrintReport(); }
    /// Posts what the page reads beside each status.
    virtual void PostBesideStatus() {}
    virtual void FillReportDetail(widgets::CReport& report) const = 0;

    void PrintReport();
    const CReportedFlags& Reported() const { return m_reported; }

private:
    void EnableButtons(bool enable) override;
    void Open() override;
    void Poll() override;

    void ReadMasks();
    void Apply();
    void ShowFlags();
    void ShowMasks();

    std::span<const Flag> m_flags;
    CFlagRows m_rows;
    CReportedFlags m_reported;
    CPageReport m_report;
};
