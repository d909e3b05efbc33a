/*
 * Moves channel properties between parameter documents and repository entries. StoreFrom reads
 * attributes into the repository and LoadInto writes them back, both by the same names and paths.
 * Values are not cached here, so each read goes to the repository. For a channel that is no
 * process channel, both methods handle the tag alone.
 */
#include "dtm/hart/channel/CChannelProperties.h"

#include "common/CConversions.h"
#include "dtm/base/IRepository.h"
#include "dtm/runtime/CXMLUtilities.h"

namespace {

// The name ends the repository key, and the path finds the value in a parameter document.
struct Property {
    const wchar_t* name;
    const wchar_t* path;
};

constexpr Property kTag{L"tag", CChannelProperties::kTagPath};
constexpr Property kProtection{L"protectedByChannelAssignment", L"/FDT/*/@protectedByChannelAssignment"};
// This path matches at any depth, while the other two look only at children of the FDT root.
constexpr Property kApplicationTag{L"frameApplicationTag", L"//@frameApplicationTag"};

} // namespace

// Channel id "1" and name "tag" give the key "ChannelProperty::1::tag". Data already stored is
// found only while this form stays the same. The repository is held by reference and must outlive
// this object.
CChannelProperties::CChannelProperties(IRepository& repository, const std::wstring& channelId, bool isProcessChannel)
    : m_repository(repository),
      m_keyPrefix(L"ChannelProperty::" + channelId + L"::"),
      m_isProcessChannel(isProcessChannel)
{
}

std::wstring CChannelProperties::GetTag() const
{
    return Get(kTag.name);
}

void CChannelProperties::SetTag(const std::wstring& tag)
{
    Set(kTag.name, tag);
}

bool CChannelProperties::IsProtected() const
{
    // The order matters: a channel of another kind has no stored flag, and reading it would throw.
    return m_isProcessChannel && CConversions::to_bool(Get(kProtection.name));
}

bool CChannelProperties::HasProtectionFlag() const
{
    return m_repository.Contains(GetPropertyKey(kProtection.name));
}

void CChannelProperties::StoreFrom(const xml::Node& document)
{
    if (m_isProcessChannel) {
        // The only step that can refuse the document comes first.
        if (const std::wstring flag = document.TextAt(kProtection.path); !flag.empty())
            Set(kProtection.name, CConversions::to_string(CConversions::to_bool(flag)));
        if (const std::wstring tag = document.TextAt(kApplicationTag.path); !tag.empty())
            Set(kApplicationTag.name, tag);
    }
    // Unlike the two values above, which keep their stored state when the document's text is
    // empty, the tag is written in either case.
    SetTag(document.TextAt(kTag.path));
}

void CChannelProperties::LoadInto(const xml::Node& document) const
{
    // Throws before the document is touched if no tag was ever stored.
    CXMLUtilities::SetNodeValue(document, kTag.path, GetTag());
    if (!m_isProcessChannel)
        return;
    for (const Property& property : {kProtection, kApplicationTag}) {
        // A property that was never stored leaves its attribute as it is.
        if (m_repository.Contains(GetPropertyKey(property.name)))
            CXMLUtilities::SetNodeValue(document, property.path, Get(property.name));
    }
}

std::wstring CChannelProperties::Get(const wchar_t* name) const
{
    return m_repository.Get(GetPropertyKey(name)).Str();
}

void CChannelProperties::Set(const wchar_t* name, const std::wstring& value)
{
    m_repository.Set(GetPropertyKey(name), com::Variant(value));
}
