// An enumeration with its choices and the one that is selected.
#pragma once

#include "gui/framework/descriptors/CListedParameterDescriptor.h"

class CEnumParameterDescriptor : public CListedParameterDescriptor {
public:
    using CListedParameterDescriptor::CListedParameterDescriptor;

    /// The caption; empty when the selected index names no choice.
    std::wstring GetSelectedChoice() const;
    /// The position of the first choice with the present value, or 0. Throws for a value that is no byte.
    int FindChoiceIndex() const;

protected:
    void Read(const xml::Element& controlData) override;

private:
    int m_selectedIndex = -1;
};
