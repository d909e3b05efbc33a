// Reads and writes the numbers, texts and VARIANTs of which a data set is made.
#pragma once

#include "platform/com/Ptr.h"
#include "platform/com/Variant.h"

#include <cstdint>
#include <string>

/// Whatever the stream does not carry out completely throws.
class CStreamWrapper {
public:
    explicit CStreamWrapper(com::Ptr<IStream> stream) : m_stream(std::move(stream)) {}

    static com::Ptr<IStream> CreateMemoryStream();

    void WriteDWORD(std::uint32_t value);
    std::uint32_t ReadDWORD();
    void WriteString(const std::wstring& text);
    std::wstring ReadString();
    /// The type, then a number as its bytes, an object in its own persistent form, and anything else as text.
    void WriteVariant(const VARIANT& value);
    com::Variant ReadVariant();

    void StoreSeekPointer();
    void RestoreSeekPointer();
    /// Some frames hand over a stream that still stands behind the data that they have just put into it.
    void FindInitialReadPosition();
    /// Leaves the stream at its end.
    std::uint32_t GetStreamSize();

private:
    IStream& Stream() const;
    void Write(const void* bytes, ULONG count);
    void Read(void* bytes, ULONG count);
    std::uint64_t Seek(std::uint64_t offset, STREAM_SEEK origin);

    void WriteObject(IUnknown* object);
    com::Variant ReadObject(VARTYPE type);
    void WriteAsText(const VARIANT& value);
    com::Variant ReadAsText(VARTYPE type);

    com::Ptr<IStream> m_stream;
    std::uint64_t m_storedPosition = 0;
};
