// The base of a device method that talks to a HART device.
#pragma once

#include "dtm/device_model/services/methods/CHARTBuiltInLibrary.h"
#include "dtm/device_model/services/methods/CMethodBase.h"

class CHARTMethodBase : public CMethodBase {
public:
    CHARTMethodBase(CMethodEnvironment& environment, MethodId id, const std::wstring& label, std::wstring help)
        : CMethodBase(environment, id, label, std::move(help)), m_library(label, environment)
    {
    }

protected:
    CHARTBuiltInLibrary& GetLibrary() override { return m_library; }

private:
    CHARTBuiltInLibrary m_library;
};
