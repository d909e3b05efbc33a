// The exceptions that end a device method early.
#pragma once

#include <stdexcept>
#include <string>

/// The method gives up.
class method_abort_exception : public std::runtime_error {
public:
    method_abort_exception() : std::runtime_error("Method aborted") {}
};

/// The user has cancelled, or the DTM is shutting down.
class cancel_exception : public std::runtime_error {
public:
    cancel_exception() : std::runtime_error("BuiltIn canceled!") {}
};

/// A message refers to a variable that does not exist.
class invalid_message_exception : public std::runtime_error {
public:
    invalid_message_exception() : std::runtime_error("Input message is invalid!") {}
};

/// An exchange with the device did not go as the method's masks demand.
struct CBuiltInAbortException {
    enum class Code { NotHart = 1, MaskMatched = 2, RetriesExceeded = 3, WrongDevice = 4, ExchangeFailed = 5 };

    Code code;
    std::wstring text = {};
};
