// Adds to the built-in functions those that exchange HART commands and explain the device's status to the user.
#pragma once

#include "dtm/device_model/commands/CommandIdentifier.h"
#include "dtm/device_model/services/methods/CBuiltInLibrary.h"

#include <array>
#include <functional>

class IHARTCommunication;

/// Every exchange starts by identifying the device and is repeated as the method's masks demand. Whatever goes wrong
/// leaves as a CBuiltInAbortException.
class CHARTBuiltInLibrary : public CBuiltInLibrary {
public:
    /// The first status byte twice, then the device status.
    using StatusBytes = std::array<std::uint8_t, 3>;
    using MoreStatusBytes = std::array<std::uint8_t, 25>;

    using CBuiltInLibrary::CBuiltInLibrary;

    /// Follows up on "more status available" only for a caller that takes the status.
    void Send(const CommandIdentifier& command, StatusBytes* status);
    void SendCommand(const CommandIdentifier& command);
    /// Either buffer may be null. Data beyond the buffer are dropped, and a shorter answer is filled with zeros.
    void GetMoreStatus(StatusBytes* status, MoreStatusBytes* data);

    void DisplayResponseStatus(unsigned commandNumber, unsigned responseCode);
    /// Lists the meanings that a bit enumeration gives to the set bits of the status.
    void DisplayXmtrStatus(ParameterId variable, unsigned status);

private:
    enum class Next { Done, Repeat };
    using Attempt = std::function<Next(IHARTCommunication&)>;

    void Exchange(const Attempt& attempt);
    Next TryOnce(const Attempt& attempt);
    Next ReadMoreStatus(IHARTCommunication& hart, StatusBytes* status, MoreStatusBytes* data);
    std::wstring DescribeResponseCode(unsigned commandNumber, unsigned responseCode) const;
};
