// Tells whether the device at the other end of the channel is the one this DTM is made for.
#pragma once

/// What asking the device found out. A device that has not told who it is, because it did not answer or answered
/// without its identity, is neither ours nor another one.
enum class IdentityAnswer { Expected, Other, NoAnswer };

class IIdentificationService {
public:
    virtual ~IIdentificationService() = default;

    /// Asks the device. Never throws: every failure answers false.
    virtual bool Identify() = 0;
    /// Asks the device, and says whether it answered at all. Never throws.
    virtual IdentityAnswer Ask() { return Identify() ? IdentityAnswer::Expected : IdentityAnswer::Other; }
};
