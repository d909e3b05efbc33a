// A growable block of bytes whose index operator tests the bounds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CBinaryData {
public:
    std::size_t GetSize() const { return m_bytes.size(); }
    std::size_t GetCapacity() const { return m_bytes.capacity(); }

    /// Gives the memory back as well.
    void Clear();
    /// Makes room for that many bytes without changing the size.
    void EnsureSize(std::size_t capacity);
    /// A null source clears the block.
    void Assign(const std::uint8_t* source, std::size_t count);
    /// Two hexadecimal digits a byte. A text that cannot be converted throws and leaves the block as it was.
    void SetFromString(const std::wstring& hex);

    /// Throws std::invalid_argument beyond the size.
    std::uint8_t& operator[](std::size_t index);

private:
    std::vector<std::uint8_t> m_bytes;
};
