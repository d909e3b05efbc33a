// The page for the temperature and area units and the date format that the positioner shows.
#pragma once

#include "gui/pages/common/CChoiceField.h"

class CConfig_Cust_Units : public CDevicePage {
public:
    explicit CConfig_Cust_Units(CGlobalSupport& support);

private:
    void OnInitDialog() override;

    void Open() override;
    void Retrieve();
    void Apply();
    void ShowUnits();
    void ChooseSystem();

    CChoiceField m_temperature;
    CChoiceField m_area;
    CChoiceField m_dateFormat;
};
