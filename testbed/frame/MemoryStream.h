// The streams in which the frame keeps a data set.
#pragma once

#include "platform/com/Ptr.h"

#include <cstdint>
#include <span>
#include <vector>

namespace testbed {

/// A stream that holds a copy of the bytes and stands at its start.
com::Ptr<IStream> MakeMemoryStream(std::span<const std::uint8_t> content = {});
/// All of a stream; leaves it at its end.
std::vector<std::uint8_t> ContentOf(IStream& stream);

} // namespace testbed
