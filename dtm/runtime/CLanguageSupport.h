// Gives the texts of the language file by key, in the language that the frame asked for.
#pragma once

#include "dtm/runtime/ErrorCode.h"

#include <string>

// Any thread may ask. A language is a Windows language identifier in decimal, such as "1033".
class CLanguageSupport {
public:
    virtual ~CLanguageSupport() = default;

    // A failed load leaves the current texts in place.
    virtual void SetLanguage(const std::wstring& path, const std::wstring& language, bool keepExisting = false) = 0;
    virtual void SetLanguageFromString(const std::wstring& text, const std::wstring& language,
                                       bool keepExisting = false) = 0;
    // Empty while nothing is loaded.
    virtual std::wstring GetLanguage() const = 0;
    virtual void Clear() = 0;

    virtual bool HasText(const std::wstring& key) const = 0;
    // A key without a text comes back behind the missing-text prefix, "##".
    virtual std::wstring GetText(const std::wstring& key) const = 0;
    virtual std::wstring GetErrorTextKey(ErrorCode code) const = 0;
    virtual void SetMissingTextPrefix(const std::wstring& prefix) = 0;
};

CLanguageSupport& GetLanguageSupport();
