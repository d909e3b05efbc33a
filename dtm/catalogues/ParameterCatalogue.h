// The tables that define the positioner's parameters; reading them needs no device model.
#pragma once

#include "dtm/catalogues/ParameterRow.h"

namespace ParameterCatalogue {

// In the order of creation: a memory holds the standard parameters, then the device-specific ones.
std::span<const ParameterRow> StandardRows();
std::span<const ParameterRow> DeviceSpecificRows();

// The row of either table, or null.
inline const ParameterRow* Find(ParameterId id)
{
    for (const auto table : {StandardRows(), DeviceSpecificRows()})
        for (const ParameterRow& row : table)
            if (row.id == id)
                return &row;
    return nullptr;
}

} // namespace ParameterCatalogue
