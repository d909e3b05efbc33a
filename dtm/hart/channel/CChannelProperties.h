// What the frame may change about a channel, kept in the DTM's repository and so stored with its data set.
#pragma once

#include "common/xml/Node.h"

class IRepository;

/// Every channel has a tag; a process channel also has a protection flag and the frame's application tag.
class CChannelProperties {
public:
    /// Where a parameter document has the tag.
    static constexpr wchar_t kTagPath[] = L"/FDT/*/@fdt:tag";

    CChannelProperties(IRepository& repository, const std::wstring& channelId, bool isProcessChannel);

    /// Throws when no tag was ever stored.
    std::wstring GetTag() const;
    void SetTag(const std::wstring& tag);

    /// Throws for a process channel whose flag was never stored.
    bool IsProtected() const;
    bool HasProtectionFlag() const;

    /// From a parameter document. A protection flag that is no boolean throws, and then nothing is stored.
    void StoreFrom(const xml::Node& document);
    /// Into a parameter document, as far as it has the attributes.
    void LoadInto(const xml::Node& document) const;

private:
    std::wstring GetPropertyKey(const wchar_t* name) const { return m_keyPrefix + name; }
    std::wstring Get(const wchar_t* name) const;
    void Set(const wchar_t* name, const std::wstring& value);

    IRepository& m_repository;
    std::wstring m_keyPrefix;
    bool m_isProcessChannel;
};
