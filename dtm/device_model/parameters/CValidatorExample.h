// The smallest complete validator, as a pattern for real ones.
#pragma once

#include "dtm/device_model/parameters/CValidatorBase.h"

class CValidatorExample final : public CValidatorBase {
public:
    using CValidatorBase::CValidatorBase;

    bool Validate(CPrimitiveParameter&, std::wstring&) override { return true; }
    bool OnInvalid(CPrimitiveParameter&) override { return false; }
};
