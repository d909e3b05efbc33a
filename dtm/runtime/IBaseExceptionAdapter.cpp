/*
 * Defines the adapter's special members once, with default behaviour, so that including code calls
 * these instead of generating its own.
 */
#include "dtm/runtime/IBaseExceptionAdapter.h"

IBaseExceptionAdapter::IBaseExceptionAdapter() = default;
IBaseExceptionAdapter::IBaseExceptionAdapter(const IBaseExceptionAdapter&) = default;
IBaseExceptionAdapter& IBaseExceptionAdapter::operator=(const IBaseExceptionAdapter&) = default;
IBaseExceptionAdapter::~IBaseExceptionAdapter() = default;
