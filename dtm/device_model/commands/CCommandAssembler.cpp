/*
 * Translates between parameter values and the hexadecimal text of a command's exchange.
 * BuildRequest walks the request items and gathers their bytes in a CRequestWriter;
 * ProcessResponse walks the response items with a CResponseReader and hands on each value as soon
 * as it is read. Values come from and go to the IExchangeValues if one is given, otherwise the
 * parameter memory. Nothing in the bytes marks where a value begins, so both directions rest on
 * the order of the items and the widths of their parameters.
 */
#include "dtm/device_model/commands/CCommandAssembler.h"

#include "common/CConversions.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <stdexcept>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = ETransactionItemKind;

constexpr std::size_t kIndexWidth = 2;

/// A bit field whose lowest mask byte is at least this leaves room for another field in its bytes.
constexpr std::uint8_t kLeavesRoom = 0xF0;

/// The memories keep numbers least significant byte first and the wire wants them the other way round; the same
/// turn serves both directions. Enumerations, texts, dates and times travel as they are kept.
void SwapByteOrder(Bytes& value, EValueType type)
{
    if (IsUnsignedIntegerType(type) || IsSignedIntegerType(type) || IsFloatingPointType(type))
        std::ranges::reverse(value);
}

/// The mask of one byte of a bit field. A field touches the low or the high end of its byte; any other has no bits.
std::uint8_t MaskOfByte(std::uint32_t packingMask, std::size_t index, std::size_t width)
{
    // The mask has 32 bits, so a field can span four bytes at most.
    if (width > sizeof packingMask)
        throw std::invalid_argument("A bit field is wider than its mask");
    // Index 0 takes the highest of the mask bytes in use: 0xF00F with a width of 2 gives 0xF0 for
    // index 0 and 0x0F for index 1.
    const auto mask = static_cast<std::uint8_t>(packingMask >> 8 * (width - 1 - index));
    const int bits = std::popcount(mask);
    // The set bits must form one run from either end. 0x0F has four ones counted from the right
    // and 0xF0 four from the left, so both pass; 0x3C has four bits but none at an end and gives
    // 0.
    return std::countr_one(mask) == bits || std::countl_one(mask) == bits ? mask : 0;
}

class CRequestWriter {
public:
    void Append(const Bytes& bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }

    // Collects fields that share bytes in m_group until the one that closes the group arrives. The
    // fields of a group must follow each other directly: a whole value appended in between would
    // come out ahead of them.
    void AppendBitField(const Bytes& value, std::uint32_t packingMask)
    {
        if (m_group.empty())
            m_group.resize(value.size());
        // Shifts each part up to its place and adds it, which works because the fields of a group
        // do not overlap: 5 under mask 0xF0 gives 0x50, and 3 under 0x0F makes it 0x53.
        for (std::size_t i = 0; i < value.size(); ++i)
            if (const std::uint8_t mask = MaskOfByte(packingMask, i, value.size()))
                m_group.at(i) += static_cast<std::uint8_t>(value[i] << std::countr_zero(mask));
        // The lowest mask byte decides: 0xF0 keeps the group open for another field, 0x0F closes
        // it. The field that holds the low bits therefore has to come last.
        if (static_cast<std::uint8_t>(packingMask) < kLeavesRoom) {
            m_bytes.insert(m_bytes.end(), m_group.rbegin(), m_group.rend());
            m_group.clear();
        }
    }

    std::wstring Finish() const
    {
        // The bytes of an open group are not in m_bytes yet, so the text would lack them.
        if (!m_group.empty())
            throw std::invalid_argument("A request ends in the middle of a group of bit fields");
        return CConversions::to_hex_string(m_bytes);
    }

private:
    Bytes m_bytes;
    Bytes m_group;
};

/// Every read gives nothing when its bytes are not all there.
class CResponseReader {
public:
    explicit CResponseReader(const std::wstring& text) : m_bytes(CConversions::to_byte_array(text)) {}

    std::optional<Bytes> Read(std::size_t width)
    {
        // The offset never passes the end, so the subtraction cannot wrap around.
        if (m_bytes.size() - m_offset < width)
            return std::nullopt;
        const auto start = m_bytes.begin() + static_cast<std::ptrdiff_t>(m_offset);
        m_offset += width;
        return Bytes(start, start + static_cast<std::ptrdiff_t>(width));
    }

    /// Bit fields come in pairs that share their bytes.
    std::optional<Bytes> ReadBitField(std::size_t width, std::uint32_t packingMask)
    {
        auto value = Read(width);
        if (!value)
            return std::nullopt;
        // The first field of a pair steps back so that the second reads the same bytes. From 0x53,
        // mask 0xF0 gives 5 and steps back, then 0x0F gives 3 and moves on. The flag turns only
        // after a successful read.
        m_pairIsOpen = !m_pairIsOpen;
        if (m_pairIsOpen)
            m_offset -= width;
        for (std::size_t i = 0; i < width; ++i) {
            const std::uint8_t mask = MaskOfByte(packingMask, i, width);
            (*value)[i] = static_cast<std::uint8_t>(((*value)[i] & mask) >> std::countr_zero(mask));
        }
        return value;
    }

private:
    Bytes m_bytes;
    std::size_t m_offset = 0;
    bool m_pairIsOpen = false;
};

