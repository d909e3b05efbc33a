// Two stored ramp tests side by side: their settings, their curves over time and against the command, and the
// differences between them.
#pragma once

#include "gui/pages/diagnostics/CComparePage.h"

class CRampCompare : public CComparePage {
public:
    explicit CRampCompare(CGlobalSupport& support);

private:
    void FillReport(widgets::CReport& report) override;
    std::vector<std::wstring> PictureFiles() const override;
};
