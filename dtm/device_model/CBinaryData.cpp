/*
 * Wraps a byte vector whose content is replaced as a whole through Assign or changed byte by byte
 * through the checked index operator.
 */
#include "dtm/device_model/CBinaryData.h"

#include "common/CConversions.h"

#include <stdexcept>

void CBinaryData::Clear()
{
    // Swapping with an empty temporary frees the memory, whereas vector::clear would keep the
    // capacity.
    std::vector<std::uint8_t>().swap(m_bytes);
}

void CBinaryData::EnsureSize(std::size_t capacity)
{
    m_bytes.reserve(capacity);
}

void CBinaryData::Assign(const std::uint8_t* source, std::size_t count)
{
    if (source && count > 0)
        m_bytes.assign(source, source + count);
    else
        Clear();
}

void CBinaryData::SetFromString(const std::wstring& hex)
{
    const std::vector<std::uint8_t> bytes = CConversions::to_byte_array(hex);
    Assign(bytes.data(), bytes.size());
}

std::uint8_t& CBinaryData::operator[](std::size_t index)
{
    if (index >= m_bytes.size())
        throw std::invalid_argument("Invalid index at CBinaryData::operator[]");
    return m_bytes[index];
}
