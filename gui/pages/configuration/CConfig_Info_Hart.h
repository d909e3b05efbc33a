// The page for the positioner's HART message, descriptor and date, with its hours, temperatures and revisions.
#pragma once

#include "gui/pages/common/CDevicePage.h"

class CConfig_Info_Hart : public CDevicePage {
public:
    explicit CConfig_Info_Hart(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void OnActivate() override;

    void Open() override;
    void ReadMessage();
    void ReadDescriptorAndDate();
    void ReadServiceData();
    void ReadRevisions();
    void Apply();

    void ShowMessage();
    void ShowDescriptorAndDate();
    void ShowServiceData();
    void ShowRevisions();
    void ShowDate(const std::wstring& date);
    void SynchroniseDate();

    std::wstring m_shownMessage;
    std::wstring m_shownDescriptor;
    std::wstring m_shownDate;
};
