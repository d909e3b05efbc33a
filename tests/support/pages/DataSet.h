// Changes the frame's data set, which a download then writes to the positioner.
#pragma once

#include "tests/support/pages/CPageDriver.h"

namespace test {

/// Sets the value in the data set and applies it there, as the user's edit of the offline configuration would.
void SetInTheDataSet(CPageDriver& driver, ParameterId id, const std::wstring& value);

} // namespace test
