// Fills a memory with the standard parameters.
#pragma once

#include "dtm/catalogues/CParameterInitializerBase.h"
#include "dtm/catalogues/ParameterCatalogue.h"

class CParameterInitializer : public CParameterInitializerBase {
public:
    using CParameterInitializerBase::CParameterInitializerBase;

    void Initialize() override { CreateParameters(ParameterCatalogue::StandardRows()); }
};
