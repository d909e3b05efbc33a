/*
 * Keeps channels in the order of adding and finds them by identifier or position. Lookups return
 * pointers into the vector, which hold only until the entries next change, so they are used at
 * once and not stored.
 */
#include "platform/satellite/CChannelDictionary.h"

#include "platform/com/Bstr.h"
#include "platform/satellite/CVariantEnumerator.h"

#include <algorithm>

STDMETHODIMP CChannelDictionary::Item(VARIANT* index, IFdtChannel** result)
{
    if (!index || !result)
        return E_POINTER;
    *result = nullptr;
    return com::Guard([&] {
        const Entry* entry = FindByIndex(*index);
        // CopyTo gives the caller a reference of its own; an index that matches nothing leaves the
        // result null.
        return entry ? entry->channel.CopyTo(result) : E_INVALIDARG;
    });
}

STDMETHODIMP CChannelDictionary::Count(long* result)
{
    if (!result)
        return E_POINTER;
    *result = static_cast<long>(m_entries.size());
    return S_OK;
}

STDMETHODIMP CChannelDictionary::NewEnum(IUnknown** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    return com::Guard([&] {
        // The enumerator gets its own list with its own references, so a later Add or RemoveAll
        // does not disturb a running enumeration.
        std::vector<com::Variant> channels;
        for (const Entry& entry : m_entries)
            channels.emplace_back(static_cast<IDispatch*>(entry.channel.Get()));
        return com::Make<CVariantEnumerator>(std::move(channels)).CopyTo(result);
    });
}

STDMETHODIMP CChannelDictionary::Add(BSTR channelId, IDispatch* channel)
{
    return com::Guard([&] {
        // Built before the list is touched: a null channel, or one without IFdtChannel, throws
        // here and leaves the dictionary as it was. A replacement keeps the position of the entry
        // it replaces.
        Entry added{com::ToString(channelId), com::Ptr<IDispatch>(channel).Require<IFdtChannel>()};
        if (Entry* existing = FindById(added.id))
            *existing = std::move(added);
        else
            m_entries.push_back(std::move(added));
        return S_OK;
    });
}

STDMETHODIMP CChannelDictionary::RemoveAll()
{
    m_entries.clear();
    return S_OK;
}

CChannelDictionary::Entry* CChannelDictionary::FindById(const std::wstring& id)
{
    const auto found = std::ranges::find(m_entries, id, &Entry::id);
    return found == m_entries.end() ? nullptr : &*found;
}

CChannelDictionary::Entry* CChannelDictionary::FindByIndex(const VARIANT& index)
{
    // Script clients pass their variables by reference.
    com::Variant value;
    com::Check(::VariantCopyInd(&value, const_cast<VARIANT*>(&index)));
    // Text is taken as an identifier even when it looks like a number: "2" searches for that id,
    // while the number 2 gives m_entries[1]. With three entries, positions 0 and 4 give null.
    if (value.vt == VT_BSTR)
        return FindById(value.Str());
    const long position = value.As(VT_I4).lVal;
    return position >= 1 && position <= std::ssize(m_entries) ? &m_entries[position - 1] : nullptr;
}
