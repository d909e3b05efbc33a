// The pages for the data of the actuator, the valve body and the valve trim.
#pragma once

#include "gui/pages/common/CNumberField.h"
#include "gui/pages/configuration/CInformationPage.h"

class CConfig_Info_Actuator : public CInformationPage {
public:
    explicit CConfig_Info_Actuator(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void Open() override;
    void Apply();
    void ShowValues();
    /// A listed model brings its effective area; "other" lets the user type it.
    void OnModelChosen() override;

    CNumberField m_area;
};

class CConfig_Info_Body : public CInformationPage {
public:
    explicit CConfig_Info_Body(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void Open() override;
    void ReadBody();
    void Apply();
    void ShowValues();
    /// Only positioners of HART 6 and later have the long tag.
    bool HasLongTag() const;

    std::wstring m_shownTag;
    std::wstring m_shownLongTag;
    std::wstring m_shownSerialNumber;
};

class CConfig_Info_Trim : public CInformationPage {
public:
    explicit CConfig_Info_Trim(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void Open() override;
    void Retrieve();
    void Apply();
    void ShowValues();
    /// The stroke and its unit, as the model has them.
    void ShowStroke();
    void ShowStrokeUnits(std::uint32_t unit, bool fromDevice);

    CNumberField m_strokeLength;
    CNumberField m_stemDiameter;
};
