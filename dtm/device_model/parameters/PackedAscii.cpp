/*
 * Converts between text and six-bit codes by collecting one group at a time in a 32-bit integer,
 * with the first character in the highest bits. Encode keeps the low six bits of each character,
 * and ToCharacter restores the dropped bit, so only characters from space to underscore survive
 * the round trip. Empty input gives an empty result both ways.
 */
#include "dtm/device_model/parameters/PackedAscii.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr unsigned kCodeBits = 6;
constexpr unsigned kCodeMask = (1u << kCodeBits) - 1;

wchar_t ToCharacter(unsigned code)
{
    // Codes below 32 stand for '@' and the characters after it: 1 becomes 'A', while 32 stays a
    // space.
    return static_cast<wchar_t>(code < L' ' ? code + L'@' : code);
}

} // namespace

std::vector<std::uint8_t> PackedAscii::Encode(std::wstring_view text)
{
    if (text.size() % kGroupCharacters != 0)
        throw std::runtime_error("Array which is to be encoded must have a length which is a multiple of 4");

    std::vector<std::uint8_t> bytes;
    for (; !text.empty(); text.remove_prefix(kGroupCharacters)) {
        // "ABCD" has the codes 1, 2, 3 and 4, which make 0x0420C4 and so the bytes 04 20 C4.
        std::uint32_t group = 0;
        for (const wchar_t character : text.substr(0, kGroupCharacters))
            group = group << kCodeBits | (character & kCodeMask);
        for (std::size_t i = kGroupBytes; i-- > 0;)
            bytes.push_back(static_cast<std::uint8_t>(group >> 8 * i));
    }
    return bytes;
}

std::wstring PackedAscii::Decode(ByteSpan bytes)
{
    if (bytes.size() % kGroupBytes != 0)
        throw std::runtime_error("Array which is to be decoded must have a length which is a multiple of 3");
    if (std::ranges::all_of(bytes, [](std::uint8_t byte) { return byte == 0; }))
        return std::wstring(bytes.size() / kGroupBytes * kGroupCharacters, L'?');

    std::wstring text;
    for (; !bytes.empty(); bytes = bytes.subspan(kGroupBytes)) {
        const std::uint32_t group = bytes[0] << 16 | bytes[1] << 8 | bytes[2];
        for (std::size_t i = kGroupCharacters; i-- > 0;)
            text += ToCharacter(group >> kCodeBits * i & kCodeMask);
    }
    return text;
}
