/*
 * Keeps each variable as its big-endian wire bytes, in a vector indexed by identifier, and
 * converts at each access through the type and factor of its catalogue row. Get, Set and the text
 * methods go through the encoders and decoders here, while SetBytes stores bytes as they come.
 * Every access passes At, which refuses identifiers without a row. Publish also remembers the last
 * derived value, apart from the bytes.
 */
#include "testbed/positioner/CVariableStore.h"

#include "dtm/catalogues/ParameterCatalogue.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cwctype>
#include <stdexcept>
#include <utility>

// The encoding is written out here, apart from the product's, so that a mistake in one shows against the other.

namespace testbed {
namespace {

using ByteSpan = std::span<const std::uint8_t>;

constexpr int kPackedBits = 6;

void Require(bool condition, const char* complaint, ParameterId id)
{
    if (!condition)
        throw std::invalid_argument("Variable " + std::to_string(id) + ' ' + complaint);
}

// A date is neither number nor text: Get, Set and GetText refuse it, and only its raw bytes can be
// stored.
bool IsNumber(const ParameterRow& row)
{
    return !IsStringType(row.type) && row.type != EValueType::EDate;
}

std::uint32_t ReadBigEndian(ByteSpan bytes)
{
    // Holds four bytes; of a longer span only the last four would remain.
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes)
        value = value << 8 | byte;
    return value;
}

void AppendBigEndian(Bytes& bytes, std::uint32_t value, std::size_t width)
{
    while (width-- > 0)
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 * width));
}

double DecodeNumber(const ParameterRow& row, ByteSpan bytes)
{
    const std::uint32_t raw = ReadBigEndian(bytes);
    if (row.type == EValueType::EFloat)
        return std::bit_cast<float>(raw) * row.factor;
    // Above the type's highest value the sign bit must be set, so two's complement is undone: in a
    // signed 16-bit variable 0xFF9C reads 65436, and 65436 - 65536 gives -100.
    std::int64_t value = raw;
    if (value > GetHighestInteger(row.type))
        value -= std::int64_t{1} << 8 * bytes.size();
    // Dividing by 100 gives exactly the double that the decimal stands for; multiplying by 0.01 may not.
    return static_cast<double>(value) / (1 / row.factor);
}

Bytes EncodeNumber(const ParameterRow& row, double value)
{
    const double device = value / row.factor;
    Bytes bytes;
    if (row.type == EValueType::EFloat) {
        AppendBigEndian(bytes, std::bit_cast<std::uint32_t>(static_cast<float>(device)), row.Width());
    } else {
        // Rounds halves away from zero, then clamps, so a number that is too large ends at the
        // type's limit instead of wrapping round. The cast below keeps the two's complement bits,
        // of which the row's width takes the low bytes.
        const auto whole =
            std::clamp<std::int64_t>(std::llround(device), GetLowestInteger(row.type), GetHighestInteger(row.type));
        AppendBigEndian(bytes, static_cast<std::uint32_t>(whole), row.Width());
    }
    return bytes;
}

std::wstring DecodeText(const ParameterRow& row, ByteSpan bytes)
{
    std::wstring text;
    if (row.type == EValueType::EAscii) {
        // The text ends at the first zero, or at the end of the field when it fills it entirely.
        text.assign(bytes.begin(), std::ranges::find(bytes, 0));
    } else {
        // Takes three bytes for four characters, so the field's width must be a multiple of three.
        for (; !bytes.empty(); bytes = bytes.subspan(3)) {
            const std::uint32_t group = ReadBigEndian(bytes.first(3));
            for (int shift = 3 * kPackedBits; shift >= 0; shift -= kPackedBits) {
                const wchar_t code = group >> shift & 0x3F;
                // Six bits keep only the codes 0x20 to 0x5F: F (0x46) is packed as 6 and gets its
                // 0x40 back here, while the digit 1 (0x31) stays as it is.
                text += static_cast<wchar_t>(code < L' ' ? code + L'@' : code);
            }
        }
    }
    // For a text of nothing but spaces the search gives npos, and npos + 1 is 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(L' ') + 1);
}

