#include "dtm/device_model/parameters/CBinaryBuffer.h"

#include "common/CConversions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

namespace {

static_assert(std::endian::native == std::endian::little);
using ItemBytes = std::array<std::uint8_t, sizeof(std::uint64_t)>;

constexpr std::int64_t kInt24Max = 0x7FFFFF;
constexpr std::int64_t kUInt24Max = 0xFFFFFF;

std::int64_t AtMost(std::int64_t maximum, std::int64_t value, const char* complaint)
{
    if (value > maximum)
        throw CBinaryBuffer::RangeError{complaint};
    return value;
}

std::span<std::uint8_t> FirstBytes(ItemBytes& bytes, std::size_t width)
{
    if (width == 0 || width > bytes.size())
        throw std::invalid_argument("Invalid item width at CBinaryBuffer");
    return {bytes.data(), width};
}

} // namespace

CBinaryBuffer::CBinaryBuffer(std::size_t capacity) : m_block(capacity) {}

CBinaryBuffer::CBinaryBuffer(ByteSpan bytes) : m_block(bytes.begin(), bytes.end()), m_size(bytes.size()) {}

void CBinaryBuffer::EnsureSize(std::size_t capacity)
{
    if (capacity > m_block.size())
        m_block.resize(capacity);
}

void CBinaryBuffer::Assign(ByteSpan bytes)
{
    if (bytes.empty())
        return Free();
    Write(bytes, 0);
    m_size = bytes.size();
}

void CBinaryBuffer::Free()
{
    m_block = std::vector<std::uint8_t>();
    m_size = 0;
}

void CBinaryBuffer::Clear()
{
    std::ranges::fill(m_block, 0);
    m_size = 0;
}

bool CBinaryBuffer::IsEqual(const CBinaryBuffer& other) const
{
    return std::ranges::equal(GetBytes(), other.GetBytes());
}

void CBinaryBuffer::CheckIndex(std::size_t index) const
{
    if (index >= m_size)
        throw std::invalid_argument("Invalid index at CBinaryBuffer::operator[]");
}

std::uint8_t& CBinaryBuffer::operator[](std::size_t index)
{
    CheckIndex(index);
    return m_block[index];
}

std::uint8_t CBinaryBuffer::operator[](std::size_t index) const
{
    CheckIndex(index);
    return m_block[index];
}

void CBinaryBuffer::Write(ByteSpan bytes, std::size_t offset)
{
    if (offset > m_size)
        throw std::runtime_error("Invalid index at CBinaryBuffer::Write");
    // The bytes may be this buffer's own, which growing moves.
    const std::vector<std::uint8_t> source(bytes.begin(), bytes.end());
    EnsureSize(offset + source.size());
    std::ranges::copy(source, m_block.data() + offset);
    m_size = std::max(m_size, offset + source.size());
}

std::size_t CBinaryBuffer::Read(std::span<std::uint8_t> destination, std::size_t offset) const
{
    if (offset >= m_size)
        throw std::runtime_error("Invalid index at CBinaryBuffer::Read");
    const std::size_t count = std::min(destination.size(), m_size - offset);
    std::copy_n(m_block.data() + offset, count, destination.begin());
    return count;
}

void CBinaryBuffer::ReverseBytes(std::span<std::uint8_t> bytes)
{
    std::ranges::reverse(bytes);
}

std::wstring CBinaryBuffer::ToHexString() const
{
    return CConversions::to_hex_string(m_block.empty() ? nullptr : GetData(), m_size);
}

std::wstring CBinaryBuffer::ToHexString(std::size_t offset, std::size_t length) const
{
    const ByteSpan rest = GetBytes().subspan(std::min(offset, m_size));
    return CConversions::to_hex_string(rest.first(std::min(length, rest.size())));
}

void CBinaryBuffer::FromHexString(const std::wstring& text)
{
    Assign(CConversions::to_byte_array(text));
}

std::uint64_t CBinaryBuffer::ReadUnsigned(std::size_t offset, std::size_t width) const
{
    ItemBytes bytes{};
    const auto item = FirstBytes(bytes, width);
    Read(item, offset);
    if (m_order == EByteOrder::BigEndian)
        ReverseBytes(item);
    return std::bit_cast<std::uint64_t>(bytes);
}

std::int64_t CBinaryBuffer::ReadSigned(std::size_t offset, std::size_t width) const
{
    const std::uint64_t bits = ReadUnsigned(offset, width);
    const std::size_t unusedBits = 8 * (sizeof bits - width);
    return static_cast<std::int64_t>(bits << unusedBits) >> unusedBits;
}

void CBinaryBuffer::WriteInteger(std::uint64_t value, std::size_t offset, std::size_t width)
{
    auto bytes = std::bit_cast<ItemBytes>(value);
    const auto item = FirstBytes(bytes, width);
    if (m_order == EByteOrder::BigEndian)
        ReverseBytes(item);
    Write(item, offset);
}

std::size_t CBinaryBuffer::AppendInteger(std::uint64_t value, std::size_t width)
{
    const std::size_t offset = m_size;
    WriteInteger(value, offset, width);
    return offset;
}

float CBinaryBuffer::ReadFloat(std::size_t offset) const
{
    return std::bit_cast<float>(ReadUInt32(offset));
}

double CBinaryBuffer::ReadDouble(std::size_t offset) const
{
    return std::bit_cast<double>(ReadUnsigned(offset, sizeof(double)));
}

std::int16_t CBinaryBuffer::ReadInt16BigEndian(std::size_t offset) const
{
    std::uint8_t bytes[2]{};
    Read(bytes, offset);
    return static_cast<std::int16_t>(bytes[0] << 8 | bytes[1]);
}

void CBinaryBuffer::WriteInt24(std::int32_t value, std::size_t offset)
{
    WriteInteger(AtMost(kInt24Max, value, "Value is too large for Int24"), offset, 3);
}

void CBinaryBuffer::WriteUInt24(std::uint32_t value, std::size_t offset)
{
    WriteInteger(AtMost(kUInt24Max, value, "Value is too large for UInt24"), offset, 3);
}

void CBinaryBuffer::WriteFloat(float value, std::size_t offset)
{
    WriteUInt32(std::bit_cast<std::uint32_t>(value), offset);
}

void CBinaryBuffer::WriteDouble(double value, std::size_t offset)
{
    WriteInteger(std::bit_cast<std::uint64_t>(value), offset, sizeof value);
}

std::size_t CBinaryBuffer::AppendInt24(std::int32_t value)
{
    return AppendInteger(AtMost(kInt24Max, value, "Value is too large for an Int24"), 3);
}

std::size_t CBinaryBuffer::AppendUInt24(std::uint32_t value)
{
    return AppendInteger(AtMost(kUInt24Max, value, "Value is too large for an UInt24"), 3);
}

std::size_t CBinaryBuffer::AppendFloat(float value)
{
    return AppendUInt32(std::bit_cast<std::uint32_t>(value));
}

std::size_t CBinaryBuffer::AppendDouble(double value)
{
    return AppendInteger(std::bit_cast<std::uint64_t>(value), sizeof value);
}

std::size_t CBinaryBuffer::AppendUInt16BigEndian(std::uint16_t value)
{
    const std::size_t offset = m_size;
    const std::uint8_t bytes[] = {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    Write(bytes, offset);
    return offset;
}

std::size_t CBinaryBuffer::AppendBytes(ByteSpan bytes)
{
    const std::size_t offset = m_size;
    Write(bytes, offset);
    if (m_order == EByteOrder::BigEndian)
        ReverseBytes({m_block.data() + offset, bytes.size()});
    return offset;
}
