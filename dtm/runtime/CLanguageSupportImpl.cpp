/*
 * Reads the texts of one language from an XML document into a map and answers lookups from it.
 * Loading first builds a separate map and hands it to Adopt only when complete, so a failure
 * leaves the old texts untouched. One lock covers loading and lookup, so readers wait while a file
 * is read.
 */
#include "dtm/runtime/CLanguageSupportImpl.h"

#include "dtm/runtime/CXMLLoaderImpl.h"
#include "dtm/runtime/CatchRule.h"

namespace {

// The identifier comes from the frame, so it is compared here rather than pasted into a path.
std::wstring FindLanguageCode(const xml::Document& document, const std::wstring& language, const Here& where)
{
    for (const xml::Node& entry : document.SelectAll(L"//languages/language")) {
        if (entry.FindAttribute(L"lcid") == language)
            return entry.Attribute(L"code");
    }
    throw CBaseException(where, ErrorCode::LanguageNotSupported, language);
}

// Works in two steps: the identifier gives a code, say "1033" gives "en", and each locale element
// with that code supplies the text for its parent's key. Locales under a parent without a key are
// skipped; for a repeated key the last text wins.
CLanguageSupportImpl::Texts ReadTexts(const xml::Document& document, const std::wstring& language,
                                      const Here& where = {})
{
    const std::wstring code = FindLanguageCode(document, language, where);
    CLanguageSupportImpl::Texts texts;
    for (const xml::Node& locale : document.SelectAll(L"//locale")) {
        if (locale.FindAttribute(L"code") != code)
            continue;
        if (const auto key = locale.Parent().FindAttribute(L"key"))
            texts[*key] = locale.Text();
    }
    return texts;
}

} // namespace

CLanguageSupport& GetLanguageSupport()
{
    static CLanguageSupportImpl languageSupport;
    return languageSupport;
}

void CLanguageSupportImpl::SetLanguage(const std::wstring& path, const std::wstring& language, bool keepExisting)
{
    CAutoLock lock(m_lock);
    // The same file and language are not read again, even if the file has changed or keepExisting
    // differs.
    if (path == m_path && language == m_language)
        return;
    WithLocation([&] { Adopt(ReadTexts(CXMLLoaderImpl().LoadFromFile(path), language), path, language, keepExisting); },
                 L"CLanguageSupportImpl::SetLanguageFromFile");
}

void CLanguageSupportImpl::SetLanguageFromString(const std::wstring& text, const std::wstring& language,
                                                 bool keepExisting)
{
    CAutoLock lock(m_lock);
    WithLocation(
        [&] { Adopt(ReadTexts(CXMLLoaderImpl().LoadFromString(text), language), {}, language, keepExisting); });
}

void CLanguageSupportImpl::Adopt(Texts texts, const std::wstring& path, const std::wstring& language, bool keepExisting)
{
    // merge takes over only keys that the new map lacks: old {A, B} and new {B, C} give A from the
    // old texts, B and C from the new.
    if (keepExisting)
        texts.merge(m_texts);
    m_texts = std::move(texts);
    m_path = path;
    m_language = language;
}

std::wstring CLanguageSupportImpl::GetLanguage() const
{
    CAutoLock lock(m_lock);
    return m_language;
}

void CLanguageSupportImpl::Clear()
{
    CAutoLock lock(m_lock);
    // Emptying path and language too makes the next SetLanguage load again; the missing-text
    // prefix stays.
    Adopt({}, {}, {}, false);
}

bool CLanguageSupportImpl::HasText(const std::wstring& key) const
{
    CAutoLock lock(m_lock);
    return m_texts.contains(key);
}

std::wstring CLanguageSupportImpl::GetText(const std::wstring& key) const
{
    CAutoLock lock(m_lock);
    const auto found = m_texts.find(key);
    return found != m_texts.end() ? found->second : m_missingTextPrefix + key;
}

std::wstring CLanguageSupportImpl::GetErrorTextKey(ErrorCode code) const
{
    return L"ERROR_TEXT_" + std::to_wstring(static_cast<unsigned>(code));
}

void CLanguageSupportImpl::SetMissingTextPrefix(const std::wstring& prefix)
{
    CAutoLock lock(m_lock);
    m_missingTextPrefix = prefix;
}
