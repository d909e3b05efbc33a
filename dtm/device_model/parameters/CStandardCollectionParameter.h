// A group of parameters that belong together.
#pragma once

#include "dtm/device_model/parameters/CStructuredParameter.h"

// The group holds identifiers and texts, not the members themselves, which stay in the memory.
class CStandardCollectionParameter final : public CStructuredParameter {
public:
    CStandardCollectionParameter(std::wstring name, IVirtualMemory& memory, ParameterId id);

    void AddMember(std::uint32_t position, ParameterId id, std::wstring firstText, std::wstring secondText);
    // The group occupies no bytes; the sizes of its members are not added up.
    std::size_t GetRawSize() const override { return 0; }
    const std::uint8_t* GetValuePointerAt(std::uint32_t position) const;
};
