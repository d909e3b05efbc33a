// Accepts the floating-point numbers of a range.
#pragma once

#include "gui/framework/validators/CValidatorBase.h"

class CValidatorNumericRange_double : public CValidatorBase {
public:
    // The base class is given the text for input that is not a number; Check picks the
    // out-of-range text itself.
    CValidatorNumericRange_double(double minimum, double maximum, const ITextResource* texts)
        : CValidatorBase(texts, TextId::NotAFloatingNumber), m_minimum(minimum), m_maximum(maximum)
    {
    }

private:
    bool Check(const std::wstring& text) override;

    // Must not exceed m_maximum, or Check finds no number in range.
    double m_minimum;
    double m_maximum;
};
