// A parameter as program code sees it: a typed device value.
#pragma once

class CValueWrapper;

class IRuntimeEvaluation {
public:
    virtual ~IRuntimeEvaluation() = default;

    virtual CValueWrapper& GetValueWrapper() const = 0;
};
