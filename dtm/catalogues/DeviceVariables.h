// The positioner's device variables: the index by which commands 200 and 201 address each parameter.
#pragma once

#include <cstdint>

namespace DeviceVariables {

// Maps the positioner's parameters to the index that the list commands use, and back again. Each
// row of one constant table ties an index to a parameter number and says whether it may be
// written. One lookup starts from the parameter, the other from the index. Both walk the same
// table and hand out a pointer into it, so nothing has to be set up or released and no call must
// come before another. Neither looks at the write permission; that check is left to the caller.
inline constexpr std::uint8_t kReadCommand = 200;
// Command numbers and row indices are separate ranges that overlap: the table also has rows with
// index 200 (parameter 131) and index 201 (parameter 10). A bare 201 in a message or a log
// therefore means nothing until it is known which of the two it is.
inline constexpr std::uint8_t kWriteCommand = 201;

// An aggregate filled by position. The first two members are both plain integers, and every
// parameter number in the table would also fit the index, so a row typed the wrong way round still
// compiles: {13, 1, kReadOnly} in place of {1, 13, kReadOnly} would quietly tie index 13 to
// parameter 1. A new member belongs at the end, or each row has to be changed with it.
struct Row {
    // Sixteen bits because the indices run from 1 to 623 and so pass what one byte can hold. The
    // range has holes, such as 5, 9, 19 and 36, so an index is not the place of a row: index 6
    // stands in the fifth row. Go through FindByIndex rather than subscripting kRows with it.
    std::uint16_t index;
    // A bare number instead of a ParameterId, so this header needs no other header of the program.
    // Zero is a real parameter here, held by the row with index 202, and can't serve as a mark for
    // "no parameter"; the null result of the lookup does that. The numbers do not follow the
    // index: 196 goes with 140 and 197 with 1124.
    std::uint32_t parameter;
    // Neither lookup filters on this flag. FindByIndex(1) returns the row of parameter 13 although
    // it is read-only, so code that prepares a write has to test the flag after the null check.
    bool writable; ///< command 200 reads every row, command 201 writes only these
};

// Gives the third column of the table a readable word in place of a bare false. The value has to
// stay false, because Row::writable answers whether writing is allowed; swapping the two constants
// would reverse the permission of the whole table without a compile error.
inline constexpr bool kReadOnly = false;
// Grants writing on top of reading, never writing alone. Index 3, parameter 95, is the first row
// of this kind, while 1 and 2 before it can only be read.
inline constexpr bool kReadWrite = true;

/// In ascending order of index; no parameter stands here twice.
inline constexpr Row kRows[] = {
    {1, 13, kReadOnly},      {2, 14, kReadOnly},      {3, 95, kReadWrite},     {4, 96, kReadWrite},
    {6, 97, kReadOnly},      {7, 98, kReadOnly},      {8, 94, kReadWrite},     {10, 12, kReadOnly},
    {11, 1047, kReadOnly},   {12, 99, kReadOnly},     {13, 1220, kReadWrite},  {14, 1270, kReadWrite},
    {15, 1050, kReadOnly},   {16, 1051, kReadWrite},  {17, 91, kReadWrite},    {18, 1221, kReadWrite},
    {20, 1055, kReadWrite},  {21, 1056, kReadOnly},   {22, 1057, kReadOnly},   {23, 1058, kReadOnly},
    {24, 1049, kReadOnly},   {25, 83, kReadWrite},    {26, 84, kReadWrite},    {27, 762, kReadWrite},
    {28, 763, kReadWrite},   {29, 85, kReadWrite},    {30, 86, kReadWrite},    {31, 1053, kReadOnly},
    {32, 764, kReadWrite},   {33, 765, kReadWrite},   {34, 87, kReadWrite},    {35, 88, kReadWrite},
    {37, 102, kReadWrite},   {38, 1222, kReadOnly},   {39, 101, kReadWrite},   {40, 1262, kReadOnly},
    {41, 1263, kReadOnly},   {42, 108, kReadOnly},    {43, 100, kReadWrite},   {44, 1288, kReadOnly},
    {45, 1264, kReadWrite},  {46, 1265, kReadWrite},  {47, 1223, kReadOnly},   {48, 1059, kReadOnly},
    {49, 1060, kReadOnly},   {50, 1224, kReadOnly},   {51, 1225, kReadOnly},   {52, 1226, kReadOnly},
    {53, 1227, kReadOnly},   {54, 1061, kReadOnly},   {55, 1062, kReadOnly},   {56, 1063, kReadWrite},
    {57, 1289, kReadWrite},  {58, 1295, kReadOnly},   {59, 104, kReadWrite},   {60, 105, kReadWrite},
    {61, 106, kReadWrite},   {62, 279, kReadWrite},   {63, 280, kReadWrite},   {64, 89, kReadWrite},
    {65, 90, kReadWrite},    {66, 1087, kReadWrite},  {67, 1088, kReadWrite},  {68, 1357, kReadOnly},
    {69, 1089, kReadOnly},   {70, 1069, kReadWrite},  {71, 1070, kReadWrite},  {72, 1071, kReadWrite},
    {73, 1072, kReadOnly},   {74, 1073, kReadOnly},   {75, 1074, kReadWrite},  {76, 1075, kReadWrite},
    {77, 1076, kReadOnly},   {78, 1077, kReadOnly},   {79, 1078, kReadOnly},   {80, 1079, kReadWrite},
    {81, 1080, kReadWrite},  {83, 1081, kReadOnly},   {85, 1083, kReadOnly},   {86, 1084, kReadOnly},
    {87, 1085, kReadOnly},   {88, 1086, kReadOnly},   {90, 1090, kReadWrite},  {91, 1091, kReadWrite},
    {92, 1354, kReadOnly},   {93, 1355, kReadOnly},   {95, 1092, kReadWrite},  {96, 1093, kReadWrite},
    {97, 1094, kReadOnly},   {98, 1095, kReadOnly},   {99, 1266, kReadOnly},   {100, 1096, kReadWrite},
    {101, 1097, kReadWrite}, {102, 1098, kReadOnly},  {103, 1099, kReadOnly},  {104, 1267, kReadWrite},
    {105, 1100, kReadWrite}, {109, 1301, kReadOnly},  {110, 1101, kReadOnly},  {111, 1102, kReadOnly},
    {112, 1228, kReadOnly},  {113, 1229, kReadOnly},  {114, 1230, kReadOnly},  {116, 210, kReadWrite},
    {117, 275, kReadWrite},  {118, 276, kReadWrite},  {119, 277, kReadWrite},  {120, 278, kReadWrite},
    {121, 1107, kReadWrite}, {122, 1108, kReadWrite}, {123, 1109, kReadWrite}, {124, 515, kReadWrite},
    {125, 516, kReadWrite},  {126, 1110, kReadWrite}, {127, 1281, kReadOnly},  {128, 1290, kReadOnly},
    {131, 1111, kReadOnly},  {132, 1112, kReadOnly},  {133, 1302, kReadOnly},  {134, 1291, kReadOnly},
    {135, 261, kReadOnly},   {136, 1114, kReadOnly},  {137, 1115, kReadWrite}, {138, 1231, kReadOnly},
    {141, 388, kReadWrite},  {142, 389, kReadWrite},  {143, 390, kReadWrite},  {144, 400, kReadWrite},
    {145, 391, kReadWrite},  {146, 1232, kReadOnly},  {147, 429, kReadWrite},  {149, 392, kReadWrite},
    {150, 787, kReadWrite},  {151, 171, kReadWrite},  {152, 173, kReadWrite},  {153, 174, kReadWrite},
    {154, 172, kReadWrite},  {155, 1268, kReadOnly},  {156, 1269, kReadOnly},  {157, 270, kReadOnly},
    {158, 269, kReadOnly},   {159, 268, kReadOnly},   {160, 1123, kReadWrite}, {161, 1292, kReadOnly},
    {162, 430, kReadWrite},  {165, 1233, kReadWrite}, {166, 788, kReadWrite},  {167, 840, kReadWrite},
    {170, 327, kReadWrite},  {179, 320, kReadWrite},  {182, 1234, kReadOnly},  {183, 1235, kReadOnly},
    {184, 1236, kReadOnly},  {185, 1356, kReadOnly},  {188, 1318, kReadWrite}, {189, 151, kReadWrite},
    {190, 1237, kReadWrite}, {191, 1238, kReadWrite}, {192, 1239, kReadWrite}, {193, 1240, kReadWrite},
    {194, 1241, kReadWrite}, {195, 1242, kReadWrite}, {196, 140, kReadWrite},  {197, 1124, kReadWrite},
    {199, 789, kReadOnly},   {200, 131, kReadWrite},  {201, 10, kReadOnly},    {202, 0, kReadWrite},
    {203, 1, kReadWrite},    {204, 79, kReadWrite},   {205, 80, kReadWrite},   {207, 1293, kReadOnly},
    {208, 1283, kReadWrite}, {209, 1284, kReadWrite}, {210, 153, kReadWrite},  {211, 156, kReadWrite},
    {212, 148, kReadWrite},  {213, 155, kReadWrite},  {214, 149, kReadWrite},  {215, 147, kReadWrite},
    {216, 154, kReadWrite},  {217, 152, kReadWrite},  {218, 141, kReadWrite},  {219, 157, kReadWrite},
    {220, 158, kReadWrite},  {221, 159, kReadWrite},  {222, 160, kReadWrite},  {223, 161, kReadWrite},
    {224, 167, kReadWrite},  {225, 168, kReadWrite},  {226, 169, kReadWrite},  {227, 170, kReadWrite},
    {228, 162, kReadWrite},  {229, 163, kReadWrite},  {230, 164, kReadWrite},  {231, 165, kReadWrite},
    {232, 4, kReadWrite},    {233, 44, kReadWrite},   {234, 45, kReadWrite},   {235, 47, kReadWrite},
    {236, 59, kReadOnly},    {237, 841, kReadWrite},  {238, 1294, kReadWrite}, {239, 1296, kReadOnly},
    {241, 321, kReadWrite},  {242, 828, kReadWrite},  {243, 829, kReadWrite},  {244, 830, kReadWrite},
    {245, 831, kReadWrite},  {246, 322, kReadWrite},  {247, 323, kReadWrite},  {248, 324, kReadWrite},
    {249, 325, kReadOnly},   {250, 326, kReadWrite},  {251, 843, kReadOnly},   {252, 1243, kReadWrite},
    {253, 1244, kReadWrite}, {260, 1277, kReadWrite}, {261, 1278, kReadOnly},  {262, 1279, kReadWrite},
    {263, 1280, kReadWrite}, {264, 791, kReadOnly},   {265, 796, kReadOnly},   {266, 805, kReadOnly},
    {267, 303, kReadWrite},  {268, 790, kReadOnly},   {283, 1297, kReadOnly},  {284, 1298, kReadOnly},
    {285, 284, kReadOnly},   {286, 285, kReadOnly},   {287, 286, kReadOnly},   {288, 287, kReadOnly},
    {289, 399, kReadWrite},  {290, 197, kReadOnly},   {291, 198, kReadWrite},  {292, 199, kReadWrite},
    {293, 200, kReadOnly},   {295, 201, kReadOnly},   {296, 202, kReadWrite},  {297, 203, kReadWrite},
    {298, 204, kReadOnly},   {301, 205, kReadOnly},   {302, 206, kReadWrite},  {303, 207, kReadWrite},
    {304, 208, kReadOnly},   {305, 211, kReadWrite},  {306, 212, kReadWrite},  {307, 213, kReadWrite},
    {308, 214, kReadOnly},   {309, 209, kReadWrite},  {310, 215, kReadWrite},  {311, 217, kReadOnly},
    {312, 218, kReadWrite},  {313, 219, kReadWrite},  {314, 220, kReadOnly},   {315, 221, kReadWrite},
    {316, 222, kReadWrite},  {317, 223, kReadWrite},  {318, 224, kReadOnly},   {319, 216, kReadWrite},
    {321, 226, kReadOnly},   {322, 227, kReadWrite},  {323, 228, kReadWrite},  {324, 229, kReadOnly},
    {325, 230, kReadOnly},   {326, 231, kReadWrite},  {327, 232, kReadWrite},  {328, 233, kReadOnly},
    {331, 235, kReadOnly},   {332, 236, kReadWrite},  {333, 237, kReadWrite},  {334, 238, kReadOnly},
    {335, 239, kReadOnly},   {336, 240, kReadWrite},  {337, 241, kReadWrite},  {338, 242, kReadOnly},
    {339, 243, kReadWrite},  {341, 728, kReadWrite},  {342, 745, kReadWrite},  {343, 1245, kReadWrite},
    {348, 509, kReadWrite},  {349, 1246, kReadWrite}, {351, 1247, kReadOnly},  {352, 938, kReadOnly},
    {353, 1303, kReadWrite}, {354, 1304, kReadWrite}, {358, 1299, kReadOnly},  {361, 185, kReadOnly},
    {362, 186, kReadWrite},  {363, 187, kReadWrite},  {364, 188, kReadOnly},   {365, 1151, kReadOnly},
    {366, 271, kReadOnly},   {367, 272, kReadOnly},   {368, 273, kReadOnly},   {369, 274, kReadOnly},
    {370, 179, kReadWrite},  {371, 1156, kReadWrite}, {372, 180, kReadWrite},  {373, 181, kReadWrite},
    {374, 182, kReadWrite},  {375, 183, kReadOnly},   {376, 184, kReadOnly},   {377, 176, kReadOnly},
    {378, 845, kReadOnly},   {379, 177, kReadOnly},   {380, 178, kReadOnly},   {381, 1159, kReadOnly},
    {382, 189, kReadOnly},   {383, 190, kReadOnly},   {384, 191, kReadWrite},  {385, 192, kReadWrite},
    {386, 193, kReadWrite},  {387, 194, kReadWrite},  {388, 195, kReadOnly},   {389, 196, kReadOnly},
    {390, 1163, kReadOnly},  {391, 166, kReadWrite},  {398, 262, kReadOnly},   {399, 263, kReadOnly},
    {400, 264, kReadOnly},   {401, 265, kReadOnly},   {402, 266, kReadOnly},   {403, 267, kReadOnly},
    {405, 1170, kReadWrite}, {406, 1171, kReadWrite}, {407, 1172, kReadWrite}, {408, 1173, kReadWrite},
    {409, 1174, kReadWrite}, {410, 175, kReadWrite},  {411, 92, kReadWrite},   {412, 93, kReadWrite},
    {413, 1177, kReadWrite}, {414, 1178, kReadWrite}, {415, 598, kReadWrite},  {416, 597, kReadWrite},
    {417, 627, kReadWrite},  {424, 517, kReadOnly},   {425, 518, kReadWrite},  {426, 519, kReadWrite},
    {427, 520, kReadWrite},  {428, 521, kReadWrite},  {429, 522, kReadWrite},  {430, 523, kReadWrite},
    {431, 524, kReadWrite},  {432, 525, kReadWrite},  {433, 526, kReadWrite},  {434, 531, kReadWrite},
    {435, 527, kReadWrite},  {436, 528, kReadWrite},  {437, 529, kReadWrite},  {438, 530, kReadWrite},
    {439, 538, kReadWrite},  {440, 567, kReadWrite},  {441, 596, kReadWrite},  {445, 337, kReadWrite},
    {446, 336, kReadWrite},  {447, 368, kReadWrite},  {448, 1249, kReadWrite}, {449, 338, kReadOnly},
    {450, 339, kReadOnly},   {454, 628, kReadWrite},  {455, 661, kReadWrite},  {457, 694, kReadWrite},
    {459, 727, kReadWrite},  {461, 387, kReadWrite},  {462, 370, kReadWrite},  {464, 369, kReadOnly},
    {470, 244, kReadOnly},   {471, 245, kReadWrite},  {472, 246, kReadWrite},  {473, 247, kReadOnly},
    {474, 248, kReadOnly},   {475, 249, kReadWrite},  {476, 250, kReadWrite},  {477, 251, kReadOnly},
    {478, 252, kReadOnly},   {479, 253, kReadWrite},  {480, 254, kReadWrite},  {481, 255, kReadOnly},
    {482, 256, kReadOnly},   {483, 257, kReadWrite},  {484, 258, kReadWrite},  {485, 259, kReadOnly},
    {486, 329, kReadOnly},   {487, 330, kReadOnly},   {488, 331, kReadOnly},   {489, 332, kReadOnly},
    {490, 333, kReadOnly},   {491, 334, kReadOnly},   {492, 335, kReadOnly},   {493, 1305, kReadOnly},
    {494, 1306, kReadWrite}, {495, 1307, kReadWrite}, {496, 1308, kReadOnly},  {498, 832, kReadOnly},
    {499, 833, kReadOnly},   {500, 834, kReadOnly},   {501, 835, kReadOnly},   {502, 836, kReadWrite},
    {503, 837, kReadWrite},  {504, 838, kReadOnly},   {505, 839, kReadOnly},   {506, 1218, kReadOnly},
    {507, 1219, kReadOnly},  {508, 1309, kReadOnly},  {509, 1310, kReadOnly},  {510, 1311, kReadOnly},
    {511, 1037, kReadOnly},  {512, 1036, kReadOnly},  {513, 1039, kReadOnly},  {514, 1038, kReadOnly},
    {515, 1251, kReadOnly},  {516, 1252, kReadOnly},  {517, 1253, kReadOnly},  {518, 1254, kReadOnly},
    {519, 1255, kReadOnly},  {520, 1256, kReadOnly},  {521, 1257, kReadOnly},  {522, 1258, kReadOnly},
    {530, 143, kReadOnly},   {531, 144, kReadOnly},   {532, 846, kReadWrite},  {533, 847, kReadWrite},
    {534, 848, kReadWrite},  {535, 893, kReadWrite},  {536, 849, kReadWrite},  {537, 894, kReadWrite},
    {538, 850, kReadOnly},   {539, 895, kReadOnly},   {540, 851, kReadOnly},   {541, 896, kReadOnly},
    {542, 852, kReadOnly},   {543, 897, kReadOnly},   {544, 853, kReadOnly},   {545, 898, kReadOnly},
    {546, 854, kReadOnly},   {547, 899, kReadOnly},   {548, 855, kReadWrite},  {549, 900, kReadWrite},
    {550, 856, kReadWrite},  {551, 901, kReadWrite},  {552, 857, kReadWrite},  {553, 902, kReadWrite},
    {554, 858, kReadWrite},  {555, 903, kReadWrite},  {558, 891, kReadWrite},  {559, 936, kReadWrite},
    {560, 892, kReadWrite},  {561, 937, kReadWrite},  {582, 23, kReadWrite},   {583, 24, kReadWrite},
    {584, 25, kReadWrite},   {585, 26, kReadWrite},   {586, 1312, kReadWrite}, {587, 1313, kReadWrite},
    {588, 1314, kReadWrite}, {589, 1315, kReadWrite}, {590, 1319, kReadWrite}, {591, 1320, kReadWrite},
    {592, 1321, kReadWrite}, {593, 1322, kReadWrite}, {594, 1323, kReadWrite}, {595, 1324, kReadWrite},
    {596, 1325, kReadWrite}, {597, 1326, kReadWrite}, {598, 1327, kReadWrite}, {599, 1328, kReadWrite},
    {600, 1329, kReadWrite}, {601, 1330, kReadWrite}, {602, 1331, kReadWrite}, {603, 1332, kReadWrite},
    {604, 1333, kReadWrite}, {605, 1334, kReadWrite}, {606, 1335, kReadWrite}, {607, 1336, kReadWrite},
    {608, 1337, kReadWrite}, {609, 1338, kReadWrite}, {610, 1339, kReadWrite}, {611, 1340, kReadWrite},
    {612, 1341, kReadWrite}, {613, 1342, kReadWrite}, {614, 1343, kReadWrite}, {615, 1344, kReadWrite},
    {616, 1345, kReadWrite}, {617, 1346, kReadWrite}, {618, 1347, kReadWrite}, {619, 1348, kReadWrite},
    {620, 1349, kReadWrite}, {621, 1350, kReadWrite}, {622, 1351, kReadWrite}, {623, 1352, kReadWrite},
};

/// Null for a parameter that is no device variable.
constexpr const Row* FindByParameter(std::uint32_t parameter)
{
    // Walks from the start because the table is sorted by index and not by parameter; a binary
    // search on the parameter would miss rows. Parameter 95 is met at the third row and gives
    // index 3. The loop variable must stay a reference: with a copy, the address returned below
    // would point at a local that is gone when the function ends.
    for (const Row& row : kRows)
        if (row.parameter == parameter)
            return &row;
    // Reached only after the whole table has been compared, as with parameter 1358, one above the
    // greatest number in it. This is an ordinary answer and not an error, so a caller must test
    // for it before it reads index or writable.
    return nullptr;
}

/// Null for an index that the positioner does not use.
constexpr const Row* FindByIndex(std::uint16_t index)
{
    // The same walk on the other key. It does not rely on the ascending order, so a row out of
    // place would still be found. Index 202 gives the row of parameter 0. The pointer leads into
    // kRows itself, which lasts as long as the program, so it may be kept and must not be deleted.
    // Being constexpr, the function can also be called in a static_assert.
    for (const Row& row : kRows)
        if (row.index == index)
            return &row;
    // A hole in the numbering ends here just as an index beyond 623 does: 5 is compared with all
    // rows and gives null. The argument can be any 16-bit value, 0 to 65535, so the result has to
    // be tested before it is used.
    return nullptr;
}

} // namespace DeviceVariables
