// Walks a snapshot of a collection, for a client's "for each".
#pragma once

#include "platform/com/Object.h"
#include "platform/com/Variant.h"

#include <vector>

// Owns its items and the index of the next one to hand out, so a clone and its original advance
// independently.
class CVariantEnumerator : public com::Object<IEnumVARIANT> {
public:
    // The position must not exceed the number of items, because Available subtracts it as an
    // unsigned value.
    explicit CVariantEnumerator(std::vector<com::Variant> items, std::size_t position = 0)
        : m_items(std::move(items)), m_position(position)
    {
    }

    STDMETHODIMP Next(ULONG count, VARIANT* items, ULONG* fetched) override;
    STDMETHODIMP Skip(ULONG count) override;
    STDMETHODIMP Reset() override;
    STDMETHODIMP Clone(IEnumVARIANT** result) override;

private:
    ULONG Available(ULONG wanted) const;

    std::vector<com::Variant> m_items;
    std::size_t m_position;
};
