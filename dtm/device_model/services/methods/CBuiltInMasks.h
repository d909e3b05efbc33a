// Says which status bits of an answer make a method give up, and which make it repeat the exchange.
#pragma once

#include <cstdint>

/// A method changes its masks as it likes; they keep their values from one run to the next.
struct CBuiltInMasks {
    struct Pair {
        static constexpr std::uint8_t kAll = 0xFF;

        std::uint8_t abort = 0;
        std::uint8_t retry = 0;

        void AbortOnAll() { abort = kAll; }
        void RetryOnAll() { retry = kAll; }
        void SetBoth(std::uint8_t bits) { abort = retry = bits; }
        void Ignore() { SetBoth(0); }
    };

    /// How often an exchange may be repeated.
    static constexpr unsigned kRetryLimit = 3;

    Pair responseCode{0x50, 0x00};
    Pair deviceStatus{0x80, 0x00};
    Pair communicationStatus{0xFF, 0xFF}; ///< the abort mask is tested first
    Pair moreStatus{0x80, 0x00};          ///< on the device status that comes with the additional status

    // Methods may set these, but no built-in consults them.
    Pair moreStatusResponseCode{0x50, 0x00};
    Pair moreStatusCommunicationStatus{0x00, 0xFF};
    Pair noDevice{0xFF, 0x00};
    Pair moreStatusNoDevice{0xFF, 0x00};
    Pair communicationError{0x00, 0x00};
    Pair moreStatusCommunicationError{0xFF, 0x00};
    Pair moreStatusData{0x00, 0x00};
};
