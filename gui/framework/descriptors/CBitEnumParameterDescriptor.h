// A set of flags; its choices are the bits.
#pragma once

#include "gui/framework/descriptors/CListedParameterDescriptor.h"

class CBitEnumParameterDescriptor : public CListedParameterDescriptor {
public:
    using CListedParameterDescriptor::CListedParameterDescriptor;

protected:
    void Read(const xml::Element& controlData) override;
};
