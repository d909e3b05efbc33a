/*
 * Checks the conversion between a parameter's text and its bytes in both directions, for numbers,
 * enumerations, bit fields, strings, dates and times. One table of samples pairs each text with
 * its little-endian bytes and drives both directions. The parameters of a test share one buffer
 * and take their places in it in the order of creation.
 */
#include "tests/dtm/device_model/parameters/ParameterFixture.h"

namespace {

using enum EValueType;

class Encoding : public ParameterFixture {
protected:
    // Picks the factory call by the kind of type. The length matters to strings alone, so callers
    // may pass anything for the others.
    CParameterBase& Create(EValueType type, std::size_t length)
    {
        // A fresh id for each call lets one test create many parameters side by side.
        const ParameterId id = m_nextId++;
        if (IsStringType(type))
            return *factory.CreateStringParameter(id, L"text", type, length);
        if (IsEnumType(type)) {
            CEnumParameter& choice = *factory.CreateEnumParameter(id, L"choice", type);
            // The samples for enumerations use 200 because it is the only value allowed here, and
            // it fits even the 8-bit form. Their text is the number, not the key.
            choice.AddPossibleValue(200, L"key");
            return choice;
        }
        if (IsBitEnumType(type))
            return *factory.CreateBitEnumParameter(id, L"bits", type);
        if (type == EDate)
            return *factory.CreateDateParameter(id, L"date");
        if (type == ETime)
            return *factory.CreateTimeParameter(id, L"time", ETimeFormat::DaysAndTime);
        return *factory.CreateNumericParameter(id, L"number", type);
    }

private:
    ParameterId m_nextId = 0;
};

struct Sample {
    EValueType type;
    std::wstring text;
    Bytes bytes;
};

// Packed ASCII keeps six bits of each character, so TARNO610 takes six bytes: T, A, R and N are
// 010100 000001 010010 001110, or 50 14 8E. A date holds day, month and years since 1900, without
// a check against the calendar. A time holds milliseconds of the day in four bytes, 86399999 being
// 0x05265BFF, then the days in two, 258 being 0x0102.
const Sample kSamples[] = {
    {EUInt8, L"255", {0xFF}},
    {EUInt16, L"4660", {0x34, 0x12}},
    {EUInt24, L"16777214", {0xFE, 0xFF, 0xFF}},
    {EUInt32, L"4294967294", {0xFE, 0xFF, 0xFF, 0xFF}},
    {EInt8, L"-128", {0x80}},
    {EInt16, L"-2", {0xFE, 0xFF}},
    {EInt24, L"-8388608", {0x00, 0x00, 0x80}},
    {EInt32, L"-2147483647", {0x01, 0x00, 0x00, 0x80}},
    {EFloat, L"-12.5", {0x00, 0x00, 0x48, 0xC1}},
    {EDouble, L"0.15625", {0, 0, 0, 0, 0, 0, 0xC4, 0x3F}},
    {EEnum8, L"200", {0xC8}},
    {EEnum16, L"200", {0xC8, 0}},
    {EEnum24, L"200", {0xC8, 0, 0}},
    {EEnum32, L"200", {0xC8, 0, 0, 0}},
    {EBitEnum8, L"129", {0x81}},
    {EBitEnum16, L"32769", {0x01, 0x80}},
    {EBitEnum24, L"8388609", {0x01, 0, 0x80}},
    {EBitEnum32, L"2147483649", {0x01, 0, 0, 0x80}},
    {EPackedAscii, L"TARNO610", {0x50, 0x14, 0x8E, 0x3F, 0x6C, 0x70}},
    {EPackedAscii, L"@_ ?", {0x01, 0xF8, 0x3F}},
    {EAscii, L"a\u00E4", {0x61, 0xE4}},
    {EDate, L"2024-02-31", {31, 2, 124}},
    {ETime, L"258Days-23:59:59.999", {0xFF, 0x5B, 0x26, 0x05, 0x02, 0x01}},
};

} // namespace

TEST_F(Encoding, TextsBecomeTheirBytesOneAfterTheOther)
{
    Bytes all;
    for (const Sample& sample : kSamples) {
        CParameterBase& parameter = Create(sample.type, sample.text.size());
        Enter(parameter, sample.text);
        EXPECT_EQ(parameter.GetRawData(), sample.bytes) << GetValueTypeName(sample.type);
        all.insert(all.end(), sample.bytes.begin(), sample.bytes.end());
    }
    // Comparing the whole buffer also shows that no parameter leaves a gap or overwrites its
    // neighbour.
    EXPECT_TRUE(buffer.IsEqual(CBinaryBuffer(all)));
}

TEST_F(Encoding, BytesBecomeTheirTexts)
{
    for (const Sample& sample : kSamples) {
        CParameterBase& parameter = Create(sample.type, sample.text.size());
        // The bytes are set directly, so the text below can come only from decoding them.
        parameter.SetRawValue(sample.bytes);
        EXPECT_EQ(parameter.GetValueText(), sample.text);
    }
}

TEST_F(Encoding, ABigEndianBufferReversesNumbersButNotTexts)
{
    buffer.SetByteOrder(EByteOrder::BigEndian);
    // 4660 is 0x1234 and now stands high byte first. ABCD packs to 04 20 C4 in either order, since
    // its bytes are a sequence and not one number.
    Enter(Create(EInt16, 0), L"4660");
    Enter(Create(EPackedAscii, 4), L"ABCD");
    EXPECT_EQ(buffer.ToHexString(), L"12340420C4");
}
