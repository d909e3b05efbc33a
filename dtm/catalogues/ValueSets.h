// The possible values of the catalogues' enumerations and bit enumerations, in the order in which they are offered.
#pragma once

#include "common/DeviceIdentity.h"
#include "dtm/catalogues/ParameterRow.h"

// Several lists borrow a text key of another list, and some hold a key twice: both are intended.
namespace ValueSets {

// Lists the byte values that the catalogues' enumerations can take, with a text key for each. A
// ParameterRow takes a list through Values and keeps only a span, so the arrays must outlive the
// rows, which they do as namespace constants. Two kinds stand side by side: in an enumeration a
// value matches one entry, while in a bit enumeration each entry is the mask of one bit and
// several can hold at once. The order counts, because a row can ask to start at its first value.
// The DeviceIdentity prefix is needed here, as the bare name would mean the array itself.
inline constexpr EnumEntry kManufacturerCode[] = {
    {DeviceIdentity::kManufacturerCode, DeviceIdentity::kManufacturerTextKey}};

// Value and text both come from DeviceIdentity, so a change there reaches this list without an
// edit. The code must fit a byte: a greater constant inside these braces is a narrowing conversion
// and fails to compile.
inline constexpr EnumEntry kDeviceTypeCode[] = {{DeviceIdentity::kDeviceTypeCode, DeviceIdentity::kDeviceTypeTextKey}};

// Masks, not codes: a byte of 5 is 1 + 4 and stands for Multisens_Dev and protocol_bridge_device
// together. Zero has no entry because it means that none of the bits is set.
inline constexpr EnumEntry kDeviceFlags[] = {
    {1, L"Multisens_Dev"}, {2, L"EEPROM_Ctrl"}, {4, L"protocol_bridge_device"}};

inline constexpr EnumEntry kCommandUnit[] = {{39, L"mA"}};

// The codes ascend with wide gaps, so an entry is found by its value and not by its place. Some of
// these units occur again in the kHart lists below, not always under the same code: lbf is 243
// here but 63 in kHartForceUnits, while psi is 6 in both. A code must therefore be looked up in
// the list of its own parameter.
inline constexpr EnumEntry kDynamicVariableUnits[] = {
    {6, L"psi"},      {7, L"bar"},         {10, L"kg/cm\u00B2"}, {12, L"kPA"},    {32, L"\u00B0C"}, {33, L"\u00B0F"},
    {39, L"mA"},      {51, L"sec."},       {52, L"hours"},       {57, L"%"},      {58, L"volts"},   {123, L"scfm"},
    {241, L"cycles"}, {242, L"cycles/hr"}, {243, L"lbf"},        {244, L"%/sec"}, {251, L"none"},
};

// Runs without a gap from 0 to 17 and agrees entry for entry with the start of kDynamicVariables,
// which goes one further. A variable that is renamed or renumbered has to be changed in both
// lists, since neither is built from the other.
inline constexpr EnumEntry kSlotVariables[] = {
    {0, L"CmdmA"},
    {1, L"CmdPctAnalog"},
    {2, L"CmdPctDigital"},
    {3, L"CmdPct"},
    {4, L"CmdPctTarget"},
    {5, L"PsnPct"},
    {6, L"DevPct"},
    {7, L"PilotCmdPct"},
    {8, L"PilotPsnPct"},
    {9, L"TemperatureUser"},
    {10, L"ActuationRatio"},
    {11, L"PilotResponseTime86"},
    {12, L"PneumaticLeakUser"},
    {13, L"PSUser"},
    {14, L"PDUser"},
    {15, L"PAUser"},
    {16, L"PBUser"},
    {17, L"FrictionUser"},
};

// Two bits that can be set together: 3 means that both texts apply, and 0, which has no entry,
// that neither does.
inline constexpr EnumEntry kExtendedStatus[] = {{1, L"Maintenance Required"}, {2, L"Device Variable Alert"}};

inline constexpr EnumEntry kSlotStatus[] = {{0, L"OK"}};

// The values 250 to 253 close this list with the same four texts as in kWriteProtect,
// kDistributors and kBurstModeControlCode. The code 239 is no part of that group and occurs only
// here among the four.
inline constexpr EnumEntry kAnalogAlarmCode[] = {
    {0, L"high"},      {1, L"low"},       {239, L"hold_last_output_value"}, {250, L"not_used"}, {251, L"none"},
    {252, L"unknown"}, {253, L"special"},
};

inline constexpr EnumEntry kPositionTransferFunction[] = {{0, L"linear"}};

// Besides no and yes there are four values that are neither. Code that asks for a yes must compare
// with 1; a test for non-zero would also accept 251, none, and 252, unknown. The same holds for
// the on of kBurstModeControlCode.
inline constexpr EnumEntry kWriteProtect[] = {
    {0, L"no"}, {1, L"yes"}, {250, L"not_used"}, {251, L"none"}, {252, L"unknown"}, {253, L"special"},
};

// Covers 1 to 74 without a gap, then 100, then the general values 250 to 253. There is no entry
// for 0, so a parameter that holds zero has no text in this list. In the numbered entries the key
// ends in the value itself: 74 goes with Distributor_74 and 100 with Distributor_100.
inline constexpr EnumEntry kDistributors[] = {
    {1, L"Distributor_1"},   {2, L"Distributor_2"},   {3, L"Distributor_3"},     {4, L"Distributor_4"},
    {5, L"Distributor_5"},   {6, L"Distributor_6"},   {7, L"Distributor_7"},     {8, L"Distributor_8"},
    {9, L"Distributor_9"},   {10, L"Distributor_10"}, {11, L"Distributor_11"},   {12, L"Distributor_12"},
    {13, L"Distributor_13"}, {14, L"Distributor_14"}, {15, L"Distributor_15"},   {16, L"Distributor_16"},
    {17, L"Distributor_17"}, {18, L"Distributor_18"}, {19, L"Distributor_19"},   {20, L"Distributor_20"},
    {21, L"Distributor_21"}, {22, L"Distributor_22"}, {23, L"Distributor_23"},   {24, L"Distributor_24"},
    {25, L"Distributor_25"}, {26, L"Distributor_26"}, {27, L"Distributor_27"},   {28, L"Distributor_28"},
    {29, L"Distributor_29"}, {30, L"Distributor_30"}, {31, L"Distributor_31"},   {32, L"Distributor_32"},
    {33, L"Distributor_33"}, {34, L"Distributor_34"}, {35, L"Distributor_35"},   {36, L"Distributor_36"},
    {37, L"Distributor_37"}, {38, L"Distributor_38"}, {39, L"Distributor_39"},   {40, L"Distributor_40"},
    {41, L"Distributor_41"}, {42, L"Distributor_42"}, {43, L"Distributor_43"},   {44, L"Distributor_44"},
    {45, L"Distributor_45"}, {46, L"Distributor_46"}, {47, L"Distributor_47"},   {48, L"Distributor_48"},
    {49, L"Distributor_49"}, {50, L"Distributor_50"}, {51, L"Distributor_51"},   {52, L"Distributor_52"},
    {53, L"Distributor_53"}, {54, L"Distributor_54"}, {55, L"Distributor_55"},   {56, L"Distributor_56"},
    {57, L"Distributor_57"}, {58, L"Distributor_58"}, {59, L"Distributor_59"},   {60, L"Distributor_60"},
    {61, L"Distributor_61"}, {62, L"Distributor_62"}, {63, L"Distributor_63"},   {64, L"Distributor_64"},
    {65, L"Distributor_65"}, {66, L"Distributor_66"}, {67, L"Distributor_67"},   {68, L"Distributor_68"},
    {69, L"Distributor_69"}, {70, L"Distributor_70"}, {71, L"Distributor_71"},   {72, L"Distributor_72"},
    {73, L"Distributor_73"}, {74, L"Distributor_74"}, {100, L"Distributor_100"}, {250, L"not_used"},
    {251, L"none"},          {252, L"unknown"},       {253, L"special"},
};

// One entry for each of the eight bits, with the mask as value. The key is put together from the
// byte's number and the mask: bit 5 of byte 10 has the mask 32 and the key
// RawStatus10_32_BitEnumDescr. kStatusBitIndex names the same bit by its running number, 10 * 8 +
// 5 = 85, with the same key, so both lead to one text. That list stops at 85 for this byte; it has
// no 86 or 87 for the masks 64 and 128.
inline constexpr EnumEntry kStatusByte10[] = {
    {1, L"RawStatus10_1_BitEnumDescr"},   {2, L"RawStatus10_2_BitEnumDescr"},     {4, L"RawStatus10_4_BitEnumDescr"},
    {8, L"RawStatus10_8_BitEnumDescr"},   {16, L"RawStatus10_16_BitEnumDescr"},   {32, L"RawStatus10_32_BitEnumDescr"},
    {64, L"RawStatus10_64_BitEnumDescr"}, {128, L"RawStatus10_128_BitEnumDescr"},
};

// All eight bits also have an entry in kStatusBitIndex, at 88 to 95. As a value of this byte, 88
// would mean something else, the bits 8, 16 and 64 together, so masks and running numbers must not
// be mixed.
inline constexpr EnumEntry kStatusByte11[] = {
    {1, L"RawStatus11_1_BitEnumDescr"},   {2, L"RawStatus11_2_BitEnumDescr"},     {4, L"RawStatus11_4_BitEnumDescr"},
    {8, L"RawStatus11_8_BitEnumDescr"},   {16, L"RawStatus11_16_BitEnumDescr"},   {32, L"RawStatus11_32_BitEnumDescr"},
    {64, L"RawStatus11_64_BitEnumDescr"}, {128, L"RawStatus11_128_BitEnumDescr"},
};

// Only the first three bits, masks 1, 2 and 4, have running numbers in kStatusBitIndex, 96 to 98;
// the next number there is 104, the first bit of byte 13.
inline constexpr EnumEntry kStatusByte12[] = {
    {1, L"RawStatus12_1_BitEnumDescr"},   {2, L"RawStatus12_2_BitEnumDescr"},     {4, L"RawStatus12_4_BitEnumDescr"},
    {8, L"RawStatus12_8_BitEnumDescr"},   {16, L"RawStatus12_16_BitEnumDescr"},   {32, L"RawStatus12_32_BitEnumDescr"},
    {64, L"RawStatus12_64_BitEnumDescr"}, {128, L"RawStatus12_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte13[] = {
    {1, L"RawStatus13_1_BitEnumDescr"},   {2, L"RawStatus13_2_BitEnumDescr"},     {4, L"RawStatus13_4_BitEnumDescr"},
    {8, L"RawStatus13_8_BitEnumDescr"},   {16, L"RawStatus13_16_BitEnumDescr"},   {32, L"RawStatus13_32_BitEnumDescr"},
    {64, L"RawStatus13_64_BitEnumDescr"}, {128, L"RawStatus13_128_BitEnumDescr"},
};

// kStatusBitIndex leaves this byte out altogether, jumping from 111 to 120, so its bits have a
// text but can't be named by running number.
inline constexpr EnumEntry kStatusByte14[] = {
    {1, L"RawStatus14_1_BitEnumDescr"},   {2, L"RawStatus14_2_BitEnumDescr"},     {4, L"RawStatus14_4_BitEnumDescr"},
    {8, L"RawStatus14_8_BitEnumDescr"},   {16, L"RawStatus14_16_BitEnumDescr"},   {32, L"RawStatus14_32_BitEnumDescr"},
    {64, L"RawStatus14_64_BitEnumDescr"}, {128, L"RawStatus14_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte15[] = {
    {1, L"RawStatus15_1_BitEnumDescr"},   {2, L"RawStatus15_2_BitEnumDescr"},     {4, L"RawStatus15_4_BitEnumDescr"},
    {8, L"RawStatus15_8_BitEnumDescr"},   {16, L"RawStatus15_16_BitEnumDescr"},   {32, L"RawStatus15_32_BitEnumDescr"},
    {64, L"RawStatus15_64_BitEnumDescr"}, {128, L"RawStatus15_128_BitEnumDescr"},
};

// Names no bit at all: zero reads as normal, and any other value has no entry.
inline constexpr EnumEntry kNormalOnly[] = {{0, L"normal"}};

// The number 128 occurs in both views of this byte with different meanings. Here it is the mask of
// the highest bit, RawStatus16_128, while in kStatusBitIndex it is 16 * 8 + 0 and so the lowest
// bit, RawStatus16_1.
inline constexpr EnumEntry kStatusByte16[] = {
    {1, L"RawStatus16_1_BitEnumDescr"},   {2, L"RawStatus16_2_BitEnumDescr"},     {4, L"RawStatus16_4_BitEnumDescr"},
    {8, L"RawStatus16_8_BitEnumDescr"},   {16, L"RawStatus16_16_BitEnumDescr"},   {32, L"RawStatus16_32_BitEnumDescr"},
    {64, L"RawStatus16_64_BitEnumDescr"}, {128, L"RawStatus16_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte17[] = {
    {1, L"RawStatus17_1_BitEnumDescr"},   {2, L"RawStatus17_2_BitEnumDescr"},     {4, L"RawStatus17_4_BitEnumDescr"},
    {8, L"RawStatus17_8_BitEnumDescr"},   {16, L"RawStatus17_16_BitEnumDescr"},   {32, L"RawStatus17_32_BitEnumDescr"},
    {64, L"RawStatus17_64_BitEnumDescr"}, {128, L"RawStatus17_128_BitEnumDescr"},
};

// Mask 128 has a text here but no running number in kStatusBitIndex, where 150 is followed by 152.
inline constexpr EnumEntry kStatusByte18[] = {
    {1, L"RawStatus18_1_BitEnumDescr"},   {2, L"RawStatus18_2_BitEnumDescr"},     {4, L"RawStatus18_4_BitEnumDescr"},
    {8, L"RawStatus18_8_BitEnumDescr"},   {16, L"RawStatus18_16_BitEnumDescr"},   {32, L"RawStatus18_32_BitEnumDescr"},
    {64, L"RawStatus18_64_BitEnumDescr"}, {128, L"RawStatus18_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte19[] = {
    {1, L"RawStatus19_1_BitEnumDescr"},   {2, L"RawStatus19_2_BitEnumDescr"},     {4, L"RawStatus19_4_BitEnumDescr"},
    {8, L"RawStatus19_8_BitEnumDescr"},   {16, L"RawStatus19_16_BitEnumDescr"},   {32, L"RawStatus19_32_BitEnumDescr"},
    {64, L"RawStatus19_64_BitEnumDescr"}, {128, L"RawStatus19_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte20[] = {
    {1, L"RawStatus20_1_BitEnumDescr"},   {2, L"RawStatus20_2_BitEnumDescr"},     {4, L"RawStatus20_4_BitEnumDescr"},
    {8, L"RawStatus20_8_BitEnumDescr"},   {16, L"RawStatus20_16_BitEnumDescr"},   {32, L"RawStatus20_32_BitEnumDescr"},
    {64, L"RawStatus20_64_BitEnumDescr"}, {128, L"RawStatus20_128_BitEnumDescr"},
};

// Bytes 21, 22 and 23 would take the running numbers 168 to 191, and kStatusBitIndex has none of
// them. Their texts are therefore reached only through the lists of the bytes themselves.
inline constexpr EnumEntry kStatusByte21[] = {
    {1, L"RawStatus21_1_BitEnumDescr"},   {2, L"RawStatus21_2_BitEnumDescr"},     {4, L"RawStatus21_4_BitEnumDescr"},
    {8, L"RawStatus21_8_BitEnumDescr"},   {16, L"RawStatus21_16_BitEnumDescr"},   {32, L"RawStatus21_32_BitEnumDescr"},
    {64, L"RawStatus21_64_BitEnumDescr"}, {128, L"RawStatus21_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte22[] = {
    {1, L"RawStatus22_1_BitEnumDescr"},   {2, L"RawStatus22_2_BitEnumDescr"},     {4, L"RawStatus22_4_BitEnumDescr"},
    {8, L"RawStatus22_8_BitEnumDescr"},   {16, L"RawStatus22_16_BitEnumDescr"},   {32, L"RawStatus22_32_BitEnumDescr"},
    {64, L"RawStatus22_64_BitEnumDescr"}, {128, L"RawStatus22_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte23[] = {
    {1, L"RawStatus23_1_BitEnumDescr"},   {2, L"RawStatus23_2_BitEnumDescr"},     {4, L"RawStatus23_4_BitEnumDescr"},
    {8, L"RawStatus23_8_BitEnumDescr"},   {16, L"RawStatus23_16_BitEnumDescr"},   {32, L"RawStatus23_32_BitEnumDescr"},
    {64, L"RawStatus23_64_BitEnumDescr"}, {128, L"RawStatus23_128_BitEnumDescr"},
};

inline constexpr EnumEntry kBurstModeControlCode[] = {
    {0, L"off"}, {1, L"on"}, {250, L"not_used"}, {251, L"none"}, {252, L"unknown"}, {253, L"special"},
};

// The value is the command's own number and the key is the same number written out, hence the
// uneven steps. kBurstCommands offers the same six numbers under keys that begin with CMD; a
// command added to one list does not appear in the other.
inline constexpr EnumEntry kBurstModeCmdNum[] = {
    {1, L"1"}, {2, L"2"}, {3, L"3"}, {9, L"9"}, {33, L"33"}, {48, L"48"},
};

// Bits that can be combined: 3 holds the first two. The key of mask 2 is borrowed by
// kCardOutOfService for its value 1, so rewording that text changes what is shown there as well.
inline constexpr EnumEntry kControlEnable[] = {
    {1, L"ControlEnable_1_BitEnumDescr"},   {2, L"ControlEnable_2_BitEnumDescr"},
    {4, L"ControlEnable_4_BitEnumDescr"},   {8, L"ControlEnable_8_BitEnumDescr"},
    {16, L"ControlEnable_16_BitEnumDescr"}, {32, L"ControlEnable_32_BitEnumDescr"},
    {64, L"ControlEnable_64_BitEnumDescr"}, {128, L"ControlEnable_128_BitEnumDescr"},
};

// Value v names bit v % 8 of status byte v / 8.
inline constexpr EnumEntry kStatusBitIndex[] = {
    {0, L"RawStatus0_1_BitEnumDescr"},      {1, L"RawStatus0_2_BitEnumDescr"},
    {2, L"RawStatus0_4_BitEnumDescr"},      {3, L"RawStatus0_8_BitEnumDescr"},
    {4, L"RawStatus0_16_BitEnumDescr"},     {8, L"RawStatus1_1_BitEnumDescr"},
    {9, L"RawStatus1_2_BitEnumDescr"},      {10, L"RawStatus1_4_BitEnumDescr"},
    {11, L"RawStatus1_8_BitEnumDescr"},     {12, L"RawStatus1_16_BitEnumDescr"},
    {13, L"RawStatus1_32_BitEnumDescr"},    {16, L"RawStatus2_1_BitEnumDescr"},
    {17, L"RawStatus2_2_BitEnumDescr"},     {18, L"RawStatus2_4_BitEnumDescr"},
    {19, L"RawStatus2_8_BitEnumDescr"},     {20, L"RawStatus2_16_BitEnumDescr"},
    {21, L"RawStatus2_32_BitEnumDescr"},    {24, L"RawStatus3_1_BitEnumDescr"},
    {25, L"RawStatus3_2_BitEnumDescr"},     {26, L"RawStatus3_4_BitEnumDescr"},
    {27, L"RawStatus3_8_BitEnumDescr"},     {28, L"RawStatus3_16_BitEnumDescr"},
    {29, L"RawStatus3_32_BitEnumDescr"},    {30, L"RawStatus3_64_BitEnumDescr"},
    {32, L"RawStatus4_1_BitEnumDescr"},     {33, L"RawStatus4_2_BitEnumDescr"},
    {34, L"RawStatus4_4_BitEnumDescr"},     {35, L"RawStatus4_8_BitEnumDescr"},
    {36, L"RawStatus4_16_BitEnumDescr"},    {37, L"RawStatus4_32_BitEnumDescr"},
    {40, L"RawStatus5_1_BitEnumDescr"},     {41, L"RawStatus5_2_BitEnumDescr"},
    {42, L"RawStatus5_4_BitEnumDescr"},     {43, L"RawStatus5_8_BitEnumDescr"},
    {44, L"RawStatus5_16_BitEnumDescr"},    {45, L"RawStatus5_32_BitEnumDescr"},
    {46, L"RawStatus5_64_BitEnumDescr"},    {48, L"RawStatus6_1_BitEnumDescr"},
    {49, L"RawStatus6_2_BitEnumDescr"},     {50, L"RawStatus6_4_BitEnumDescr"},
    {51, L"RawStatus6_8_BitEnumDescr"},     {80, L"RawStatus10_1_BitEnumDescr"},
    {81, L"RawStatus10_2_BitEnumDescr"},    {82, L"RawStatus10_4_BitEnumDescr"},
    {83, L"RawStatus10_8_BitEnumDescr"},    {84, L"RawStatus10_16_BitEnumDescr"},
    {85, L"RawStatus10_32_BitEnumDescr"},   {88, L"RawStatus11_1_BitEnumDescr"},
    {89, L"RawStatus11_2_BitEnumDescr"},    {90, L"RawStatus11_4_BitEnumDescr"},
    {91, L"RawStatus11_8_BitEnumDescr"},    {92, L"RawStatus11_16_BitEnumDescr"},
    {93, L"RawStatus11_32_BitEnumDescr"},   {94, L"RawStatus11_64_BitEnumDescr"},
    {95, L"RawStatus11_128_BitEnumDescr"},  {96, L"RawStatus12_1_BitEnumDescr"},
    {97, L"RawStatus12_2_BitEnumDescr"},    {98, L"RawStatus12_4_BitEnumDescr"},
    {104, L"RawStatus13_1_BitEnumDescr"},   {105, L"RawStatus13_2_BitEnumDescr"},
    {106, L"RawStatus13_4_BitEnumDescr"},   {107, L"RawStatus13_8_BitEnumDescr"},
    {108, L"RawStatus13_16_BitEnumDescr"},  {109, L"RawStatus13_32_BitEnumDescr"},
    {110, L"RawStatus13_64_BitEnumDescr"},  {111, L"RawStatus13_128_BitEnumDescr"},
    {120, L"RawStatus15_1_BitEnumDescr"},   {121, L"RawStatus15_2_BitEnumDescr"},
    {122, L"RawStatus15_4_BitEnumDescr"},   {123, L"RawStatus15_8_BitEnumDescr"},
    {124, L"RawStatus15_16_BitEnumDescr"},  {125, L"RawStatus15_32_BitEnumDescr"},
    {126, L"RawStatus15_64_BitEnumDescr"},  {127, L"RawStatus15_128_BitEnumDescr"},
    {128, L"RawStatus16_1_BitEnumDescr"},   {129, L"RawStatus16_2_BitEnumDescr"},
    {130, L"RawStatus16_4_BitEnumDescr"},   {131, L"RawStatus16_8_BitEnumDescr"},
    {132, L"RawStatus16_16_BitEnumDescr"},  {133, L"RawStatus16_32_BitEnumDescr"},
    {134, L"RawStatus16_64_BitEnumDescr"},  {135, L"RawStatus16_128_BitEnumDescr"},
    {136, L"RawStatus17_1_BitEnumDescr"},   {137, L"RawStatus17_2_BitEnumDescr"},
    {138, L"RawStatus17_4_BitEnumDescr"},   {139, L"RawStatus17_8_BitEnumDescr"},
    {140, L"RawStatus17_16_BitEnumDescr"},  {141, L"RawStatus17_32_BitEnumDescr"},
    {142, L"RawStatus17_64_BitEnumDescr"},  {143, L"RawStatus17_128_BitEnumDescr"},
    {144, L"RawStatus18_1_BitEnumDescr"},   {145, L"RawStatus18_2_BitEnumDescr"},
    {146, L"RawStatus18_4_BitEnumDescr"},   {147, L"RawStatus18_8_BitEnumDescr"},
    {148, L"RawStatus18_16_BitEnumDescr"},  {149, L"RawStatus18_32_BitEnumDescr"},
    {150, L"RawStatus18_64_BitEnumDescr"},  {152, L"RawStatus19_1_BitEnumDescr"},
    {153, L"RawStatus19_2_BitEnumDescr"},   {154, L"RawStatus19_4_BitEnumDescr"},
    {155, L"RawStatus19_8_BitEnumDescr"},   {156, L"RawStatus19_16_BitEnumDescr"},
    {157, L"RawStatus19_32_BitEnumDescr"},  {160, L"RawStatus20_1_BitEnumDescr"},
    {161, L"RawStatus20_2_BitEnumDescr"},   {162, L"RawStatus20_4_BitEnumDescr"},
    {163, L"RawStatus20_8_BitEnumDescr"},   {164, L"RawStatus20_16_BitEnumDescr"},
    {165, L"RawStatus20_32_BitEnumDescr"},  {166, L"RawStatus20_64_BitEnumDescr"},
    {167, L"RawStatus20_128_BitEnumDescr"}, {192, L"RawStatus24_1_BitEnumDescr"},
    {193, L"RawStatus24_2_BitEnumDescr"},   {194, L"RawStatus24_4_BitEnumDescr"},
    {200, L"RawStatus25_1_BitEnumDescr"},   {201, L"RawStatus25_2_BitEnumDescr"},
    {202, L"RawStatus25_4_BitEnumDescr"},   {203, L"RawStatus25_8_BitEnumDescr"},
    {204, L"RawStatus25_16_BitEnumDescr"},  {205, L"RawStatus25_32_BitEnumDescr"},
    {206, L"RawStatus25_64_BitEnumDescr"},  {208, L"RawStatus26_1_BitEnumDescr"},
    {209, L"RawStatus26_2_BitEnumDescr"},   {210, L"RawStatus26_4_BitEnumDescr"},
    {211, L"RawStatus26_8_BitEnumDescr"},   {216, L"RawStatus27_1_BitEnumDescr"},
    {217, L"RawStatus27_2_BitEnumDescr"},   {218, L"RawStatus27_4_BitEnumDescr"},
    {219, L"RawStatus27_8_BitEnumDescr"},   {220, L"RawStatus27_16_BitEnumDescr"},
    {221, L"RawStatus27_32_BitEnumDescr"},  {222, L"RawStatus27_64_BitEnumDescr"},
    {223, L"RawStatus27_128_BitEnumDescr"}, {224, L"RawStatus28_1_BitEnumDescr"},
    {225, L"RawStatus28_2_BitEnumDescr"},   {226, L"RawStatus28_4_BitEnumDescr"},
    {227, L"RawStatus28_8_BitEnumDescr"},   {228, L"RawStatus28_16_BitEnumDescr"},
    {229, L"RawStatus28_32_BitEnumDescr"},  {230, L"RawStatus28_64_BitEnumDescr"},
};

// This list and the seven after it each describe one bit, left in its place instead of shifted
// down. The non-zero value is the mask, from 1 here to 128 in the last, and the zero entry names
// the other position. To look a whole byte up, mask it first: 9 is 1 + 8, so 9 & 1 = 1 gives
// AirActOpen here and 9 & 8 = 8 gives CharLinear in kDipSwSavedCharacterizationType. The unmasked
// 9 is found in neither list.
inline constexpr EnumEntry kDipSwSavedAirAction[] = {{0, L"AirActClose"}, {1, L"AirActOpen"}};

inline constexpr EnumEntry kDipSwSavedPilotAction[] = {{0, L"PilotSingle"}, {2, L"PilotDouble"}};

// The value 4 is the mask of the third bit and only by chance the number in its text; the cleared
// bit, 0, stands for 20 mA.
inline constexpr EnumEntry kDipSwSavedSignalClosed[] = {{0, L"20 mA"}, {4, L"4 mA"}};

// The cleared bit has the key of the custom curve, so zero is a real choice and not "unset".
// kCharacterizationCurveSelect uses CharCustom again, but there for the value 6.
inline constexpr EnumEntry kDipSwSavedCharacterizationType[] = {{0, L"CharCustom"}, {8, L"CharLinear"}};

// On is 16 here, not 1. kSwitchedOffOn has the same two keys for 0 and 1, yet it can't stand in
// for this list, because 16 would find no entry.
inline constexpr EnumEntry kDipSwSavedAutoTune[] = {{0, L"off"}, {16, L"on"}};

inline constexpr EnumEntry kDipSwSavedQuickCalibration[] = {{0, L"QCJog"}, {32, L"QCAuto"}};

inline constexpr EnumEntry kDipSwSavedValveStability[] = {{0, L"ValFricHi"}, {64, L"ValFricLo"}};

inline constexpr EnumEntry kDipSwSavedSpare[] = {{0, L"B"}, {128, L"A"}};

// Three codes have keys of their own, 0, 2 and 3; 1 has no entry. The last two values recur
// through the lists on valve and actuator: 254 with ALLOTHER, which is ParameterRowSyntax::kOther,
// and 255 with MFC_NC. They stand at the end of each such list, so that the special choices follow
// the ordinary ones when the entries are offered in order.
inline constexpr EnumEntry kValveFailDirection[] = {
    {0, L"DC_Fail_Position_0_EnumDescr"},
    {2, L"DC_Fail_Position_2_EnumDescr"},
    {3, L"DC_Fail_Position_3_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

inline constexpr EnumEntry kValveType[] = {
    {0, L"DC_Valve_LR_0_EnumDescr"}, {4, L"DC_Valve_LR_4_EnumDescr"}, {254, L"ALLOTHER"}, {255, L"MFC_NC"}};

inline constexpr EnumEntry kFutureByte[] = {{0, L"FutureByte0"}, {1, L"FutureByte1"}};

inline constexpr EnumEntry kStatusPressBoardPresent[] = {{0, L"PressBoardAbsent"}, {1, L"Status_PressBoardPresent"}};

inline constexpr EnumEntry kStatusLcdPresent[] = {{0, L"LcdAbsent"}, {1, L"Status_LcdPresent"}};

// Values 0 to 11 run without a gap, and that far place and value agree. ALLOTHER ends this: it
// stands at place 12 but has the value 254, so even here a value must not be used as a subscript.
inline constexpr EnumEntry kBodyMaterials[] = {
    {0, L"VALVE_Body_Mat_0_EnumDescr"},
    {1, L"VALVE_Body_Mat_1_EnumDescr"},
    {2, L"VALVE_Body_Mat_2_EnumDescr"},
    {3, L"VALVE_Body_Mat_3_EnumDescr"},
    {4, L"VALVE_Body_Mat_4_EnumDescr"},
    {5, L"VALVE_Body_Mat_5_EnumDescr"},
    {6, L"VALVE_Body_Mat_6_EnumDescr"},
    {7, L"VALVE_Body_Mat_7_EnumDescr"},
    {8, L"VALVE_Body_Mat_8_EnumDescr"},
    {9, L"VALVE_Body_Mat_9_EnumDescr"},
    {10, L"VALVE_Body_Mat_10_EnumDescr"},
    {11, L"VALVE_Body_Mat_11_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

inline constexpr EnumEntry kBodySizes[] = {
    {0, L"VALVE_Body_Size_0_EnumDescr"},
    {1, L"VALVE_Body_Size_1_EnumDescr"},
    {2, L"VALVE_Body_Size_2_EnumDescr"},
    {3, L"VALVE_Body_Size_3_EnumDescr"},
    {4, L"VALVE_Body_Size_4_EnumDescr"},
    {5, L"VALVE_Body_Size_5_EnumDescr"},
    {6, L"VALVE_Body_Size_6_EnumDescr"},
    {7, L"VALVE_Body_Size_7_EnumDescr"},
    {8, L"VALVE_Body_Size_8_EnumDescr"},
    {9, L"VALVE_Body_Size_9_EnumDescr"},
    {10, L"VALVE_Body_Size_10_EnumDescr"},
    {11, L"VALVE_Body_Size_11_EnumDescr"},
    {12, L"VALVE_Body_Size_12_EnumDescr"},
    {13, L"VALVE_Body_Size_13_EnumDescr"},
    {14, L"VALVE_Body_Size_14_EnumDescr"},
    {15, L"VALVE_Body_Size_15_EnumDescr"},
    {16, L"VALVE_Body_Size_16_EnumDescr"},
    {17, L"VALVE_Body_Size_17_EnumDescr"},
    {18, L"VALVE_Body_Size_18_EnumDescr"},
    {19, L"VALVE_Body_Size_19_EnumDescr"},
    {20, L"VALVE_Body_Size_20_EnumDescr"},
    {21, L"VALVE_Body_Size_21_EnumDescr"},
    {22, L"VALVE_Body_Size_22_EnumDescr"},
    {23, L"VALVE_Body_Size_23_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

inline constexpr EnumEntry kEndConnections[] = {
    {0, L"VALVE_End_Con_0_EnumDescr"},
    {1, L"VALVE_End_Con_1_EnumDescr"},
    {2, L"VALVE_End_Con_2_EnumDescr"},
    {3, L"VALVE_End_Con_3_EnumDescr"},
    {4, L"VALVE_End_Con_4_EnumDescr"},
    {5, L"VALVE_End_Con_5_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

// Key and value part here: 8 goes with the key numbered 1. A key can therefore not be made from
// the value, nor the value read out of the key; the pairs have to be kept as they are written.
inline constexpr EnumEntry kValveFlowDirection[] = {
    {0, L"VALVE_Flow_Dir_0_EnumDescr"}, {8, L"VALVE_Flow_Dir_1_EnumDescr"}, {254, L"ALLOTHER"}, {255, L"MFC_NC"}};

inline constexpr EnumEntry kLeakageClasses[] = {
    {0, L"VALVE_Leak_Class_0_EnumDescr"},
    {1, L"VALVE_Leak_Class_1_EnumDescr"},
    {2, L"VALVE_Leak_Class_2_EnumDescr"},
    {3, L"VALVE_Leak_Class_3_EnumDescr"},
    {4, L"VALVE_Leak_Class_4_EnumDescr"},
    {5, L"VALVE_Leak_Class_5_EnumDescr"},
    {6, L"VALVE_Leak_Class_6_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

inline constexpr EnumEntry kValveManufacturers[] = {
    {0, L"VALVE_Manufact_0_EnumDescr"},
    {1, L"VALVE_Manufact_1_EnumDescr"},
    {2, L"VALVE_Manufact_2_EnumDescr"},
    {3, L"VALVE_Manufact_3_EnumDescr"},
    {4, L"VALVE_Manufact_4_EnumDescr"},
    {5, L"VALVE_Manufact_5_EnumDescr"},
    {6, L"VALVE_Manufact_6_EnumDescr"},
    {7, L"VALVE_Manufact_7_EnumDescr"},
    {8, L"VALVE_Manufact_8_EnumDescr"},
    {9, L"VALVE_Manufact_9_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

inline constexpr EnumEntry kPackingTypes[] = {
    {0, L"VALVE_Pack_Type_0_EnumDescr"},
    {1, L"VALVE_Pack_Type_1_EnumDescr"},
    {2, L"VALVE_Pack_Type_2_EnumDescr"},
    {3, L"VALVE_Pack_Type_3_EnumDescr"},
    {4, L"VALVE_Pack_Type_4_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

inline constexpr EnumEntry kPressureClasses[] = {
    {0, L"VALVE_Press_Class_0_EnumDescr"},
    {1, L"VALVE_Press_Class_1_EnumDescr"},
    {2, L"VALVE_Press_Class_2_EnumDescr"},
    {3, L"VALVE_Press_Class_3_EnumDescr"},
    {4, L"VALVE_Press_Class_4_EnumDescr"},
    {5, L"VALVE_Press_Class_5_EnumDescr"},
    {6, L"VALVE_Press_Class_6_EnumDescr"},
    {7, L"VALVE_Press_Class_7_EnumDescr"},
    {8, L"VALVE_Press_Class_8_EnumDescr"},
    {9, L"VALVE_Press_Class_9_EnumDescr"},
    {10, L"VALVE_Press_Class_10_EnumDescr"},
    {11, L"VALVE_Press_Class_11_EnumDescr"},
    {12, L"VALVE_Press_Class_12_EnumDescr"},
    {13, L"VALVE_Press_Class_13_EnumDescr"},
    {14, L"VALVE_Press_Class_14_EnumDescr"},
    {15, L"VALVE_Press_Class_15_EnumDescr"},
    {16, L"VALVE_Press_Class_16_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

// The values fall into the runs 0 to 14, 20 to 31 and 37 to 43 and the single 51, then the special
// values. Past 14 place and value differ: model 20 stands at place 15, counted from zero. A value
// out of a gap, such as 15 or 36, has no entry, so a search here has to allow for finding nothing.
inline constexpr EnumEntry kValveModels[] = {
    {0, L"VALVE_Model_0_EnumDescr"},
    {1, L"VALVE_Model_1_EnumDescr"},
    {2, L"VALVE_Model_2_EnumDescr"},
    {3, L"VALVE_Model_3_EnumDescr"},
    {4, L"VALVE_Model_4_EnumDescr"},
    {5, L"VALVE_Model_5_EnumDescr"},
    {6, L"VALVE_Model_6_EnumDescr"},
    {7, L"VALVE_Model_7_EnumDescr"},
    {8, L"VALVE_Model_8_EnumDescr"},
    {9, L"VALVE_Model_9_EnumDescr"},
    {10, L"VALVE_Model_10_EnumDescr"},
    {11, L"VALVE_Model_11_EnumDescr"},
    {12, L"VALVE_Model_12_EnumDescr"},
    {13, L"VALVE_Model_13_EnumDescr"},
    {14, L"VALVE_Model_14_EnumDescr"},
    {20, L"VALVE_Model_20_EnumDescr"},
    {21, L"VALVE_Model_21_EnumDescr"},
    {22, L"VALVE_Model_22_EnumDescr"},
    {23, L"VALVE_Model_23_EnumDescr"},
    {24, L"VALVE_Model_24_EnumDescr"},
    {25, L"VALVE_Model_25_EnumDescr"},
    {26, L"VALVE_Model_26_EnumDescr"},
    {27, L"VALVE_Model_27_EnumDescr"},
    {28, L"VALVE_Model_28_EnumDescr"},
    {29, L"VALVE_Model_29_EnumDescr"},
    {30, L"VALVE_Model_30_EnumDescr"},
    {31, L"VALVE_Model_31_EnumDescr"},
    {37, L"VALVE_Model_37_EnumDescr"},
    {38, L"VALVE_Model_38_EnumDescr"},
    {39, L"VALVE_Model_39_EnumDescr"},
    {40, L"VALVE_Model_40_EnumDescr"},
    {41, L"VALVE_Model_41_EnumDescr"},
    {42, L"VALVE_Model_42_EnumDescr"},
    {43, L"VALVE_Model_43_EnumDescr"},
    {51, L"VALVE_Model_51_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

inline constexpr EnumEntry kTrimMaterials[] = {
    {0, L"VT_Trim_Material_0_EnumDescr"},
    {1, L"VT_Trim_Material_1_EnumDescr"},
    {2, L"VT_Trim_Material_2_EnumDescr"},
    {3, L"VT_Trim_Material_3_EnumDescr"},
    {4, L"VT_Trim_Material_4_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

inline constexpr EnumEntry kTrimCharacteristics[] = {
    {0, L"VT_Trim_Char_0_EnumDescr"},
    {1, L"VT_Trim_Char_1_EnumDescr"},
    {2, L"VT_Trim_Char_2_EnumDescr"},
    {3, L"VT_Trim_Char_3_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

// The key of value 3 is used once more, in kBonnetType for the value 0. The text thus serves two
// lists under different numbers, and an edit to it shows in both.
inline constexpr EnumEntry kTrimTypes[] = {
    {0, L"VT_Trim_Type_0_EnumDescr"},
    {1, L"VT_Trim_Type_1_EnumDescr"},
    {2, L"VT_Trim_Type_2_EnumDescr"},
    {3, L"VT_Trim_Type_3_EnumDescr"},
    {4, L"VT_Trim_Type_4_EnumDescr"},
    {5, L"VT_Trim_Type_5_EnumDescr"},
    {6, L"VT_Trim_Type_6_EnumDescr"},
    {7, L"VT_Trim_Type_7_EnumDescr"},
    {8, L"VT_Trim_Type_8_EnumDescr"},
    {9, L"VT_Trim_Type_9_EnumDescr"},
    {10, L"VT_Trim_Type_10_EnumDescr"},
    {11, L"VT_Trim_Type_11_EnumDescr"},
    {12, L"VT_Trim_Type_12_EnumDescr"},
    {13, L"VT_Trim_Type_13_EnumDescr"},
    {14, L"VT_Trim_Type_14_EnumDescr"},
    {15, L"VT_Trim_Type_15_EnumDescr"},
    {16, L"VT_Trim_Type_16_EnumDescr"},
    {17, L"VT_Trim_Type_17_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

inline constexpr EnumEntry kTrimNumbers[] = {
    {0, L"VT_Trim_Num_0_EnumDescr"},
    {1, L"VT_Trim_Num_1_EnumDescr"},
    {2, L"VT_Trim_Num_2_EnumDescr"},
    {3, L"VT_Trim_Num_3_EnumDescr"},
    {4, L"VT_Trim_Num_4_EnumDescr"},
    {5, L"VT_Trim_Num_5_EnumDescr"},
    {6, L"VT_Trim_Num_6_EnumDescr"},
    {7, L"VT_Trim_Num_7_EnumDescr"},
    {8, L"VT_Trim_Num_8_EnumDescr"},
    {9, L"VT_Trim_Num_9_EnumDescr"},
    {10, L"VT_Trim_Num_10_EnumDescr"},
    {11, L"VT_Trim_Num_11_EnumDescr"},
    {12, L"VT_Trim_Num_12_EnumDescr"},
    {13, L"VT_Trim_Num_13_EnumDescr"},
    {14, L"VT_Trim_Num_14_EnumDescr"},
    {15, L"VT_Trim_Num_15_EnumDescr"},
    {16, L"VT_Trim_Num_16_EnumDescr"},
    {17, L"VT_Trim_Num_17_EnumDescr"},
    {18, L"VT_Trim_Num_18_EnumDescr"},
    {19, L"VT_Trim_Num_19_EnumDescr"},
    {20, L"VT_Trim_Num_20_EnumDescr"},
    {21, L"VT_Trim_Num_21_EnumDescr"},
    {22, L"VT_Trim_Num_22_EnumDescr"},
    {23, L"VT_Trim_Num_23_EnumDescr"},
    {24, L"VT_Trim_Num_24_EnumDescr"},
    {25, L"VT_Trim_Num_25_EnumDescr"},
    {26, L"VT_Trim_Num_26_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

// Numbered apart from kValveManufacturers: 3 leads to ACT_Manufact_Id_3 here and to
// VALVE_Manufact_3 there. Only 254 and 255 have the same keys in both.
inline constexpr EnumEntry kActuatorManufacturers[] = {
    {0, L"ACT_Manufact_Id_0_EnumDescr"},
    {1, L"ACT_Manufact_Id_1_EnumDescr"},
    {2, L"ACT_Manufact_Id_2_EnumDescr"},
    {3, L"ACT_Manufact_Id_3_EnumDescr"},
    {4, L"ACT_Manufact_Id_4_EnumDescr"},
    {5, L"ACT_Manufact_Id_5_EnumDescr"},
    {6, L"ACT_Manufact_Id_6_EnumDescr"},
    {7, L"ACT_Manufact_Id_7_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

inline constexpr EnumEntry kActuatorTypes[] = {
    {0, L"ACT_Type_LR_0_EnumDescr"},
    {1, L"ACT_Type_LR_1_EnumDescr"},
    {2, L"ACT_Type_LR_2_EnumDescr"},
    {3, L"ACT_Type_LR_3_EnumDescr"},
    {4, L"ACT_Type_LR_4_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

// The longest list of the namespace, so its gaps are easy to overlook: 0 to 10, 16 to 31, 37 to
// 39, 45 to 74, 81 to 91, 97 to 102 and 108 to 189 are present. Nothing stands for 11 to 15 or 103
// to 107, for example. Beside 254 and 255 a byte leaves only 190 to 253 and the gaps unused.
inline constexpr EnumEntry kActuatorSizes[] = {
    {0, L"ACT_Size_0_EnumDescr"},
    {1, L"ACT_Size_1_EnumDescr"},
    {2, L"ACT_Size_2_EnumDescr"},
    {3, L"ACT_Size_3_EnumDescr"},
    {4, L"ACT_Size_4_EnumDescr"},
    {5, L"ACT_Size_5_EnumDescr"},
    {6, L"ACT_Size_6_EnumDescr"},
    {7, L"ACT_Size_7_EnumDescr"},
    {8, L"ACT_Size_8_EnumDescr"},
    {9, L"ACT_Size_9_EnumDescr"},
    {10, L"ACT_Size_10_EnumDescr"},
    {16, L"ACT_Size_16_EnumDescr"},
    {17, L"ACT_Size_17_EnumDescr"},
    {18, L"ACT_Size_18_EnumDescr"},
    {19, L"ACT_Size_19_EnumDescr"},
    {20, L"ACT_Size_20_EnumDescr"},
    {21, L"ACT_Size_21_EnumDescr"},
    {22, L"ACT_Size_22_EnumDescr"},
    {23, L"ACT_Size_23_EnumDescr"},
    {24, L"ACT_Size_24_EnumDescr"},
    {25, L"ACT_Size_25_EnumDescr"},
    {26, L"ACT_Size_26_EnumDescr"},
    {27, L"ACT_Size_27_EnumDescr"},
    {28, L"ACT_Size_28_EnumDescr"},
    {29, L"ACT_Size_29_EnumDescr"},
    {30, L"ACT_Size_30_EnumDescr"},
    {31, L"ACT_Size_31_EnumDescr"},
    {37, L"ACT_Size_37_EnumDescr"},
    {38, L"ACT_Size_38_EnumDescr"},
    {39, L"ACT_Size_39_EnumDescr"},
    {45, L"ACT_Size_45_EnumDescr"},
    {46, L"ACT_Size_46_EnumDescr"},
    {47, L"ACT_Size_47_EnumDescr"},
    {48, L"ACT_Size_48_EnumDescr"},
    {49, L"ACT_Size_49_EnumDescr"},
    {50, L"ACT_Size_50_EnumDescr"},
    {51, L"ACT_Size_51_EnumDescr"},
    {52, L"ACT_Size_52_EnumDescr"},
    {53, L"ACT_Size_53_EnumDescr"},
    {54, L"ACT_Size_54_EnumDescr"},
    {55, L"ACT_Size_55_EnumDescr"},
    {56, L"ACT_Size_56_EnumDescr"},
    {57, L"ACT_Size_57_EnumDescr"},
    {58, L"ACT_Size_58_EnumDescr"},
    {59, L"ACT_Size_59_EnumDescr"},
    {60, L"ACT_Size_60_EnumDescr"},
    {61, L"ACT_Size_61_EnumDescr"},
    {62, L"ACT_Size_62_EnumDescr"},
    {63, L"ACT_Size_63_EnumDescr"},
    {64, L"ACT_Size_64_EnumDescr"},
    {65, L"ACT_Size_65_EnumDescr"},
    {66, L"ACT_Size_66_EnumDescr"},
    {67, L"ACT_Size_67_EnumDescr"},
    {68, L"ACT_Size_68_EnumDescr"},
    {69, L"ACT_Size_69_EnumDescr"},
    {70, L"ACT_Size_70_EnumDescr"},
    {71, L"ACT_Size_71_EnumDescr"},
    {72, L"ACT_Size_72_EnumDescr"},
    {73, L"ACT_Size_73_EnumDescr"},
    {74, L"ACT_Size_74_EnumDescr"},
    {81, L"ACT_Size_81_EnumDescr"},
    {82, L"ACT_Size_82_EnumDescr"},
    {83, L"ACT_Size_83_EnumDescr"},
    {84, L"ACT_Size_84_EnumDescr"},
    {85, L"ACT_Size_85_EnumDescr"},
    {86, L"ACT_Size_86_EnumDescr"},
    {87, L"ACT_Size_87_EnumDescr"},
    {88, L"ACT_Size_88_EnumDescr"},
    {89, L"ACT_Size_89_EnumDescr"},
    {90, L"ACT_Size_90_EnumDescr"},
    {91, L"ACT_Size_91_EnumDescr"},
    {97, L"ACT_Size_97_EnumDescr"},
    {98, L"ACT_Size_98_EnumDescr"},
    {99, L"ACT_Size_99_EnumDescr"},
    {100, L"ACT_Size_100_EnumDescr"},
    {101, L"ACT_Size_101_EnumDescr"},
    {102, L"ACT_Size_102_EnumDescr"},
    {108, L"ACT_Size_108_EnumDescr"},
    {109, L"ACT_Size_109_EnumDescr"},
    {110, L"ACT_Size_110_EnumDescr"},
    {111, L"ACT_Size_111_EnumDescr"},
    {112, L"ACT_Size_112_EnumDescr"},
    {113, L"ACT_Size_113_EnumDescr"},
    {114, L"ACT_Size_114_EnumDescr"},
    {115, L"ACT_Size_115_EnumDescr"},
    {116, L"ACT_Size_116_EnumDescr"},
    {117, L"ACT_Size_117_EnumDescr"},
    {118, L"ACT_Size_118_EnumDescr"},
    {119, L"ACT_Size_119_EnumDescr"},
    {120, L"ACT_Size_120_EnumDescr"},
    {121, L"ACT_Size_121_EnumDescr"},
    {122, L"ACT_Size_122_EnumDescr"},
    {123, L"ACT_Size_123_EnumDescr"},
    {124, L"ACT_Size_124_EnumDescr"},
    {125, L"ACT_Size_125_EnumDescr"},
    {126, L"ACT_Size_126_EnumDescr"},
    {127, L"ACT_Size_127_EnumDescr"},
    {128, L"ACT_Size_128_EnumDescr"},
    {129, L"ACT_Size_129_EnumDescr"},
    {130, L"ACT_Size_130_EnumDescr"},
    {131, L"ACT_Size_131_EnumDescr"},
    {132, L"ACT_Size_132_EnumDescr"},
    {133, L"ACT_Size_133_EnumDescr"},
    {134, L"ACT_Size_134_EnumDescr"},
    {135, L"ACT_Size_135_EnumDescr"},
    {136, L"ACT_Size_136_EnumDescr"},
    {137, L"ACT_Size_137_EnumDescr"},
    {138, L"ACT_Size_138_EnumDescr"},
    {139, L"ACT_Size_139_EnumDescr"},
    {140, L"ACT_Size_140_EnumDescr"},
    {141, L"ACT_Size_141_EnumDescr"},
    {142, L"ACT_Size_142_EnumDescr"},
    {143, L"ACT_Size_143_EnumDescr"},
    {144, L"ACT_Size_144_EnumDescr"},
    {145, L"ACT_Size_145_EnumDescr"},
    {146, L"ACT_Size_146_EnumDescr"},
    {147, L"ACT_Size_147_EnumDescr"},
    {148, L"ACT_Size_148_EnumDescr"},
    {149, L"ACT_Size_149_EnumDescr"},
    {150, L"ACT_Size_150_EnumDescr"},
    {151, L"ACT_Size_151_EnumDescr"},
    {152, L"ACT_Size_152_EnumDescr"},
    {153, L"ACT_Size_153_EnumDescr"},
    {154, L"ACT_Size_154_EnumDescr"},
    {155, L"ACT_Size_155_EnumDescr"},
    {156, L"ACT_Size_156_EnumDescr"},
    {157, L"ACT_Size_157_EnumDescr"},
    {158, L"ACT_Size_158_EnumDescr"},
    {159, L"ACT_Size_159_EnumDescr"},
    {160, L"ACT_Size_160_EnumDescr"},
    {161, L"ACT_Size_161_EnumDescr"},
    {162, L"ACT_Size_162_EnumDescr"},
    {163, L"ACT_Size_163_EnumDescr"},
    {164, L"ACT_Size_164_EnumDescr"},
    {165, L"ACT_Size_165_EnumDescr"},
    {166, L"ACT_Size_166_EnumDescr"},
    {167, L"ACT_Size_167_EnumDescr"},
    {168, L"ACT_Size_168_EnumDescr"},
    {169, L"ACT_Size_169_EnumDescr"},
    {170, L"ACT_Size_170_EnumDescr"},
    {171, L"ACT_Size_171_EnumDescr"},
    {172, L"ACT_Size_172_EnumDescr"},
    {173, L"ACT_Size_173_EnumDescr"},
    {174, L"ACT_Size_174_EnumDescr"},
    {175, L"ACT_Size_175_EnumDescr"},
    {176, L"ACT_Size_176_EnumDescr"},
    {177, L"ACT_Size_177_EnumDescr"},
    {178, L"ACT_Size_178_EnumDescr"},
    {179, L"ACT_Size_179_EnumDescr"},
    {180, L"ACT_Size_180_EnumDescr"},
    {181, L"ACT_Size_181_EnumDescr"},
    {182, L"ACT_Size_182_EnumDescr"},
    {183, L"ACT_Size_183_EnumDescr"},
    {184, L"ACT_Size_184_EnumDescr"},
    {185, L"ACT_Size_185_EnumDescr"},
    {186, L"ACT_Size_186_EnumDescr"},
    {187, L"ACT_Size_187_EnumDescr"},
    {188, L"ACT_Size_188_EnumDescr"},
    {189, L"ACT_Size_189_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

inline constexpr EnumEntry kSpringTypes[] = {
    {0, L"ACT_Spring_Type_0_EnumDescr"},
    {1, L"ACT_Spring_Type_1_EnumDescr"},
    {2, L"ACT_Spring_Type_2_EnumDescr"},
    {3, L"ACT_Spring_Type_3_EnumDescr"},
    {4, L"ACT_Spring_Type_4_EnumDescr"},
    {5, L"ACT_Spring_Type_5_EnumDescr"},
    {6, L"ACT_Spring_Type_6_EnumDescr"},
    {7, L"ACT_Spring_Type_7_EnumDescr"},
    {8, L"ACT_Spring_Type_8_EnumDescr"},
    {9, L"ACT_Spring_Type_9_EnumDescr"},
    {10, L"ACT_Spring_Type_10_EnumDescr"},
    {11, L"ACT_Spring_Type_11_EnumDescr"},
    {12, L"ACT_Spring_Type_12_EnumDescr"},
    {13, L"ACT_Spring_Type_13_EnumDescr"},
    {14, L"ACT_Spring_Type_14_EnumDescr"},
    {15, L"ACT_Spring_Type_15_EnumDescr"},
    {16, L"ACT_Spring_Type_16_EnumDescr"},
    {17, L"ACT_Spring_Type_17_EnumDescr"},
    {254, L"ALLOTHER"},
    {255, L"MFC_NC"},
};

inline constexpr EnumEntry kHartPressureUnits[] = {{6, L"psi"}, {7, L"bar"}, {10, L"kg/cm\u00B2"}, {12, L"kPa"}};

// The order differs from kForceUnits, which begins with lbf: kgf stands first here with 61 and
// second there with 1. A conversion between the two must therefore go by unit and not by place in
// the list.
inline constexpr EnumEntry kHartForceUnits[] = {{61, L"kgf"}, {63, L"lbf"}, {68, L"newton"}};

inline constexpr EnumEntry kHartTemperatureUnits[] = {{32, L"\u00B0C"}, {33, L"\u00B0F"}};

// Another list whose order does not match its zero-based partner: scfm is last here, with 123, and
// first in kFlowUnits, with 0. Taking the entry at the same place would turn scfm into NCMH.
inline constexpr EnumEntry kHartFlowUnits[] = {{17, L"lpm"}, {121, L"lph"}, {122, L"NCMH"}, {123, L"scfm"}};

inline constexpr EnumEntry kAreaUnits[] = {{0, L"in\u00B2"}, {1, L"cm\u00B2"}};

inline constexpr EnumEntry kPstResults[] = {{0, L"PST_RESULT_0_EnumDescr"},
                                            {1, L"PST_RESULT_1_EnumDescr"},
                                            {2, L"PST_RESULT_2_EnumDescr"},
                                            {3, L"PST_RESULT_3_EnumDescr"}};

// The first five bits are also the numbers 0 to 4 in kStatusBitIndex, since for byte 0 the running
// number is the bit's position. Mask and number still differ: mask 16 is number 4. The key of mask
// 2 is borrowed by kCalibrationState for its value 21.
inline constexpr EnumEntry kStatusByte0[] = {
    {1, L"RawStatus0_1_BitEnumDescr"},   {2, L"RawStatus0_2_BitEnumDescr"},     {4, L"RawStatus0_4_BitEnumDescr"},
    {8, L"RawStatus0_8_BitEnumDescr"},   {16, L"RawStatus0_16_BitEnumDescr"},   {32, L"RawStatus0_32_BitEnumDescr"},
    {64, L"RawStatus0_64_BitEnumDescr"}, {128, L"RawStatus0_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte1[] = {
    {1, L"RawStatus1_1_BitEnumDescr"},   {2, L"RawStatus1_2_BitEnumDescr"},     {4, L"RawStatus1_4_BitEnumDescr"},
    {8, L"RawStatus1_8_BitEnumDescr"},   {16, L"RawStatus1_16_BitEnumDescr"},   {32, L"RawStatus1_32_BitEnumDescr"},
    {64, L"RawStatus1_64_BitEnumDescr"}, {128, L"RawStatus1_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte2[] = {
    {1, L"RawStatus2_1_BitEnumDescr"},   {2, L"RawStatus2_2_BitEnumDescr"},     {4, L"RawStatus2_4_BitEnumDescr"},
    {8, L"RawStatus2_8_BitEnumDescr"},   {16, L"RawStatus2_16_BitEnumDescr"},   {32, L"RawStatus2_32_BitEnumDescr"},
    {64, L"RawStatus2_64_BitEnumDescr"}, {128, L"RawStatus2_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte3[] = {
    {1, L"RawStatus3_1_BitEnumDescr"},   {2, L"RawStatus3_2_BitEnumDescr"},     {4, L"RawStatus3_4_BitEnumDescr"},
    {8, L"RawStatus3_8_BitEnumDescr"},   {16, L"RawStatus3_16_BitEnumDescr"},   {32, L"RawStatus3_32_BitEnumDescr"},
    {64, L"RawStatus3_64_BitEnumDescr"}, {128, L"RawStatus3_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte4[] = {
    {1, L"RawStatus4_1_BitEnumDescr"},   {2, L"RawStatus4_2_BitEnumDescr"},     {4, L"RawStatus4_4_BitEnumDescr"},
    {8, L"RawStatus4_8_BitEnumDescr"},   {16, L"RawStatus4_16_BitEnumDescr"},   {32, L"RawStatus4_32_BitEnumDescr"},
    {64, L"RawStatus4_64_BitEnumDescr"}, {128, L"RawStatus4_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte5[] = {
    {1, L"RawStatus5_1_BitEnumDescr"},   {2, L"RawStatus5_2_BitEnumDescr"},     {4, L"RawStatus5_4_BitEnumDescr"},
    {8, L"RawStatus5_8_BitEnumDescr"},   {16, L"RawStatus5_16_BitEnumDescr"},   {32, L"RawStatus5_32_BitEnumDescr"},
    {64, L"RawStatus5_64_BitEnumDescr"}, {128, L"RawStatus5_128_BitEnumDescr"},
};

// Only the lower half, masks 1 to 8, has running numbers, 48 to 51. After 51 kStatusBitIndex goes
// straight to 80, the start of byte 10.
inline constexpr EnumEntry kStatusByte6[] = {
    {1, L"RawStatus6_1_BitEnumDescr"},   {2, L"RawStatus6_2_BitEnumDescr"},     {4, L"RawStatus6_4_BitEnumDescr"},
    {8, L"RawStatus6_8_BitEnumDescr"},   {16, L"RawStatus6_16_BitEnumDescr"},   {32, L"RawStatus6_32_BitEnumDescr"},
    {64, L"RawStatus6_64_BitEnumDescr"}, {128, L"RawStatus6_128_BitEnumDescr"},
};

// None of the bits of bytes 7, 8 and 9 is in kStatusBitIndex; their running numbers would be 56 to
// 79.
inline constexpr EnumEntry kStatusByte7[] = {
    {1, L"RawStatus7_1_BitEnumDescr"},   {2, L"RawStatus7_2_BitEnumDescr"},     {4, L"RawStatus7_4_BitEnumDescr"},
    {8, L"RawStatus7_8_BitEnumDescr"},   {16, L"RawStatus7_16_BitEnumDescr"},   {32, L"RawStatus7_32_BitEnumDescr"},
    {64, L"RawStatus7_64_BitEnumDescr"}, {128, L"RawStatus7_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte8[] = {
    {1, L"RawStatus8_1_BitEnumDescr"},   {2, L"RawStatus8_2_BitEnumDescr"},     {4, L"RawStatus8_4_BitEnumDescr"},
    {8, L"RawStatus8_8_BitEnumDescr"},   {16, L"RawStatus8_16_BitEnumDescr"},   {32, L"RawStatus8_32_BitEnumDescr"},
    {64, L"RawStatus8_64_BitEnumDescr"}, {128, L"RawStatus8_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte9[] = {
    {1, L"RawStatus9_1_BitEnumDescr"},   {2, L"RawStatus9_2_BitEnumDescr"},     {4, L"RawStatus9_4_BitEnumDescr"},
    {8, L"RawStatus9_8_BitEnumDescr"},   {16, L"RawStatus9_16_BitEnumDescr"},   {32, L"RawStatus9_32_BitEnumDescr"},
    {64, L"RawStatus9_64_BitEnumDescr"}, {128, L"RawStatus9_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte24[] = {
    {1, L"RawStatus24_1_BitEnumDescr"},   {2, L"RawStatus24_2_BitEnumDescr"},     {4, L"RawStatus24_4_BitEnumDescr"},
    {8, L"RawStatus24_8_BitEnumDescr"},   {16, L"RawStatus24_16_BitEnumDescr"},   {32, L"RawStatus24_32_BitEnumDescr"},
    {64, L"RawStatus24_64_BitEnumDescr"}, {128, L"RawStatus24_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte25[] = {
    {1, L"RawStatus25_1_BitEnumDescr"},   {2, L"RawStatus25_2_BitEnumDescr"},     {4, L"RawStatus25_4_BitEnumDescr"},
    {8, L"RawStatus25_8_BitEnumDescr"},   {16, L"RawStatus25_16_BitEnumDescr"},   {32, L"RawStatus25_32_BitEnumDescr"},
    {64, L"RawStatus25_64_BitEnumDescr"}, {128, L"RawStatus25_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte26[] = {
    {1, L"RawStatus26_1_BitEnumDescr"},   {2, L"RawStatus26_2_BitEnumDescr"},     {4, L"RawStatus26_4_BitEnumDescr"},
    {8, L"RawStatus26_8_BitEnumDescr"},   {16, L"RawStatus26_16_BitEnumDescr"},   {32, L"RawStatus26_32_BitEnumDescr"},
    {64, L"RawStatus26_64_BitEnumDescr"}, {128, L"RawStatus26_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte27[] = {
    {1, L"RawStatus27_1_BitEnumDescr"},   {2, L"RawStatus27_2_BitEnumDescr"},     {4, L"RawStatus27_4_BitEnumDescr"},
    {8, L"RawStatus27_8_BitEnumDescr"},   {16, L"RawStatus27_16_BitEnumDescr"},   {32, L"RawStatus27_32_BitEnumDescr"},
    {64, L"RawStatus27_64_BitEnumDescr"}, {128, L"RawStatus27_128_BitEnumDescr"},
};

// The last byte that kStatusBitIndex reaches: it ends at 230, which is 28 * 8 + 6, or mask 64
// here.
inline constexpr EnumEntry kStatusByte28[] = {
    {1, L"RawStatus28_1_BitEnumDescr"},   {2, L"RawStatus28_2_BitEnumDescr"},     {4, L"RawStatus28_4_BitEnumDescr"},
    {8, L"RawStatus28_8_BitEnumDescr"},   {16, L"RawStatus28_16_BitEnumDescr"},   {32, L"RawStatus28_32_BitEnumDescr"},
    {64, L"RawStatus28_64_BitEnumDescr"}, {128, L"RawStatus28_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte29[] = {
    {1, L"RawStatus29_1_BitEnumDescr"},   {2, L"RawStatus29_2_BitEnumDescr"},     {4, L"RawStatus29_4_BitEnumDescr"},
    {8, L"RawStatus29_8_BitEnumDescr"},   {16, L"RawStatus29_16_BitEnumDescr"},   {32, L"RawStatus29_32_BitEnumDescr"},
    {64, L"RawStatus29_64_BitEnumDescr"}, {128, L"RawStatus29_128_BitEnumDescr"},
};

inline constexpr EnumEntry kStatusByte30[] = {
    {1, L"RawStatus30_1_BitEnumDescr"},   {2, L"RawStatus30_2_BitEnumDescr"},     {4, L"RawStatus30_4_BitEnumDescr"},
    {8, L"RawStatus30_8_BitEnumDescr"},   {16, L"RawStatus30_16_BitEnumDescr"},   {32, L"RawStatus30_32_BitEnumDescr"},
    {64, L"RawStatus30_64_BitEnumDescr"}, {128, L"RawStatus30_128_BitEnumDescr"},
};

// Byte 31 is the last whose running numbers could still be held in an EnumEntry: its highest bit
// would be 31 * 8 + 7 = 255. The bits of a byte 32 would need a wider value.
inline constexpr EnumEntry kStatusByte31[] = {
    {1, L"RawStatus31_1_BitEnumDescr"},   {2, L"RawStatus31_2_BitEnumDescr"},     {4, L"RawStatus31_4_BitEnumDescr"},
    {8, L"RawStatus31_8_BitEnumDescr"},   {16, L"RawStatus31_16_BitEnumDescr"},   {32, L"RawStatus31_32_BitEnumDescr"},
    {64, L"RawStatus31_64_BitEnumDescr"}, {128, L"RawStatus31_128_BitEnumDescr"},
};

// The two keys are borrowed by other lists below, and under other numbers: kDataLogConfig and
// kEventTimelineConfig give LocalPanel_1 to 0 and LocalPanel_0 to 1, and kEventCaptureConfig gives
// LocalPanel_0 to its lowest bit. Whoever rewords one of the texts changes those lists too, and
// the number inside the key says nothing about the value there.
inline constexpr EnumEntry kLocalPanel[] = {{0, L"LocalPanel_0_EnumDescr"}, {1, L"LocalPanel_1_EnumDescr"}};

inline constexpr EnumEntry kCstConfig[] = {{0, L"CstConfig_0_EnumDescr"}, {1, L"CstConfig_1_EnumDescr"}};

// The values stand in runs with room between them: 0 to 6, 21 to 36, 40 to 45, 50 to 53, 60 to 65,
// 70 and 71, 80 to 82. A key can come up again, so a text does not lead back to one state:
// VALBEGINCLOSE stands for 22, 34 and 40, and JOGBUMPOPEN for 27 and its neighbour 28. Code that
// reacts to a state must compare the number. Some keys come from elsewhere, as with 21, which uses
// the text of a bit in status byte 0.
inline constexpr EnumEntry kCalibrationState[] = {
    {0, L"SPRINGTYPENONE"},
    {1, L"IDD_CALIBRATION_STROKE"},
    {2, L"EDT_ALM_CAL3"},
    {3, L"IDD_FRICTION_CAL"},
    {4, L"IDD_TRIPLE_CAL"},
    {5, L"IDD_CALIBRATION_ANALOG_IN"},
    {6, L"IDD_CALIBRATION_ANALOG_OUT"},
    {21, L"RawStatus0_2_BitEnumDescr"},
    {22, L"VALBEGINCLOSE"},
    {23, L"WAITSTARTCLOSE"},
    {24, L"WAITSTOPCLOSE"},
    {25, L"WAITSSETTLEPRESSURE"},
    {26, L"SAMPLECLOSEVALUES"},
    {27, L"JOGBUMPOPEN"},
    {28, L"JOGBUMPOPEN"},
    {29, L"VALBEGINOPEN"},
    {30, L"WAITSTARTOPEN"},
    {31, L"WAITSTOPOPEN"},
    {32, L"WAITSSETTLEPRESSURE"},
    {33, L"SAMPLEOPENVALUES"},
    {34, L"VALBEGINCLOSE"},
    {35, L"WAITSTARTCLOSE"},
    {36, L"WAITSTOPCLOSE"},
    {40, L"VALBEGINCLOSE"},
    {41, L"WAITSTARTCLOSE"},
    {42, L"WAITSTOPCLOSE"},
    {43, L"VALBEGINOPEN"},
    {44, L"WAITSTARTOPEN"},
    {45, L"WAITSTOPOPEN"},
    {50, L"SETADCRANGES"},
    {51, L"WAITTOSETTLE"},
    {52, L"IDC_CHECKMGTSETILO"},
    {53, L"RESTORECONTROL"},
    {60, L"FRICCAL"},
    {61, L"RAMPTESTAT15"},
    {62, L"SETFORCEAT15"},
    {63, L"RAMPTESTAT85"},
    {64, L"SETFORCEAT85"},
    {65, L"FRICTNCALC"},
    {70, L"STARTMANCAL"},
    {71, L"MANCALMODE"},
    {80, L"SAVECAL"},
    {81, L"CALERROR"},
    {82, L"CALABORT"},
};

// Zero has an entry of its own, unlike in the status bytes, and there is none for 3. With several
// bits set, such as 1 + 2, no single entry matches.
inline constexpr EnumEntry kTrainingConfig[] = {{0, L"TrainConfig_0_BitEnumDescr"},
                                                {1, L"TrainConfig_1_BitEnumDescr"},
                                                {2, L"TrainConfig_2_BitEnumDescr"},
                                                {4, L"TrainConfig_4_BitEnumDescr"}};

inline constexpr EnumEntry kHistogramNumbers[] = {
    {0, L"TrainingHistogramNumber0"},   {1, L"TrainingHistogramNumber1"},   {2, L"TrainingHistogramNumber2"},
    {3, L"TrainingHistogramNumber3"},   {4, L"TrainingHistogramNumber4"},   {5, L"TrainingHistogramNumber5"},
    {6, L"TrainingHistogramNumber6"},   {7, L"TrainingHistogramNumber7"},   {8, L"TrainingHistogramNumber8"},
    {9, L"TrainingHistogramNumber9"},   {10, L"TrainingHistogramNumber10"}, {11, L"TrainingHistogramNumber11"},
    {12, L"TrainingHistogramNumber12"}, {13, L"TrainingHistogramNumber13"}, {14, L"TrainingHistogramNumber14"},
    {15, L"TrainingHistogramNumber15"},
};

inline constexpr EnumEntry kHistogramConfig[] = {{0, L"HistogramConfig0"}, {1, L"HistogramConfig1"}};

inline constexpr EnumEntry kSignatureNumber[] = {
    {0, L"SignatureNumber0"}, {1, L"SignatureNumber1"}, {2, L"SignatureNumber2"}, {3, L"SignatureNumber3"},
    {4, L"SignatureNumber4"}, {5, L"SignatureNumber5"}, {6, L"SignatureNumber6"},
};

// Eight masks that fill the byte: 5 is 1 + 4, the enabled flag and the bidirectional flag. The two
// lowest have the same values and keys as kIntPwrSignatureConfig, which holds no others, so a row
// given that shorter list has no text for the bits from 4 upward.
inline constexpr EnumEntry kSignatureConfig[] = {
    {1, L"SIGNATURE_ENABLED_FLAG"},      {2, L"SIGNATURE_END_FLAG"},          {4, L"SIGNATURE_BIDIRECTIONAL_FLAG"},
    {8, L"SIGNATURE_RAMP_FLAG"},         {16, L"SIGNATURE_INITIALIZED_FLAG"}, {32, L"SIGNATURE_LAST_FRAME_FLAG"},
    {64, L"PILOT_VALVE_SIGNATURE_FLAG"}, {128, L"PARTIAL_STROKE_TEST_FLAG"},
};

inline constexpr EnumEntry kIntPwrSignatureConfig[] = {{1, L"SIGNATURE_ENABLED_FLAG"}, {2, L"SIGNATURE_END_FLAG"}};

// Five flags, 1 to 16; the bits 32, 64 and 128 have no text. The enabled flag and the one for
// automatic initiation together make 1 + 4 = 5.
inline constexpr EnumEntry kPstScheduleConfig[] = {
    {1, L"PST_SCHEDULE_ENABLED_FLAG"},    {2, L"PST_NOTIFY_USER_FLAG"},         {4, L"PST_AUTOMATIC_INITIATION_FLAG"},
    {8, L"PST_DIAGNOSTICS_ENABLED_FLAG"}, {16, L"PST_CLEAR_NOTIFICATION_FLAG"},
};

// The six operators occur twice, the second time with 128 added: 2 and 130 both read as >. The
// text alone thus does not tell which value was chosen, and a selection has to be kept by value.
// The operator can be had from either half by clearing the top bit: 130 & 127 = 2.
inline constexpr EnumEntry kCompareOperators[] = {
    {0, L"="},   {1, L"<>"},   {2, L">"},   {3, L"<"},   {4, L">="},   {5, L"<="},
    {128, L"="}, {129, L"<>"}, {130, L">"}, {131, L"<"}, {132, L">="}, {133, L"<="},
};

// An enumeration and not a set of bits, though 1 and 2 look like masks: 3 has no entry.
inline constexpr EnumEntry kEventCaptureLogicOp[] = {{0, L"No Op"}, {1, L"AND"}, {2, L"OR"}};

// Masks, each with a key of the same number except the first, which borrows
// LocalPanel_0_EnumDescr. That key also stands for the value 1 in kDataLogConfig and
// kEventTimelineConfig, so 1 reads alike in all three.
inline constexpr EnumEntry kEventCaptureConfig[] = {
    {1, L"LocalPanel_0_EnumDescr"},
    {2, L"EventCaptureConfig_2_BitEnumDescr"},
    {4, L"EventCaptureConfig_4_BitEnumDescr"},
    {8, L"EventCaptureConfig_8_BitEnumDescr"},
    {16, L"EventCaptureConfig_16_BitEnumDescr"},
    {32, L"EventCaptureConfig_32_BitEnumDescr"},
    {64, L"EventCaptureConfig_64_BitEnumDescr"},
    {128, L"EventCaptureConfig_128_BitEnumDescr"},
};

inline constexpr EnumEntry kDataLogConfig[] = {{0, L"LocalPanel_1_EnumDescr"}, {1, L"LocalPanel_0_EnumDescr"}};

// The same pair as in kDataLogConfig, followed by 2 for clearing. There is no entry for 3, that
// is, for 1 and 2 together.
inline constexpr EnumEntry kEventTimelineConfig[] = {
    {0, L"LocalPanel_1_EnumDescr"}, {1, L"LocalPanel_0_EnumDescr"}, {2, L"EVENT_TIMELINE_CLEAR_FLAG"}};

// Three lists offer off and on for 0 and 1 and differ only in their keys: OFF and ON here, OFFCaps
// and ONCaps in the next, and the small off and on in kSwitchedOffOn. As strings these are
// different keys, so exchanging the lists can change the text but not the value.
inline constexpr EnumEntry kOffOn[] = {{0, L"OFF"}, {1, L"ON"}};

inline constexpr EnumEntry kOffOnCapitals[] = {{0, L"OFFCaps"}, {1, L"ONCaps"}};

// Each value from 0 to 4 has a text, but RESERVED stands at both 2 and 4 and so does not tell them
// apart.
inline constexpr EnumEntry kTrendConfig[] = {
    {0, L"TREND_TABLE_NORMAL"},   {1, L"TREND_TABLE_FROZEN"}, {2, L"RESERVED"},
    {3, L"CLEARING_TREND_TABLE"}, {4, L"RESERVED"},
};

// Four codes against six units in kTravelUnits, so the two lists can't be matched by place. 57 is
// also the code of % in kDynamicVariableUnits.
inline constexpr EnumEntry kHartTravelUnits[] = {{47, L"TRAVEL_units_47_EnumDescr"},
                                                 {49, L"TRAVEL_units_49_EnumDescr"},
                                                 {57, L"TRAVEL_units_57_EnumDescr"},
                                                 {143, L"TRAVEL_units_143_EnumDescr"}};

// Zero means reverse here. A parameter that holds zero therefore does not read as normal, in
// contrast to kCardOutOfService, where 0 has that text.
inline constexpr EnumEntry kLcdOrientation[] = {{0, L"reverse"}, {1, L"normal"}};

// Extends kSlotVariables by one entry, 18 for StictionUser. The pairs from 0 to 17 are written out
// again and not shared, so the two lists stay in step only by hand. A row given the shorter list
// has no text for 18.
inline constexpr EnumEntry kDynamicVariables[] = {
    {0, L"CmdmA"},
    {1, L"CmdPctAnalog"},
    {2, L"CmdPctDigital"},
    {3, L"CmdPct"},
    {4, L"CmdPctTarget"},
    {5, L"PsnPct"},
    {6, L"DevPct"},
    {7, L"PilotCmdPct"},
    {8, L"PilotPsnPct"},
    {9, L"TemperatureUser"},
    {10, L"ActuationRatio"},
    {11, L"PilotResponseTime86"},
    {12, L"PneumaticLeakUser"},
    {13, L"PSUser"},
    {14, L"PDUser"},
    {15, L"PAUser"},
    {16, L"PBUser"},
    {17, L"FrictionUser"},
    {18, L"StictionUser"},
};

// The first six are three shapes with two curves each: an even value has the key ending in Lin and
// the odd value after it the one ending in EqPct, so 4 is BallLin and 5 BallEqPct. 6 stands apart
// as the custom curve, with the key that kDipSwSavedCharacterizationType gives to 0.
inline constexpr EnumEntry kCharacterizationCurveSelect[] = {
    {0, L"PlugLin"}, {1, L"PlugEqPct"}, {2, L"DiscLin"},    {3, L"DiscEqPct"},
    {4, L"BallLin"}, {5, L"BallEqPct"}, {6, L"CharCustom"},
};

// The key MFC_NC belongs to 0 here and in kPilotRelayType, whereas the valve and actuator lists
// give it to 255. A test for that case has to know which list the value came from.
inline constexpr EnumEntry kCardTypes[] = {{0, L"MFC_NC"}, {1, L"MFC_AO"}, {2, L"MFC_NAM_DO"}, {3, L"MFC_DI"}};

inline constexpr EnumEntry kCardOutOfService[] = {{0, L"normal"}, {1, L"ControlEnable_2_BitEnumDescr"}};

inline constexpr EnumEntry kTriggerStates[] = {{0, L"NOTTRIG"}, {1, L"TRIG"}};

inline constexpr EnumEntry kInputTriggerActions[] = {{0, L"NOACTION"}, {1, L"TRIGPST"}, {2, L"TRIGOVER"}};

// Names the set bits of a whole byte in one list, where the kDipSwSaved lists take one bit each
// and also name its cleared state. Here a cleared bit has no text: 9 gives AirActOpen and
// CharLinear and says nothing of the other six.
inline constexpr EnumEntry kDipSwitchBits[] = {
    {1, L"AirActOpen"}, {2, L"SinglePilot"}, {4, L"4 mA"},       {8, L"CharLinear"},
    {16, L"on"},        {32, L"QCAuto"},     {64, L"ValFricLo"}, {128, L"B"},
};

inline constexpr EnumEntry kDisplayLanguage[] = {
    {0, L"English"},    {1, L"German"},  {2, L"French"},  {3, L"Spanish"},
    {4, L"Portuguese"}, {5, L"Russian"}, {6, L"Turkish"}, {7, L"Italian"},
};

inline constexpr EnumEntry kSwitchedOffOn[] = {{0, L"off"}, {1, L"on"}};

// Puts % at 0 beside the lengths from 1 to 5. Only those five can be converted into one another by
// a fixed factor; a percentage needs the full travel as well.
inline constexpr EnumEntry kTravelUnits[] = {
    {0, L"%"}, {1, L"ft"}, {2, L"m"}, {3, L"in."}, {4, L"cm"}, {5, L"mm"},
};

inline constexpr EnumEntry kPressureUnits[] = {{0, L"psi"}, {1, L"bar"}, {2, L"kg/cm\u00B2"}, {3, L"kPa"}};

inline constexpr EnumEntry kForceUnits[] = {{0, L"lbf"}, {1, L"kgf"}, {2, L"newton"}};

inline constexpr EnumEntry kTemperatureUnits[] = {{0, L"\u00B0C"}, {1, L"\u00B0F"}};

// Each unit sits one place later than in kHartFlowUnits, with scfm moved from the end to the
// front: lpm is 1 here and 17 there.
inline constexpr EnumEntry kFlowUnits[] = {{0, L"scfm"}, {1, L"lpm"}, {2, L"lph"}, {3, L"NCMH"}};

// 0 puts the month first and 1 the day: 03/04 is the fourth of March under 0, while 03.04 under 1
// is the third of April.
inline constexpr EnumEntry kDateFormat[] = {{0, L"mm/dd/yyyy"}, {1, L"dd.mm.yyyy"}};

inline constexpr EnumEntry kNumberFormat[] = {{0, L"US"}, {1, L"EU"}};

// The letter is the value counted on from A: 0 is A, 3 is D and 9 is J. The keys A and B also
// occur in kDipSwSavedSpare, so they are not for this list alone.
inline constexpr EnumEntry kRotarySwSaved[] = {
    {0, L"A"}, {1, L"B"}, {2, L"C"}, {3, L"D"}, {4, L"E"}, {5, L"F"}, {6, L"G"}, {7, L"H"}, {8, L"I"}, {9, L"J"},
};

inline constexpr EnumEntry kBackoffState[] = {{0, L"BackOff_0"}, {1, L"BackOff_1"}, {2, L"BackOff_2"}};

// The upper four bits share the key Expansion, so the text does not say which of them is set: 16
// and 128 read alike. The lower four have keys of their own. As these are masks, nothing in the
// list itself prevents 4 and 8 from being set together.
inline constexpr EnumEntry kCmdConfig[] = {
    {1, L"CMD_OOS"},    {2, L"CMD_SET_4MA"}, {4, L"CMD_SET_0"},  {8, L"CMD_SET_100"},
    {16, L"Expansion"}, {32, L"Expansion"},  {64, L"Expansion"}, {128, L"Expansion"},
};

inline constexpr EnumEntry kPilotRelayType[] = {{0, L"MFC_NC"}, {1, L"SPOOL_ID"}, {2, L"POPPET_ID"}};

// Value 0 borrows the key of trim type 3 and so has no BONNET key of its own. The rest follows the
// valve lists, with 254 and 255 after the run from 0 to 3.
inline constexpr EnumEntry kBonnetType[] = {
    {0, L"VT_Trim_Type_3_EnumDescr"}, {1, L"BONNET_EXT"}, {2, L"BONNET_BELSEAL"},
    {3, L"BONNET_LOWTEMP"},           {254, L"ALLOTHER"}, {255, L"MFC_NC"},
};

// Two real answers, 0 and 1, besides the special values; a test for non-zero would count 254 and
// 255 as balanced.
inline constexpr EnumEntry kPressureBalance[] = {
    {0, L"UNBALANCED"}, {1, L"BALANCED"}, {254, L"ALLOTHER"}, {255, L"MFC_NC"}};

inline constexpr EnumEntry kBurstTriggers[] = {
    {0, L"CONTINUOUS"}, {1, L"WINDOW"}, {2, L"RISING"}, {3, L"FALLING"}, {4, L"ONCHANGE"},
};

// The same six command numbers as in kBurstModeCmdNum, with other keys. There is no entry for 0,
// so a parameter that holds zero shows none of the choices.
inline constexpr EnumEntry kBurstCommands[] = {
    {1, L"CMD1"}, {2, L"CMD2"}, {3, L"CMD3"}, {9, L"CMD9"}, {33, L"CMD33"}, {48, L"CMD48"},
};

} // namespace ValueSets
