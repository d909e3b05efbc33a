// Two stored step tests side by side: their settings, their curves and the differences between them.
#pragma once

#include "gui/pages/diagnostics/CComparePage.h"

class CStepCompare : public CComparePage {
public:
    explicit CStepCompare(CGlobalSupport& support);

private:
    void FillReport(widgets::CReport& report) override;
    std::vector<std::wstring> PictureFiles() const override;
};
