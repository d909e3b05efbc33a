/*
 * Brings failures of several origins, such as COM errors and standard exceptions, into one form: a
 * code, a description and a trail of locations. The trail grows while the exception travels
 * upwards. The error text is looked up only when it is asked for, and SetErrorInfo finally turns
 * the exception into COM error information and an HRESULT.
 */
#include "dtm/runtime/CBaseException.h"

#include "dtm/runtime/CDefaultErrorTexts.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/IBaseExceptionAdapter.h"
#include "platform/com/Error.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

std::wstring ProgIdOf(REFCLSID classId)
{
    // The all-zero identifier names no class, so the registry is not asked: Wine's lookup of a class it does not know
    // leaves a key of the other registry view open, one handle of the process for every error reported.
    if (IsEqualCLSID(classId, CLSID_NULL))
        return {};
    LPOLESTR text = nullptr;
    if (FAILED(ProgIDFromCLSID(classId, &text)))
        return {};
    // ProgIDFromCLSID allocates the string with the COM allocator, so the caller must free it. The
    // owner does so after the return value has been built.
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owner(text, &CoTaskMemFree);
    return text;
}

} // namespace

CBaseException::CBaseException(std::wstring location, ErrorCode code, std::wstring description)
    : m_trail(std::move(location)), m_description(std::move(description)), m_code(code), m_hasError(true)
{
}

CBaseException::CBaseException(std::wstring location, std::wstring errorText, std::wstring description)
    : CBaseException(std::move(location), ErrorCode::NotSpecified, std::move(description))
{
    // NotSpecified is the one code for which GetErrorText returns this text instead of looking one
    // up.
    m_errorText = std::move(errorText);
}

CBaseException::CBaseException(std::wstring location, const com::Error& error)
    : CBaseException(std::move(location), ErrorCode::ComException, FormatComErrorReport(error))
{
}

CBaseException::CBaseException(std::wstring location, const std::exception& error)
    : CBaseException(std::move(location), ErrorCode::StandardException, CStringUtilities::FromAnsi(error.what()))
{
}

// Works on a copy of the inner exception, whose own trail stays unchanged.
CBaseException::CBaseException(const std::wstring& location, const CBaseException& inner) : CBaseException(inner)
{
    AddLocation(location);
}

CBaseException::CBaseException(const std::wstring& location, const IBaseExceptionAdapter& adapter)
    : CBaseException(location + L"\n", adapter.GetErrorCode(), adapter.GetDescription())
{
}

std::wstring CBaseException::GetErrorText() const
{
    if (m_code == ErrorCode::NotSpecified)
        return m_errorText;
    const CLanguageSupport& language = GetLanguageSupport();
    const std::wstring key = language.GetErrorTextKey(m_code);
    return language.HasText(key) ? language.GetText(key) : GetDefaultErrorTexts().Get(m_code);
}

std::wstring CBaseException::Format(std::wstring_view pattern) const
{
    struct Place {
        std::wstring_view placeholder;
        std::wstring filling;
        std::size_t at = 0;
    };
    // Found in the pattern alone, so that a description holding "%s" does not receive the trail. Two places never
    // overlap: each begins with "%" and none has "%" as its second character.
    std::vector<Place> places;
    // Only the first occurrence of each placeholder is filled; a repeated one stays as text. With
    // "%d (%m)", %m is found at 4 and %d at 0, and sorting puts %d first. The loop then appends
    // the description, " (" from positions 2 and 3, and the error text, which leaves ")" for the
    // final append.
    for (Place place : {Place{L"%m", GetErrorText()}, Place{L"%d", m_description}, Place{L"%s", m_trail}}) {
        place.at = pattern.find(place.placeholder);
        if (place.at != pattern.npos)
            places.push_back(std::move(place));
    }
    std::ranges::sort(places, {}, &Place::at);

    std::wstring text;
    std::size_t copied = 0;
    for (const Place& place : places) {
        text.append(pattern.substr(copied, place.at - copied)).append(place.filling);
        copied = place.at + place.placeholder.size();
    }
    return text.append(pattern.substr(copied));
}

void CBaseException::AddLocation(const std::wstring& location)
{
    // The newest location goes first: adding "B" to the trail "A" gives "B", a line break and "A".
    m_trail = location + L"\n" + m_trail;
}

void CBaseException::Rethrow(const std::wstring& location)
{
    AddLocation(location);
    // Throws a copy of type CBaseException, even when called on an object of a derived class.
    throw *this;
}

HRESULT CBaseException::SetErrorInfo(REFCLSID classId, REFIID interfaceId) const
{
    com::SetErrorInfo(GetErrorText(), interfaceId, ProgIdOf(classId));
    // The code fills the low 16 bits: 0x201 would give 0x80040201. The trail and the description
    // are not part of the COM error information; only the error text is.
    return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, static_cast<unsigned>(m_code));
}

std::wstring FormatComErrorReport(const com::Error& error)
{
    return L"Report:\nDescription: " + error.Description() + L"\nError Message: " + error.Message() + L"\nSource: " +
           error.Source() + L"\n";
}
