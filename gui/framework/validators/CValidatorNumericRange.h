// Accepts the whole numbers of a range, and with a step above zero only its multiples.
#pragma once

#include "gui/framework/validators/CValidatorBase.h"

class CValidatorNumericRange : public CValidatorBase {
public:
    CValidatorNumericRange(long minimum, long maximum, long step, const ITextResource* texts)
        : CValidatorBase(texts, TextId::NotAWholeNumber), m_minimum(minimum), m_maximum(maximum), m_step(step)
    {
    }

private:
    bool Check(const std::wstring& text) override;

    long m_minimum;
    long m_maximum;
    long m_step;
};
