// Fills a memory with all parameters of the positioner: the standard ones, then its own.
#pragma once

#include "dtm/catalogues/CParameterInitializer.h"

class CParameterInitializerCustom final : public CParameterInitializer {
public:
    using CParameterInitializer::CParameterInitializer;

    void Initialize() override
    {
        CParameterInitializer::Initialize();
        CreateParameters(ParameterCatalogue::DeviceSpecificRows());
    }
};
