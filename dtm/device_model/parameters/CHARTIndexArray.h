// A table of parameters, one of which an index parameter selects.
#pragma once

#include "dtm/device_model/parameters/CStructuredParameter.h"
#include "dtm/device_model/parameters/IIndexParameter.h"

class CHARTIndexArray final : public CStructuredParameter {
public:
    CHARTIndexArray(std::wstring name, IVirtualMemory& memory, ParameterId id);

    // The first element with a raw size sets the element size.
    void AddElement(std::uint32_t position, ParameterId id, std::wstring firstText, std::wstring secondText);
    void SetElementSize(std::size_t size) { m_elementSize = size; }
    std::size_t GetRawSize() const override { return m_elementSize; }

    const std::uint8_t* GetValuePointer() const override;
    const std::uint8_t* GetValuePointerAt(const IIndexParameter& index) const;

private:
    std::size_t m_elementSize = 0;
};
