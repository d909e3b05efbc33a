// The texts with which the services put a parameter into their documents.
#pragma once

#include <string>

class CParameterBase;

/// The text of a key in the current language.
std::wstring Translate(const std::wstring& key);

/// The value text as XML can carry it. A device text ends at its first zero byte and may hold any other.
std::wstring GetDisplayedValue(const CParameterBase& parameter);

/// The identifier in decimal, which links a control to its data.
std::wstring GetControlTag(const CParameterBase& parameter);

/// The audit-trail event for a parameter whose value has changed.
std::wstring BuildChangeEvent(const CParameterBase& parameter, const std::wstring& from, const std::wstring& to);
