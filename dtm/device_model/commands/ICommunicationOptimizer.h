// Marks the parameters whose values are on their way, so that one read command serves all that it carries.
#pragma once

#include "common/ParameterId.h"

class ICommunicationOptimizer {
public:
    virtual ~ICommunicationOptimizer() = default;

    virtual void Remove(ParameterId id) = 0;
    virtual void Add(ParameterId id) = 0;

    /// Marks all that the parameter's read command delivers; false when that adds nothing, or there is no command.
    virtual bool MarkCommandOf(ParameterId id) = 0;
    virtual void Clear() = 0;
    virtual void UnmarkCommandOf(ParameterId id) = 0;
};
