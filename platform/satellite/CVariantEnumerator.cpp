/*
 * Hands out copies of its items from a position that advances until Reset; S_FALSE tells the
 * client that fewer were left than it asked for.
 */
#include "platform/satellite/CVariantEnumerator.h"

#include <algorithm>

STDMETHODIMP CVariantEnumerator::Next(ULONG count, VARIANT* items, ULONG* fetched)
{
    if (!items)
        return E_POINTER;
    return com::Guard([&] {
        const ULONG available = Available(count);
        // With 5 items and the position at 3, a count of 4 copies 2 items, moves to 5 and answers
        // S_FALSE. The caller owns the copies.
        for (ULONG i = 0; i < available; ++i)
            items[i] = com::Variant(m_items[m_position++]).Detach();
        if (fetched)
            *fetched = available;
        return available == count ? S_OK : S_FALSE;
    });
}

STDMETHODIMP CVariantEnumerator::Skip(ULONG count)
{
    const ULONG available = Available(count);
    m_position += available;
    return available == count ? S_OK : S_FALSE;
}

STDMETHODIMP CVariantEnumerator::Reset()
{
    m_position = 0;
    return S_OK;
}

STDMETHODIMP CVariantEnumerator::Clone(IEnumVARIANT** result)
{
    return com::Guard([&] { return com::Make<CVariantEnumerator>(m_items, m_position).CopyTo(result); });
}

ULONG CVariantEnumerator::Available(ULONG wanted) const
{
    return static_cast<ULONG>(std::min<std::size_t>(wanted, m_items.size() - m_position));
}
