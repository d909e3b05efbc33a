// A communication service that reaches its device through numbered commands.
#pragma once

class CCommandAssembler;
class CCommandSelector;

class ICommandBasedCommunication {
public:
    virtual ~ICommandBasedCommunication() = default;

    virtual CCommandAssembler& GetAssembler() = 0;
    virtual CCommandSelector& GetSelector() = 0;
};
