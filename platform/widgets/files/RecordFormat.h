// What the writer and the reader of record files agree on (docs/file-formats.md).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace widgets {

// The first record of a file.
struct FileKind {
    std::wstring_view name;
    int version;
};

constexpr char kFieldSeparator = '\t';
constexpr std::wstring_view kEndKeyword = L"end";

std::string Escape(std::string_view text);
std::optional<std::string> Unescape(std::string_view field);

// CRC-32 of the bytes so far; starts at 0.
std::uint32_t ContinueChecksum(std::uint32_t checksum, std::string_view bytes);

} // namespace widgets
