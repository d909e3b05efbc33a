// Keeps the texts of one language of a language file in memory.
#pragma once

#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/CLanguageSupport.h"

#include <map>

// Holds the texts together with the path and language they came from, which must change as one,
// since SetLanguage compares them to decide whether to load. Public methods that touch this state
// take the lock themselves.
class CLanguageSupportImpl final : public CLanguageSupport {
public:
    using Texts = std::map<std::wstring, std::wstring>;

    void SetLanguage(const std::wstring& path, const std::wstring& language, bool keepExisting = false) override;
    void SetLanguageFromString(const std::wstring& text, const std::wstring& language,
                               bool keepExisting = false) override;
    std::wstring GetLanguage() const override;
    void Clear() override;

    bool HasText(const std::wstring& key) const override;
    std::wstring GetText(const std::wstring& key) const override;
    std::wstring GetErrorTextKey(ErrorCode code) const override;
    void SetMissingTextPrefix(const std::wstring& prefix) override;

private:
    // The caller must hold m_lock, as this takes none.
    void Adopt(Texts texts, const std::wstring& path, const std::wstring& language, bool keepExisting);

    Threading::CCriticalSection m_lock;
    // Empty after loading from a string, so a following SetLanguage with a real path loads its
    // file.
    std::wstring m_path;
    std::wstring m_language;
    Texts m_texts;
    std::wstring m_missingTextPrefix = L"##";
};
