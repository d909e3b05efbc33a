// Tells whether the device at the other end of the channel is the one this DTM is made for.
#pragma once

class IIdentificationService {
public:
    virtual ~IIdentificationService() = default;

    /// Asks the device. Never throws: every failure answers false.
    virtual bool Identify() = 0;
};
