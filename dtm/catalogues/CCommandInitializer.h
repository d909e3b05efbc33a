// Puts the catalogue's HART commands into the command store and the command selector.
#pragma once

#include "dtm/device_model/IInitializer.h"

class CCommandAssembler;
class CCommandSelector;

class CCommandInitializer : public IInitializer {
public:
    CCommandInitializer(CCommandAssembler& assembler, CCommandSelector& selector)
        : m_assembler(assembler), m_selector(selector)
    {
    }

    void Initialize() override;

private:
    CCommandAssembler& m_assembler;
    CCommandSelector& m_selector;
};
