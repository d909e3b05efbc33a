/*
 * Checks the traffic between an online DTM and a simulated positioner, command by command. A
 * request names a parameter and a direction; the DTM turns it into a numbered command, and the
 * device records the exchange. The fixture waits for the reported response code before it looks at
 * that record. One test compares command numbers and lengths with a table, the other compares the
 * bytes that entered values become.
 */
#include "tests/system/ConnectedDtm.h"

using testbed::Bytes;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr RequestType kRead = RequestType::ReadParameter;
constexpr RequestType kWrite = RequestType::WriteParameter;

// One row of the table: asking for `type` on `parameter` must cause command `number` with these
// data lengths. {131, kWrite, 83, 28, 37} says that writing parameter 83 sends command 131 with 28
// bytes and gets 37 back.
struct Command {
    unsigned number;
    RequestType type;
    // A read and its related write may name different parameters: command 144 reads 176, command
    // 145 writes 180.
    long parameter;
    // Not zero for every read: command 9 sends 4 bytes.
    std::size_t requestBytes;
    std::size_t responseBytes;
};

// Plain numbers on purpose: the DTM and the simulated positioner share one table, and this is the check on it.
// clang-format off
constexpr Command kCommands[] = {
    {0, kRead, 2, 0, 12}, {1, kRead, 12, 0, 5}, {2, kRead, 13, 0, 8}, {3, kRead, 16, 0, 24}, {6, kWrite, 0, 1, 1},
    {9, kRead, 23, 4, 33}, {11, kRead, 46, 6, 12}, {12, kRead, 47, 0, 24}, {13, kRead, 1, 0, 21},
    {14, kRead, 48, 0, 16}, {15, kRead, 52, 0, 17}, {16, kRead, 59, 0, 3}, {17, kWrite, 47, 24, 24},
    {18, kWrite, 1, 21, 21}, {19, kWrite, 59, 3, 3}, {20, kRead, 841, 0, 32}, {22, kWrite, 841, 32, 32},
    {33, kRead, 60, 4, 24}, {48, kRead, 61, 0, 22}, {50, kRead, 828, 0, 4}, {51, kWrite, 828, 4, 4},
    {59, kWrite, 4, 1, 1}, {105, kRead, 79, 0, 6}, {107, kWrite, 23, 4, 4}, {108, kWrite, 80, 1, 1},
    {109, kWrite, 79, 1, 1}, {128, kRead, 81, 0, 10}, {130, kRead, 83, 0, 37}, {131, kWrite, 83, 28, 37},
    {132, kRead, 94, 0, 41}, {133, kWrite, 94, 12, 41}, {134, kRead, 109, 0, 42}, {135, kWrite, 109, 42, 42},
    {136, kRead, 131, 0, 10}, {138, kRead, 132, 0, 16}, {139, kWrite, 132, 11, 15}, {140, kRead, 147, 0, 55},
    {141, kWrite, 147, 53, 53}, {142, kRead, 787, 0, 6}, {143, kWrite, 787, 6, 6}, {144, kRead, 176, 0, 46},
    {145, kWrite, 180, 16, 46}, {146, kRead, 185, 0, 16}, {147, kWrite, 186, 8, 16}, {148, kRead, 189, 0, 64},
    {149, kWrite, 191, 24, 64}, {152, kRead, 197, 0, 16}, {153, kWrite, 198, 8, 16}, {154, kRead, 201, 0, 16},
    {155, kWrite, 202, 8, 16}, {156, kRead, 205, 0, 53}, {157, kWrite, 206, 29, 53}, {158, kRead, 217, 0, 33},
    {159, kWrite, 218, 17, 33}, {160, kRead, 234, 0, 33}, {161, kWrite, 227, 17, 33}, {162, kRead, 235, 0, 41},
    {163, kWrite, 236, 17, 41}, {166, kRead, 244, 0, 52}, {167, kWrite, 245, 24, 52}, {168, kRead, 261, 0, 41},
    {170, kRead, 271, 0, 16}, {172, kRead, 275, 0, 36}, {173, kWrite, 275, 36, 36}, {174, kRead, 790, 0, 32},
    {175, kRead, 287, 0, 13}, {176, kRead, 288, 0, 32}, {177, kWrite, 288, 32, 32}, {178, kRead, 320, 0, 3},
    {179, kWrite, 320, 3, 3}, {180, kRead, 322, 0, 13}, {181, kWrite, 326, 11, 13}, {182, kRead, 822, 0, 6},
    {183, kWrite, 822, 6, 6}, {184, kRead, 1082, 1, 25}, {185, kWrite, 328, 5, 5}, {186, kRead, 329, 0, 28},
    {187, kWrite, 1082, 25, 25}, {188, kRead, 766, 0, 42}, {189, kWrite, 766, 42, 42}, {190, kRead, 1251, 0, 32},
    {191, kWrite, 327, 1, 1}, {192, kRead, 1270, 0, 11}, {193, kWrite, 1270, 1, 1}, {194, kRead, 848, 0, 60},
    {195, kWrite, 848, 48, 60}, {196, kRead, 893, 0, 60}, {197, kWrite, 893, 48, 60}, {202, kRead, 336, 0, 25},
    {203, kWrite, 337, 5, 25}, {204, kRead, 352, 0, 64}, {205, kWrite, 368, 1, 1}, {206, kRead, 369, 0, 5},
    {207, kWrite, 370, 1, 5}, {208, kRead, 371, 0, 64}, {209, kWrite, 387, 1, 1}, {210, kRead, 388, 0, 1},
    {211, kWrite, 388, 1, 1}, {212, kRead, 400, 0, 41}, {213, kWrite, 400, 21, 41}, {214, kRead, 401, 0, 57},
    {215, kWrite, 429, 1, 1}, {216, kRead, 430, 0, 1}, {217, kWrite, 430, 1, 1}, {218, kRead, 431, 0, 52},
    {220, kRead, 457, 0, 65}, {221, kWrite, 509, 1, 1}, {222, kRead, 510, 0, 7}, {223, kWrite, 510, 7, 7},
    {224, kRead, 517, 0, 39}, {225, kWrite, 531, 32, 39}, {226, kRead, 538, 0, 1}, {227, kWrite, 538, 1, 1},
    {228, kRead, 539, 0, 58}, {229, kWrite, 567, 2, 2}, {230, kRead, 568, 0, 58}, {231, kWrite, 596, 2, 2},
    {232, kRead, 598, 0, 5}, {233, kWrite, 598, 5, 5}, {234, kRead, 599, 0, 57}, {235, kWrite, 627, 1, 1},
    {236, kRead, 628, 0, 1}, {237, kWrite, 628, 1, 1}, {238, kRead, 629, 0, 65}, {239, kWrite, 661, 1, 1},
    {240, kRead, 662, 0, 65}, {241, kWrite, 694, 1, 1}, {242, kRead, 695, 0, 65}, {243, kWrite, 727, 1, 1},
    {244, kRead, 728, 0, 1}, {245, kWrite, 728, 1, 1}, {246, kRead, 729, 0, 65}, {247, kWrite, 745, 1, 1},
};
// clang-format on
static_assert(std::size(kCommands) == 133);

