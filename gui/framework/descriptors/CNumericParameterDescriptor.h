// A number with its limits, which are kept as the DTM writes them.
#pragma once

#include "gui/framework/descriptors/CParameterDescriptor.h"

class CNumericParameterDescriptor : public CParameterDescriptor {
public:
    using CParameterDescriptor::CParameterDescriptor;

    const std::wstring& GetMinimum() const { return m_minimum; }
    const std::wstring& GetMaximum() const { return m_maximum; }

protected:
    void Read(const xml::Element& controlData) override;

private:
    std::wstring m_minimum;
    std::wstring m_maximum;
};
