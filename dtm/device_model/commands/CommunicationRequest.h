// One piece of work for the communication service.
#pragma once

#include "common/ParameterId.h"

#include <string>

struct CommunicationRequest {
    enum class Kind { Read = 0, Write = 1, Command = 2 };

    Kind kind = Kind::Read;
    ParameterId parameter{}; ///< for Read and Write
    std::wstring text{};     ///< for Command: the XML form of a command identifier
};
