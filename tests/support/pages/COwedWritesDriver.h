// Works the pressure control page while the DTM owes the positioner writes, and counts what reached the positioner.
#pragma once

#include "common/OwedWrite.h"
#include "tests/support/pages/CPageDriver.h"

#include <vector>

namespace test {

/// A window is open on the pressure control page, which reads what it shows and polls nothing.
class COwedWritesDriver : public CPageDriver {
protected:
    COwedWritesDriver();

    /// The connections that the DTM made on the channel.
    std::size_t Connections() { return Channel().ConnectDocuments().size(); }
    /// The exchanges of the command, answered or not.
    std::size_t Commands(unsigned command);
    /// The lists that wrote the variable.
    std::size_t WritesOf(ParameterId variable);
    /// What the DTM keeps owed, as it tells it.
    std::vector<OwedWrite> Kept();
    /// The positioner out of normal service, as the page left it.
    void TakeOutOfService(const OwedWrite& write);
};

} // namespace test
