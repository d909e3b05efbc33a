/*
 * Writes and recognises the marker text, version and item count that start a data set; a stream
 * without the marker is set back and counts as version 0.
 */
#include "dtm/base/CStorageHeader.h"

#include "dtm/base/CStreamWrapper.h"

#include <exception>

namespace {

constexpr wchar_t kMagicText[] = L"786733B6-1A38-4008-8279-35199C31106C";

bool ReadMagicText(CStreamWrapper& stream)
{
    try {
        return stream.ReadString() == kMagicText;
    } catch (const std::exception&) {
        // Bytes that cannot be read as a string mean that there is no header.
        return false;
    }
}

} // namespace

void CStorageHeader::Write(CStreamWrapper& stream)
{
    m_version = Current;
    stream.WriteString(kMagicText);
    stream.WriteDWORD(m_version);
    stream.WriteDWORD(m_itemCount);
}

void CStorageHeader::Read(CStreamWrapper& stream)
{
    stream.StoreSeekPointer();
    if (ReadMagicText(stream)) {
        m_version = stream.ReadDWORD();
        m_itemCount = stream.ReadDWORD();
    } else {
        m_version = WithoutHeader;
        stream.RestoreSeekPointer();
    }
}
