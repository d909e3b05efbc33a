// The page that chooses the characteristic between the input signal and the valve position, and draws it.
#pragma once

#include "gui/pages/common/CChoiceField.h"

namespace widgets {
class CPlot;
}

class CConfig_Cust_Char_Intro : public CDevicePage {
public:
    explicit CConfig_Cust_Char_Intro(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void EnableButtons(bool enable) override;
    bool KeepsEntryOffline(int id) const override;

    void Open() override;
    void AskToApply();
    void Apply();
    void ShowSelection();
    void ShowCurve();
    void ReadCustomOutputs();
    void ShowCustomCurve();

    CChoiceField m_curves;
    widgets::CPlot* m_plot = nullptr;
};
