// The two status bytes with which a device answers a HART command.
#pragma once

#include <cstdint>

struct HartResponseStatus {
    enum class Kind : int { CommunicationStatus = 0, CommandResponse = 1 };

    /// In the first status byte this bit says that the request reached the device garbled.
    static constexpr std::uint8_t kCommunicationErrorBit = 0x80;

    HartResponseStatus() = default;
    HartResponseStatus(std::uint8_t fieldDeviceStatus, std::uint8_t firstByte)
        : deviceStatus(fieldDeviceStatus),
          kind(firstByte & kCommunicationErrorBit ? Kind::CommunicationStatus : Kind::CommandResponse),
          value(firstByte)
    {
    }

    std::uint8_t deviceStatus = 0;
    Kind kind = Kind::CommandResponse;
    std::uint8_t value = 0; ///< the response code, or the communication status
};
