/*
 * Checks the byte store beneath the parameters: how numbers are laid out in either byte order,
 * where reading and writing end, and what a refused value leaves behind. An append returns the
 * offset at which its item starts, and the reads use these offsets to fetch the items again. The
 * expected contents are given as hex text, so that the layout is checked apart from the reading.
 */
#include "dtm/device_model/parameters/CBinaryBuffer.h"
#include "dtm/runtime/CatchRule.h"

#include <gmock/gmock.h>

using testing::StrEq;
using testing::ThrowsMessage;

TEST(BinaryBuffer, KeepsItemsInItsByteOrder)
{
    // The order applies to the bytes appended as a block too, which stand reversed in the
    // big-endian case. Only ABCD is the same in both, as it is written by the call with a fixed
    // order.
    const std::pair<EByteOrder, const wchar_t*> cases[] = {
        {EByteOrder::LittleEndian, L"3412"
                                   L"FEFFFF"
                                   L"0000C03F"
                                   L"00000000000004C0"
                                   L"ABCD"
                                   L"0102"},
        {EByteOrder::BigEndian, L"1234"
                                L"FFFFFE"
                                L"3FC00000"
                                L"C004000000000000"
                                L"ABCD"
                                L"0201"},
    };
    for (const auto& [order, hex] : cases) {
        CBinaryBuffer buffer;
        buffer.SetByteOrder(order);
        // Items follow each other without padding, so each offset is the sum of the sizes before
        // it: 2, then 2 + 3 = 5, then 9, 17 and 19.
        EXPECT_EQ(buffer.AppendUInt16(0x1234), 0u);
        EXPECT_EQ(buffer.AppendInt24(-2), 2u);
        EXPECT_EQ(buffer.AppendFloat(1.5f), 5u);
        EXPECT_EQ(buffer.AppendDouble(-2.5), 9u);
        EXPECT_EQ(buffer.AppendUInt16BigEndian(0xABCD), 17u);
        EXPECT_EQ(buffer.AppendBytes(std::vector<std::uint8_t>{1, 2}), 19u);

        EXPECT_EQ(buffer.ToHexString(), hex);
        EXPECT_EQ(buffer.ReadUInt16(0), 0x1234);
        EXPECT_EQ(buffer.ReadInt24(2), -2);
        // The same three bytes give -2 when read as signed and 0xFFFFFE as unsigned.
        EXPECT_EQ(buffer.ReadUInt24(2), 0xFFFFFEu);
        EXPECT_EQ(buffer.ReadFloat(5), 1.5f);
        EXPECT_EQ(buffer.ReadDouble(9), -2.5);
        EXPECT_EQ(buffer.ReadInt16BigEndian(17), 0xABCD - 0x10000);
    }
}

TEST(BinaryBuffer, NeverReachesBeyondItsBytes)
{
    // The 100 given here does not widen what can be reached: after the hex text is taken over, the
    // contents are four bytes and offset 4 is already outside.
    CBinaryBuffer buffer(100);
    buffer.FromHexString(L"0a1B2C3D");
    buffer.WriteUInt16(0xFFEE, 0);

    std::uint8_t rest[4]{};
    // Starting at offset 2, only two of the four bytes are left, and the return value tells how
    // many were copied.
    EXPECT_EQ(buffer.Read(rest, 2), 2u);
    // A number that begins inside but runs over the end is filled up with zeros: 2C 3D reads as
    // 0x00003D2C. Only a start beyond the contents throws.
    EXPECT_EQ(buffer.ReadUInt32(2), 0x3D2Cu);
    EXPECT_EQ(buffer.ToHexString(3, 50), L"3D");
    EXPECT_THROW(buffer.ReadUInt8(4), std::runtime_error);
    EXPECT_THROW(buffer.WriteUInt8(1, 5), std::runtime_error);
    EXPECT_THROW(buffer[4], std::invalid_argument);
    EXPECT_EQ(buffer.ToHexString(), L"EEFF2C3D");
}

TEST(BinaryBuffer, AFailureLeavesItUnchanged)
{
    const CBinaryBuffer original(std::vector<std::uint8_t>{1, 2, 3});
    CBinaryBuffer buffer = original;
    // Reserving room changes neither contents nor equality, as the comparison below shows.
    buffer.EnsureSize(50);

    // 8388608 is 2^23, one more than a signed 24-bit number holds, and 16777216 is 2^24, one more
    // than the unsigned form holds.
    EXPECT_THROW(buffer.AppendInt24(8388608), CBinaryBuffer::RangeError);
    EXPECT_THROW(buffer.WriteUInt24(16777216, 0), CBinaryBuffer::RangeError);
    EXPECT_THROW(buffer.FromHexString(L"0A1"), std::invalid_argument);
    // The first pair is valid and the second is not, so a text that fails halfway must not leave
    // its valid part behind.
    EXPECT_THROW(buffer.FromHexString(L"0AZZ"), std::runtime_error);
    EXPECT_TRUE(buffer.IsEqual(original));

    buffer.FromHexString(L"");
    EXPECT_EQ(buffer.ToHexString(), L"");
}

// Only a handler of everything takes a 24-bit item that does not fit, so the DTM counts it as an unknown failure; the
// lower bound of the signed form is not checked.
TEST(BinaryBuffer, A24BitItemTooLargeIsAnUnknownFailure)
{
    CBinaryBuffer buffer;
    const std::pair<std::function<void()>, const char*> refusals[] = {
        {[&] { buffer.WriteInt24(8388608, 0); }, "Value is too large for Int24"},
        {[&] { buffer.AppendInt24(8388608); }, "Value is too large for an Int24"},
        {[&] { buffer.WriteUInt24(16777216, 0); }, "Value is too large for UInt24"},
        {[&] { buffer.AppendUInt24(0xFFFFFFFF); }, "Value is too large for an UInt24"},
    };
    for (const auto& [refused, complaint] : refusals) {
        SCOPED_TRACE(complaint);
        // The order of the handlers is the check: if RangeError derived from std::exception, the
        // first handler would take it and report a failure.
        try {
            refused();
            ADD_FAILURE() << "taken";
        } catch (const std::exception&) {
            ADD_FAILURE() << "a handler of standard exceptions took it";
        } catch (const CBinaryBuffer::RangeError& error) {
            EXPECT_STREQ(error.what, complaint);
            // CurrentException looks at the exception being handled, so it has to be called inside
            // the handler.
            EXPECT_EQ(CurrentException().GetErrorCode(), ErrorCode::Unknown);
            EXPECT_EQ(CurrentException().GetDescription(), L"");
        }
        EXPECT_TRUE(buffer.IsEmpty());
    }

    // The value lies below -8388608 and is cut to its low 24 bits: 16777216 - 9000000 = 7777216,
    // or 0x76ABC0, stored low byte first.
    EXPECT_EQ(buffer.AppendInt24(-9000000), 0u);
    EXPECT_EQ(buffer.ToHexString(), L"C0AB76");
}
