// One function that the DTM offers in the frame's menus.
#pragma once

#include "dtm/runtime/FdtTypes.h"

class IFunction {
public:
    virtual ~IFunction() = default;

    virtual int GetId() const = 0;
    virtual bool IsEnabled(OperationPhase phase) const = 0;
    virtual bool IsVisible(OperationPhase phase) const = 0;
    virtual bool IsChecked(OperationPhase phase) const = 0;
};
