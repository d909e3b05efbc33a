// What becomes of whatever the DTM catches: a CBaseException to pass on, or an error entry in the trace.
#pragma once

#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CLogger.h"

#include <utility>

// Six kinds are told apart, in this order: CBaseException, com::Error, a thrown text (com::Bstr or std::wstring),
// std::exception, IBaseExceptionAdapter and anything else.

// Only inside a catch block: what was caught, with the location added to its trail.
CBaseException CurrentException(const Here& where = {});
// Only inside a catch block: writes the one error entry for what was caught.
void TraceCurrentException(const std::wstring& context, const Here& where = {}) noexcept;

// Returns what the work returns; a failure leaves as a CBaseException whose trail has gained the caller.
template <class Work>
decltype(auto) WithLocation(Work&& work, const Here& where = {})
{
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        throw CurrentException(where);
    }
}

// Runs the work and traces its failure, which goes no further. True when there was none.
template <class Work>
bool TraceFailures(const std::wstring& context, Work&& work, const Here& where = {})
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        TraceCurrentException(context, where);
        return false;
    }
}
