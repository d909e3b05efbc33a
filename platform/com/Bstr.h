// The owner of a COM string, and the small conversions that every COM method needs.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <string>
#include <string_view>
#include <utility>

namespace com {

/// The text of a string that somebody else owns; null is the empty text.
inline std::wstring ToString(BSTR text)
{
    return text ? std::wstring(text, ::SysStringLen(text)) : std::wstring();
}

/// A class or interface identifier in braces, upper case.
std::wstring ToString(REFGUID guid);

constexpr VARIANT_BOOL ToVariantBool(bool value)
{
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text);
    Bstr(Bstr&& other) noexcept : m_text(other.Detach()) {}
    ~Bstr() { ::SysFreeString(m_text); }

    Bstr& operator=(Bstr other) noexcept
    {
        std::swap(m_text, other.m_text);
        return *this;
    }

    BSTR Get() const { return m_text; }
    /// Lets a temporary stand as an argument: dtm->Config(Bstr(text), &result).
    operator BSTR() const { return m_text; }
    std::wstring Str() const { return ToString(m_text); }

    /// Frees the string and offers it as an out argument.
    BSTR* Out()
    {
        ::SysFreeString(Detach());
        return &m_text;
    }
    /// Gives the string away, as to a caller's out argument.
    [[nodiscard]] BSTR Detach() { return std::exchange(m_text, nullptr); }

private:
    BSTR m_text = nullptr;
};

} // namespace com
