// A parameter as the communication sees it: bytes in the memory's order, numbers least significant byte first.
#pragma once

#include "dtm/device_model/parameters/CBinaryBuffer.h"

class ITransmittable {
public:
    virtual ~ITransmittable() = default;

    // Takes the first GetRawSize bytes; throws std::invalid_argument when there are fewer.
    virtual void SetRawValue(ByteSpan bytes) = 0;
    virtual std::size_t GetRawSize() const = 0;
    // A copy of the live value, taken under the lock.
    virtual std::vector<std::uint8_t> GetRawData() const = 0;
};
