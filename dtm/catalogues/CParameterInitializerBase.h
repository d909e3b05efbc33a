// The base of the initializers that fill a parameter memory from catalogue rows.
#pragma once

#include "dtm/catalogues/ParameterRow.h"
#include "dtm/device_model/IInitializer.h"

class IVirtualMemory;

class CParameterInitializerBase : public IInitializer {
public:
    // The memory is borrowed, and owns what is created in it.
    explicit CParameterInitializerBase(IVirtualMemory& memory) : m_memory(memory) {}

protected:
    // A row's unit parameter must have been created before it.
    void CreateParameters(std::span<const ParameterRow> rows);

private:
    IVirtualMemory& m_memory;
};
