/*
 * Copies bytes into an in-memory COM stream and reads a whole stream back, passing the result of
 * each stream call to com::Check.
 */
#include "testbed/frame/MemoryStream.h"

namespace testbed {

com::Ptr<IStream> MakeMemoryStream(std::span<const std::uint8_t> content)
{
    com::Ptr<IStream> stream;
    com::Check(::CreateStreamOnHGlobal(nullptr, TRUE, stream.Out()));
    if (!content.empty())
        com::Check(stream->Write(content.data(), static_cast<ULONG>(content.size()), nullptr));
    // Writing leaves the position behind the last byte, where a reader would find nothing.
    com::Check(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    return stream;
}

std::vector<std::uint8_t> ContentOf(IStream& stream)
{
    ULARGE_INTEGER size{};
    // A seek of zero from the end yields the size.
    com::Check(stream.Seek({}, STREAM_SEEK_END, &size));
    com::Check(stream.Seek({}, STREAM_SEEK_SET, nullptr));
    std::vector<std::uint8_t> content(size.LowPart);
    if (!content.empty())
        com::Check(stream.Read(content.data(), size.LowPart, nullptr));
    return content;
}

} // namespace testbed
