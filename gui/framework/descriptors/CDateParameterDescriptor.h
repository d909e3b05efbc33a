// A date, whose value reads as in "2026-03-07", or a time.
#pragma once

#include "gui/framework/descriptors/CParameterDescriptor.h"

class CDateParameterDescriptor : public CParameterDescriptor {
public:
    using CParameterDescriptor::CParameterDescriptor;
};
