// The environment of methods that exchange HART commands.
#pragma once

#include "dtm/device_model/services/methods/CMethodEnvironment.h"

class IHARTCommunication;

class CHARTMethodEnvironment : public CMethodEnvironment {
public:
    using CMethodEnvironment::CMethodEnvironment;

    /// Throws when the communication is missing or speaks another protocol.
    IHARTCommunication& GetHARTCommunication() const;
};
