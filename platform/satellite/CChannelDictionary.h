// The channels of one DTM: the DTM adds them under their identifiers, and the frame reads them as a collection.
#pragma once

#include "idl/Interfaces.h"
#include "platform/com/Object.h"

#include <string>
#include <vector>

class CChannelDictionary : public com::Object<FdtDual<IFdtChannelCollection>,
                                              com::Dual<IChannelDictionaryAdministration, kSatellite1Library>> {
public:
    /// The index is a channel's identifier, or its position counted from 1 in the order of adding.
    STDMETHODIMP Item(VARIANT* index, IFdtChannel** result) override;
    STDMETHODIMP Count(long* result) override;
    STDMETHODIMP NewEnum(IUnknown** result) override;

    /// A channel replaces the one that has the same identifier.
    STDMETHODIMP Add(BSTR channelId, IDispatch* channel) override;
    STDMETHODIMP RemoveAll() override;

private:
    struct Entry {
        std::wstring id;
        com::Ptr<IFdtChannel> channel;
    };

    Entry* FindById(const std::wstring& id);
    Entry* FindByIndex(const VARIANT& index);

    std::vector<Entry> m_entries;
};
