// The exception in which every failure travels inside the DTM: a code, a description and a trail of locations.
#pragma once

#include "dtm/runtime/ErrorCode.h"
#include "dtm/runtime/TraceLocation.h"

#include <windows.h>

#include <exception>
#include <string>

class IBaseExceptionAdapter;
namespace com {
class Error;
}

// throw CBaseException(Here(), ErrorCode::InvalidKey, key);
class CBaseException {
public:
    // Stands for "no error yet".
    CBaseException() = default;
    CBaseException(std::wstring location, ErrorCode code, std::wstring description = {});
    CBaseException(std::wstring location, std::wstring errorText, std::wstring description);
    CBaseException(std::wstring location, const com::Error& error);
    CBaseException(std::wstring location, const std::exception& error);
    CBaseException(const std::wstring& location, const CBaseException& inner);
    CBaseException(const std::wstring& location, const IBaseExceptionAdapter& adapter);

    bool HasError() const { return m_hasError; }
    ErrorCode GetErrorCode() const { return m_code; }
    // One location a line, the outermost first.
    const std::wstring& GetLocation() const { return m_trail; }
    const std::wstring& GetDescription() const { return m_description; }
    // For the user, in the current language where the language file has the text.
    std::wstring GetErrorText() const;
    // Fills in the first "%m" (error text), "%d" (description) and "%s" (locations).
    std::wstring Format(std::wstring_view pattern) const;

    void AddLocation(const std::wstring& location);
    [[noreturn]] void Rethrow(const std::wstring& location);

    // Sets the thread's COM error information and returns the HRESULT that carries the code.
    HRESULT SetErrorInfo(REFCLSID classId, REFIID interfaceId) const;

private:
    std::wstring m_trail;
    std::wstring m_description;
    std::wstring m_errorText;
    ErrorCode m_code = ErrorCode::NotSpecified;
    bool m_hasError = false;
};

std::wstring FormatComErrorReport(const com::Error& error);