void PackParameter(CRequestWriter& request, const CPrimitiveParameter& parameter, std::uint32_t packingMask,
                   IExchangeValues* values)
{
    // Pack has to deliver the bytes in the order in which the memory keeps them, because the swap
    // below treats both sources alike.
    Bytes value = values ? values->Pack(parameter) : parameter.GetRawData();
    if (packingMask != CTransactionItem::kWholeValue)
        return request.AppendBitField(value, packingMask);
    SwapByteOrder(value, parameter.GetValueType());
    request.Append(value);
}

std::optional<Bytes> UnpackParameter(CResponseReader& response, const CPrimitiveParameter& parameter,
                                     const CTransactionItem& item)
{
    // The index bytes are consumed only to reach the value; their content is not used.
    if (item.kind == Kind::IndexedParameter && !response.Read(kIndexWidth))
        return std::nullopt;
    if (item.packingMask != CTransactionItem::kWholeValue)
        return response.ReadBitField(parameter.GetRawSize(), item.packingMask);
    auto value = response.Read(parameter.GetRawSize());
    if (value)
        SwapByteOrder(*value, parameter.GetValueType());
    return value;
}

bool UnpackConstant(CResponseReader& response, CTransactionItem& item)
{
    const bool isWord = item.kind == Kind::ConstantWord;
    const auto bytes = response.Read(isWord ? 2 : 1);
    // The answer is stored in the command's own item and stays there after the call. The bytes 12
    // 34 give the word 0x1234; for a single byte, front and back are the same, so the high part is
    // set to 0.
    if (bytes)
        item.constant = static_cast<std::uint16_t>((isWord ? bytes->front() << 8 : 0) | bytes->back());
    return bytes.has_value();
}

} // namespace

// Keeps a reference to the memory, which therefore has to outlive the assembler.
CCommandAssembler::CCommandAssembler(IVirtualMemory& parameters, DeliveryHandler onDelivered)
    : m_parameters(parameters), m_onDelivered(std::move(onDelivered))
{
}

// An unknown command number gives an empty text, as does a command that sends no data; an unknown
// transaction of a known command throws std::out_of_range.
std::wstring CCommandAssembler::BuildRequest(const CommandIdentifier& identifier, IExchangeValues* values) const
{
    const CCommand* command = GetCommand(identifier.number);
    if (!command)
        return {};

    CRequestWriter request;
    for (const CTransactionItem& item : command->GetTransaction(identifier.transaction).GetRequestItems()) {
        const auto low = static_cast<std::uint8_t>(item.constant);
        if (item.kind == Kind::ConstantByte)
            request.Append({low});
        else if (item.kind == Kind::ConstantWord)
            request.Append({static_cast<std::uint8_t>(item.constant >> 8), low});
        else if (item.kind == Kind::Parameter)
            PackParameter(request, m_parameters.GetPrimitiveParameter(item.parameter), item.packingMask, values);
    }
    return request.Finish();
}

bool CCommandAssembler::ProcessResponse(const std::wstring& text, const CommandIdentifier& identifier,
                                        IExchangeValues* values)
{
    CCommand* command = GetCommand(identifier.number);
    // With nothing to unpack the response counts as processed, and its text is not even converted.
    if (!command || !command->HasResponseItems(identifier.transaction))
        return true;

    CResponseReader response(text);
    for (CTransactionItem& item : command->GetTransaction(identifier.transaction).GetResponseItems()) {
        if (item.kind == Kind::ConstantByte || item.kind == Kind::ConstantWord) {
            if (!UnpackConstant(response, item))
                return false;
            continue;
        }
        const CPrimitiveParameter& parameter = m_parameters.GetPrimitiveParameter(item.parameter);
        const auto value = UnpackParameter(response, parameter, item);
        // A response that is too short ends here with false, but the items before this one remain
        // stored and reported; nothing is rolled back.
        if (!value)
            return false;
        // Kept before the model takes it, so that whoever is told of the value finds the answer kept.
        m_parameters.KeepAnswer(item.parameter, *value);
        // With exchange values given, the memory keeps the answer but its own value is not set
        // here.
        if (values)
            values->Store(parameter, *value);
        else
            m_parameters.SetRawValue(item.parameter, *value);
        // Called after the value is stored, so the handler can already read it, and once per item:
        // a parameter that stands twice in the response is reported twice.
        if (m_onDelivered)
            m_onDelivered(item.parameter);
    }
    // Bytes beyond the last item are not looked at and do not make the response fail.
    return true;
}
