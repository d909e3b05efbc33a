// Hands out the device model's item of the stored data set.
#pragma once

class IPersistence;

class IDMPersistence {
public:
    virtual ~IDMPersistence() = default;

    virtual IPersistence* GetPersistence() = 0;
};
