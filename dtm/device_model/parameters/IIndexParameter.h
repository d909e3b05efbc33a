// A parameter whose value selects a position of an index array.
#pragma once

#include <cstdint>

class CValueWrapper;

class IIndexParameter {
public:
    virtual ~IIndexParameter() = default;

    virtual std::uint32_t GetIndex() const = 0;
    // Throws std::range_error for an index that does not fit.
    virtual void SetIndex(std::uint32_t index) = 0;
    virtual CValueWrapper& GetValueWrapper() const = 0;
};
