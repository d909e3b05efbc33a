// A failed COM call as an exception, and COM's error information.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <exception>
#include <new>
#include <string>
#include <string_view>

namespace com {

class Error : public std::exception {
public:
    explicit Error(HRESULT result, std::wstring description = {}, std::wstring source = {});

    /// Takes description and source from the error information that the failed call left on this thread.
    static Error FromErrorInfo(HRESULT result);

    HRESULT Result() const { return m_result; }
    const std::wstring& Description() const { return m_description; }
    const std::wstring& Source() const { return m_source; }
    /// The system's text for the result.
    std::wstring Message() const;
    const char* what() const noexcept override { return m_what; }

private:
    HRESULT m_result;
    std::wstring m_description;
    std::wstring m_source;
    char m_what[24] = {};
};

/// Throws an Error for a failure and hands every other result back.
HRESULT Check(HRESULT result);

/// Leaves error information on this thread for the caller of the current COM method; without a source it names none.
void SetErrorInfo(std::wstring_view description, REFIID iid = GUID_NULL, std::wstring_view source = {}) noexcept;

/// Runs the body of a COM method that has no error reporting of its own; no exception gets past it.
template <class Body>
HRESULT Guard(Body&& body) noexcept
{
    try {
        return body();
    } catch (const Error& error) {
        return error.Result();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

} // namespace com