Bytes EncodeText(const ParameterRow& row, std::wstring text)
{
    if (row.type == EValueType::EAscii) {
        text.resize(row.length, L'\0');
        return {text.begin(), text.end()};
    }
    text.resize(row.length, L' ');
    Bytes bytes;
    for (std::size_t start = 0; start < text.size(); start += 4) {
        std::uint32_t group = 0;
        // Lower case has no packed code, so letters are stored as capitals and read back that way.
        for (const wchar_t character : text.substr(start, 4))
            group = group << kPackedBits | (std::towupper(character) & 0x3F);
        AppendBigEndian(bytes, group, 3);
    }
    return bytes;
}

} // namespace

CVariableStore::CVariableStore()
{
    for (const auto table : {ParameterCatalogue::StandardRows(), ParameterCatalogue::DeviceSpecificRows()}) {
        for (const ParameterRow& row : table) {
            // Identifiers may have gaps; these get entries with a null row, which At reports as
            // not existing. Real variables start with all bytes zero. The rows are only pointed
            // to, so the catalogue's tables must outlive the store.
            m_variables.resize(std::max<std::size_t>(m_variables.size(), row.id + 1));
            m_variables[row.id] = {&row, Bytes(row.Width()), {}};
        }
    }
}

double CVariableStore::Get(ParameterId id) const
{
    const Variable& variable = At(id);
    Require(IsNumber(*variable.row), "is no number", id);
    return DecodeNumber(*variable.row, variable.bytes);
}

void CVariableStore::Set(ParameterId id, double value)
{
    At(id).bytes = Encode(id, value);
}

void CVariableStore::Publish(ParameterId id, double value)
{
    // Compares with the last published value, not with the stored bytes. After Publish(5) and
    // Set(9), another Publish(5) leaves the 9, and Publish(6) replaces it. The first call always
    // writes, since nothing has been published yet.
    if (std::exchange(At(id).published, value) != value)
        Set(id, value);
}

bool CVariableStore::HasAnyBit(ParameterId id, unsigned mask) const
{
    return (GetInt(id) & mask) != 0;
}

void CVariableStore::SetBits(ParameterId id, unsigned mask, bool on)
{
    Set(id, on ? GetInt(id) | mask : GetInt(id) & ~mask);
}

std::wstring CVariableStore::GetText(ParameterId id) const
{
    const Variable& variable = At(id);
    Require(IsStringType(variable.row->type), "is no text", id);
    return DecodeText(*variable.row, variable.bytes);
}

void CVariableStore::SetText(ParameterId id, std::wstring_view text)
{
    Variable& variable = At(id);
    // A text that is too long throws here; EncodeText by itself would cut it short.
    Require(IsStringType(variable.row->type) && text.size() <= variable.row->length, "cannot hold this text", id);
    variable.bytes = EncodeText(*variable.row, std::wstring(text));
}

void CVariableStore::SetBytes(ParameterId id, ByteSpan bytes)
{
    Variable& variable = At(id);
    Require(bytes.size() == variable.bytes.size(), "has another width", id);
    variable.bytes.assign(bytes.begin(), bytes.end());
}

Bytes CVariableStore::Encode(ParameterId id, double value) const
{
    const ParameterRow& row = *At(id).row;
    Require(IsNumber(row), "is no number", id);
    return EncodeNumber(row, value);
}

VariableWrite CVariableStore::Decode(ParameterId id, ByteSpan bytes) const
{
    const ParameterRow& row = *At(id).row;
    Require(bytes.size() == row.Width(), "has another width", id);
    if (IsStringType(row.type))
        return {.id = id, .text = DecodeText(row, bytes)};
    // A date is reported with the value 0, since it has no number to give.
    return {.id = id, .value = IsNumber(row) ? DecodeNumber(row, bytes) : 0};
}

const CVariableStore::Variable& CVariableStore::At(ParameterId id) const
{
    // The range is checked before the row is looked up, so a negative or too large identifier
    // never reaches the vector.
    Require(id >= 0 && id < std::ssize(m_variables) && m_variables[id].row, "does not exist", id);
    return m_variables[id];
}

CVariableStore::Variable& CVariableStore::At(ParameterId id)
{
    // as_const picks the const overload, without which this would call itself. Casting const away
    // is allowed because the store itself is not const here.
    return const_cast<Variable&>(std::as_const(*this).At(id));
}

} // namespace testbed
