// A VARIANT that clears itself; it can be passed wherever a VARIANT is expected.
#pragma once

#include <windows.h>

#include <ole2.h>

#include <string>
#include <string_view>

namespace com {

class Variant : public VARIANT {
public:
    Variant() : VARIANT{} {}
    explicit Variant(const VARIANT& other);
    explicit Variant(std::wstring_view text);
    explicit Variant(const wchar_t* text) : Variant(std::wstring_view(text ? text : L"")) {}
    explicit Variant(bool value);
    explicit Variant(long value);
    explicit Variant(int value) : Variant(static_cast<long>(value)) {}
    explicit Variant(double value);
    explicit Variant(IUnknown* object);
    explicit Variant(IDispatch* object);
    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    ~Variant() { ::VariantClear(this); }
    Variant& operator=(Variant other) noexcept;

    bool IsEmpty() const { return vt == VT_EMPTY || vt == VT_NULL; }
    /// The value as another type, converted without regard to the user's locale; throws when it cannot be.
    Variant As(VARTYPE type) const;
    /// The value as text; an empty or null value is the empty text.
    std::wstring Str() const;

    /// Clears the value and offers it as an out argument.
    VARIANT* Out();
    /// Gives the value away, as to a caller's out argument.
    [[nodiscard]] VARIANT Detach();
};

} // namespace com
