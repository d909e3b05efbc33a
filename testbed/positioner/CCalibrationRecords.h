// Keeps who calibrated what and when: one record for each kind of calibration, chosen by CalDateIndex.
#pragma once

#include "testbed/positioner/CBehaviour.h"

#include <map>
#include <string>

namespace testbed {

/// CalDateTimeOpStr reads and writes the record that CalDateIndex selects; a record never written reads empty. Writing
/// CalAOOperatorInitials records an analog output calibration.
class CCalibrationRecords : public CBehaviour {
public:
    /// Starts with the records of the commissioning.
    explicit CCalibrationRecords(CPositioner& device);

    std::wstring Record(int index) const;

    void OnWrite(ParameterId id) override;
    void BeforeRead(ParameterId id) override;

private:
    /// As the positioner's clock reads: "03/07/2026 14:05:09".
    std::wstring Now() const;

    std::map<int, std::wstring> m_records;
};

} // namespace testbed
