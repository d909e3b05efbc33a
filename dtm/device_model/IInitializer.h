// Fills one part of the device model with its fixed content, once, and is then thrown away.
#pragma once

class IInitializer {
public:
    virtual ~IInitializer() = default;

    virtual void Initialize() = 0;
};
