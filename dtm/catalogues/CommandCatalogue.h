// The table of the positioner's fixed HART commands; reading it needs no device model.
#pragma once

#include "dtm/catalogues/CommandRow.h"

namespace CommandCatalogue {

/// In ascending order of number. The list commands 200 and 201 are put together at run time and are not here.
std::span<const CommandRow> Rows();

/// Null for a number that has no row.
const CommandRow* Find(unsigned number);

} // namespace CommandCatalogue
