// Lets an exception of another library carry one of this component's error codes.
#pragma once

#include "dtm/runtime/ErrorCode.h"

#include <string>

// The special members are defined out of line because the component exports them.
class IBaseExceptionAdapter {
public:
    IBaseExceptionAdapter();
    IBaseExceptionAdapter(const IBaseExceptionAdapter&);
    IBaseExceptionAdapter& operator=(const IBaseExceptionAdapter&);
    virtual ~IBaseExceptionAdapter();

    virtual ErrorCode GetErrorCode() const = 0;
    virtual std::wstring GetLocation() const = 0;
    virtual std::wstring GetDescription() const = 0;
};
