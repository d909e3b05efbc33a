// Creates the kind of bus information that a bus category calls for.
#pragma once

#include "dtm/documents/CBusInformation.h"

// Null for a category that is not known. Case does not matter.
std::unique_ptr<CBusInformation> CreateBusInformation(const std::wstring& busCategory);
