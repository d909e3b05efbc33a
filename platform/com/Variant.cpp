/*
 * Creates, copies, converts and gives away VARIANTs that own their content. The constructors begin
 * with the empty state and set vt only after the value is in place, so when a step throws, the
 * destructor finds an empty VARIANT to clear.
 */
#include "platform/com/Variant.h"

#include "platform/com/Bstr.h"
#include "platform/com/Ptr.h"

namespace com {

Variant::Variant(const VARIANT& other) : Variant()
{
    Check(::VariantCopy(this, const_cast<VARIANT*>(&other)));
}

Variant::Variant(std::wstring_view text) : Variant()
{
    bstrVal = Bstr(text).Detach();
    vt = VT_BSTR;
}

Variant::Variant(bool value) : Variant()
{
    boolVal = ToVariantBool(value);
    vt = VT_BOOL;
}

Variant::Variant(long value) : Variant()
{
    lVal = value;
    vt = VT_I4;
}

Variant::Variant(double value) : Variant()
{
    dblVal = value;
    vt = VT_R8;
}

Variant::Variant(IUnknown* object) : Variant()
{
    // The detached reference belongs to the VARIANT, and VariantClear drops it.
    punkVal = Ptr(object).Detach();
    vt = VT_UNKNOWN;
}

Variant::Variant(IDispatch* object) : Variant()
{
    pdispVal = Ptr(object).Detach();
    vt = VT_DISPATCH;
}

Variant& Variant::operator=(Variant other) noexcept
{
    // Swaps the plain VARIANT bases; the old content is cleared when `other` goes.
    std::swap<VARIANT>(*this, other);
    return *this;
}

Variant Variant::As(VARTYPE type) const
{
    Variant result;
    Check(::VariantChangeTypeEx(&result, const_cast<Variant*>(this), LOCALE_INVARIANT, 0, type));
    return result;
}

std::wstring Variant::Str() const
{
    if (IsEmpty())
        return {};
    return vt == VT_BSTR ? ToString(bstrVal) : ToString(As(VT_BSTR).bstrVal);
}

VARIANT* Variant::Out()
{
    ::VariantClear(this);
    return this;
}

VARIANT Variant::Detach()
{
    // Leaves VT_EMPTY behind, so the destructor does not free what the receiver now owns.
    return std::exchange<VARIANT>(*this, VARIANT{});
}

} // namespace com
