// A growable block of bytes with typed access: the values of a parameter memory, or the data of a HART command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

using ByteSpan = std::span<const std::uint8_t>;

enum class EByteOrder { LittleEndian = 0, BigEndian = 1 };

// Not synchronised. A call that throws leaves the buffer as it was.
class CBinaryBuffer {
public:
    /// What a 24-bit item that does not fit throws. It stands outside the std::exception family, so that only a handler
    /// of everything takes it, and the DTM's rule for what it catches counts it as an unknown failure.
    struct RangeError {
        const char* what;
    };

    CBinaryBuffer() = default;
    explicit CBinaryBuffer(std::size_t capacity);
    explicit CBinaryBuffer(ByteSpan bytes);

    void Copy(const CBinaryBuffer& other) { *this = other; }
    void EnsureSize(std::size_t capacity);
    void Assign(ByteSpan bytes);
    void Free();
    void Clear();
    // Applies to the typed items and AppendBytes; Read and Write move bytes as they are.
    void SetByteOrder(EByteOrder order) { m_order = order; }

    const std::uint8_t* GetData() const { return m_block.data(); }
    ByteSpan GetBytes() const { return {m_block.data(), m_size}; }
    std::size_t GetSize() const { return m_size; }
    std::size_t GetCapacity() const { return m_block.size(); }
    bool IsEmpty() const { return m_size == 0; }
    bool IsEqual(const CBinaryBuffer& other) const;
    bool IsNotEqual(const CBinaryBuffer& other) const { return !IsEqual(other); }
    std::uint8_t& operator[](std::size_t index);
    std::uint8_t operator[](std::size_t index) const;

    // The offset may equal the size, which appends.
    void Write(ByteSpan bytes, std::size_t offset);
    // Copies what there is from the offset on, which must lie inside, and returns the count.
    std::size_t Read(std::span<std::uint8_t> destination, std::size_t offset) const;
    static void ReverseBytes(std::span<std::uint8_t> bytes);

    std::wstring ToHexString() const;
    std::wstring ToHexString(std::size_t offset, std::size_t length) const;
    void FromHexString(const std::wstring& text);

    // An item of 1 to 8 bytes. Bytes beyond the end read as zero; writing keeps the value's low bytes.
    std::uint64_t ReadUnsigned(std::size_t offset, std::size_t width) const;
    std::int64_t ReadSigned(std::size_t offset, std::size_t width) const;
    void WriteInteger(std::uint64_t value, std::size_t offset, std::size_t width);

    std::int8_t ReadInt8(std::size_t offset) const { return static_cast<std::int8_t>(ReadSigned(offset, 1)); }
    std::int16_t ReadInt16(std::size_t offset) const { return static_cast<std::int16_t>(ReadSigned(offset, 2)); }
    std::int32_t ReadInt24(std::size_t offset) const { return static_cast<std::int32_t>(ReadSigned(offset, 3)); }
    std::int32_t ReadInt32(std::size_t offset) const { return static_cast<std::int32_t>(ReadSigned(offset, 4)); }
    std::uint8_t ReadUInt8(std::size_t offset) const { return static_cast<std::uint8_t>(ReadUnsigned(offset, 1)); }
    std::uint16_t ReadUInt16(std::size_t offset) const { return static_cast<std::uint16_t>(ReadUnsigned(offset, 2)); }
    std::uint32_t ReadUInt24(std::size_t offset) const { return static_cast<std::uint32_t>(ReadUnsigned(offset, 3)); }
    std::uint32_t ReadUInt32(std::size_t offset) const { return static_cast<std::uint32_t>(ReadUnsigned(offset, 4)); }
    float ReadFloat(std::size_t offset) const;
    double ReadDouble(std::size_t offset) const;
    std::int16_t ReadInt16BigEndian(std::size_t offset) const;

    // The 24-bit forms throw RangeError for a value above their maximum.
    void WriteInt8(std::int8_t value, std::size_t offset) { WriteInteger(value, offset, 1); }
    void WriteInt16(std::int16_t value, std::size_t offset) { WriteInteger(value, offset, 2); }
    void WriteInt24(std::int32_t value, std::size_t offset);
    void WriteInt32(std::int32_t value, std::size_t offset) { WriteInteger(value, offset, 4); }
    void WriteUInt8(std::uint8_t value, std::size_t offset) { WriteInteger(value, offset, 1); }
    void WriteUInt16(std::uint16_t value, std::size_t offset) { WriteInteger(value, offset, 2); }
    void WriteUInt24(std::uint32_t value, std::size_t offset);
    void WriteUInt32(std::uint32_t value, std::size_t offset) { WriteInteger(value, offset, 4); }
    void WriteFloat(float value, std::size_t offset);
    void WriteDouble(double value, std::size_t offset);

    // Each returns the offset of the new item.
    std::size_t AppendInt8(std::int8_t value) { return AppendInteger(value, 1); }
    std::size_t AppendInt16(std::int16_t value) { return AppendInteger(value, 2); }
    std::size_t AppendInt24(std::int32_t value);
    std::size_t AppendInt32(std::int32_t value) { return AppendInteger(value, 4); }
    std::size_t AppendUInt8(std::uint8_t value) { return AppendInteger(value, 1); }
    std::size_t AppendUInt16(std::uint16_t value) { return AppendInteger(value, 2); }
    std::size_t AppendUInt24(std::uint32_t value);
    std::size_t AppendUInt32(std::uint32_t value) { return AppendInteger(value, 4); }
    std::size_t AppendFloat(float value);
    std::size_t AppendDouble(double value);
    std::size_t AppendUInt16BigEndian(std::uint16_t value);
    // The bytes count as one item: a big-endian buffer reverses them.
    std::size_t AppendBytes(ByteSpan bytes);

private:
    std::size_t AppendInteger(std::uint64_t value, std::size_t width);
    void CheckIndex(std::size_t index) const;

    std::vector<std::uint8_t> m_block; // as long as the capacity
    std::size_t m_size = 0;
    EByteOrder m_order = EByteOrder::LittleEndian;
};
