// Each kind of value, as the positioner's bytes and as the text that the model shows, on both architectures.
#include "tests/system/ConnectedDtm.h"

using testbed::Bytes;

namespace {

struct Case {
    ParameterId id;
    const wchar_t* text;
    Bytes bytes;
    bool writable = true;
};

// Written out by hand from the protocol: numbers travel most significant byte first, texts as their characters.
const Case kCases[] = {
    {Param::CmdAdc12N, L"7", {0x07}},
    {Param::MinOpenTime, L"1234", {0x04, 0xD2}},
    {Param::device_id, L"1193046", {0x12, 0x34, 0x56}, false},
    {Param::ValveCycles, L"305419896", {0x12, 0x34, 0x56, 0x78}},
    {Param::Condition1Constant, L"-300", {0xFE, 0xD4}},
    {Param::HallAdc12CntDivisor, L"-2", {0xFF, 0xFF, 0xFF, 0xFE}, false},
    {Param::PARAMETER_CmdPctDigital, L"-0.75", {0xBF, 0x40, 0x00, 0x00}},
    {Param::DisplayLanguage, L"3", {0x03}},
    {Param::SignatureConfig, L"34", {0x22}},
    {Param::tag, L"TARNO610", {0x50, 0x14, 0x8E, 0x3F, 0x6C, 0x70}},
    {Param::CalStrokeOperatorInitials, L"AB", {0x41, 0x42, 0x00, 0x00}},
    {Param::date, L"2024-03-15", {0x0F, 0x03, 0x7C}},
};

class ValueBytes : public ConnectedDtm {
protected:
    void SetUp() override { GoOnline(); }
};

TEST_F(ValueBytes, EachKindIsReadFromItsBytesAndWrittenAsThem)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        ASSERT_NE(ModelValue(c.id), c.text);

        device.SetBytes(c.id, c.bytes);
        RequestRead({c.id});
        Settle();
        EXPECT_EQ(ModelValue(c.id), c.text);
        if (!c.writable)
            continue;

        device.SetBytes(c.id, Bytes(c.bytes.size(), 0));
        RequestWrite({{c.id, c.text}});
        Settle();
        EXPECT_EQ(device.GetBytes(c.id), c.bytes);
        ASSERT_FALSE(device.Exchanges().empty());
        EXPECT_EQ(device.Exchanges().back().command, 201u);
    }
}

} // namespace
