// The technician's page of the positioner's internal failures: whether each is reported, and whether it is masked.
#pragma once

#include "gui/pages/common/CFlagRows.h"

class CTechnicianDetails : public CDevicePage {
public:
    explicit CTechnicianDetails(CGlobalSupport& support);

private:
    void OnInitDialog() override;
    void Open() override;
    void Poll() override;

    void OnSynchronised();
    void ReadMasks();
    void WriteMasks();
    void ShowMasks();
    void EnableExplanations(bool enable) const;

    CFlagRows m_flags;
};
