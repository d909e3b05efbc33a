// A page for an upper and a lower set point in percent, of which the upper one always stays above the lower one.
#pragma once

#include "gui/pages/common/CNumberField.h"

class CSetPointPairPage : public CDevicePage {
public:
    struct Pair {
        int dialogId;
        const wchar_t* titleKey;
        ParameterId upper;
        ParameterId lower;
        const wchar_t* upperTipKey;
        const wchar_t* lowerTipKey;
    };

    CSetPointPairPage(CGlobalSupport& support, const Pair& pair);

protected:
    void OnInitDialog() override;

private:
    void Open() override;
    void Retrieve();
    void Apply();
    void ShowValues();
    void KeepApart(CNumberField& moved, CNumberField& other, double gap);

    const Pair& m_pair;
    CNumberField m_upper;
    CNumberField m_lower;
};

/// When the command reaches the upper value the valve opens fully; when it falls to the lower one, it closes tight.
class CConfig_Cust_Cutoff : public CSetPointPairPage {
public:
    explicit CConfig_Cust_Cutoff(CGlobalSupport& support);
};

/// The travel stays between the two limits, whatever the command; with an illustration and a link to the travel alerts.
class CConfig_Cust_SoftLimits : public CSetPointPairPage {
public:
    explicit CConfig_Cust_SoftLimits(CGlobalSupport& support);

private:
    void OnInitDialog() override;
};