class CommandCatalogueTest : public ConnectedDtm {
protected:
    // Runs before each test on a new fixture. Going online must add nothing to the recorded
    // exchanges, since the catalogue test expects exactly one per table row.
    void SetUp() override { GoOnline(); }

    /// Reads or writes one parameter and gives the exchange that this caused.
    testbed::Exchange Transfer(RequestType type, long parameter)
    {
        // Drops the notifications of the previous transfer; otherwise its response code would end
        // the wait below at once.
        ui.Clear();
        EXPECT_TRUE(Request(type, std::to_wstring(parameter)));
        // Throws because ASSERT cannot be used in a function that returns a value; GoogleTest
        // reports the exception as a failure of the test.
        if (!ui.WaitFor(Notification::ResponseCode))
            throw std::runtime_error("No response code was reported");
        return device.Exchanges().back();
    }

    // Sets the value in the Diagnosis memory, given as text. Sending it to the device takes a
    // Transfer with kWrite afterwards.
    void Enter(long parameter, const wchar_t* value)
    {
        frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Diagnosis, parameter, value);
    }
};

TEST_F(CommandCatalogueTest, EveryCommandIsExchangedOnce)
{
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.number);
        const testbed::Exchange exchange = Transfer(command.type, command.parameter);

        EXPECT_EQ(exchange.command, command.number);
        EXPECT_EQ(exchange.request.size(), command.requestBytes);
        EXPECT_EQ(exchange.responseCode, 0);
        EXPECT_EQ(exchange.response.size(), command.responseBytes);
        EXPECT_THAT(ui.Texts(Notification::CommunicationError), testing::IsEmpty());
        // Exactly one response code text may have come, and it must not contain "##".
        EXPECT_THAT(ui.Texts(Notification::ResponseCode), ElementsAre(Not(HasSubstr(L"##"))));
    }
    // 133 rows, 133 exchanges: a repeated or additional command would show here even if each row
    // passed.
    EXPECT_EQ(device.Exchanges().size(), std::size(kCommands));
}

TEST_F(CommandCatalogueTest, EnteredValuesTravelInTheProtocolsEncoding)
{
    Enter(Param::tag, L"AB 1");
    Transfer(kWrite, Param::tag);
    // The text is padded with blanks to 8 characters, and the low 6 bits of each are packed into 6
    // bytes. A, B, blank and 1 give 000001 000010 100000 110001, which is 04 28 31; four blanks
    // give 82 08 20.
    EXPECT_EQ(device.GetBytes(Param::tag), (Bytes{0x04, 0x28, 0x31, 0x82, 0x08, 0x20}));

    // The read must come first: it would overwrite values entered before it, and it supplies the
    // fields that are not entered here.
    Transfer(kRead, Param::ControlEnable);
    Enter(Param::PARAMETER_CmdPctDigital, L"10");
    Enter(Param::PressureControlGain, L"-2");
    // The window of 0.25 % is what the read brought.
    EXPECT_EQ(Transfer(kWrite, Param::ControlEnable).request,
              (Bytes{0, 0x41, 0x20, 0, 0, 0x3E, 0x80, 0, 0, 0xFF, 0xFE, 0}));
}

} // namespace
