/*
 * Checks how a command's items are packed into the hex text of a request and how a response is
 * unpacked into parameters. Each test first gives one shared command its items, in the order in
 * which they travel, then sets parameter values and builds a request, or feeds in a response and
 * looks at the values. A callback records which parameters a response has reached. The last tests
 * cover the lookup of commands and response codes and the reading of a command identifier from
 * XML.
 */
#include "dtm/device_model/commands/CCommandAssembler.h"

#include "dtm/device_model/commands/CCommandIdentifierHelper.h"
#include "dtm/device_model/commands/CHARTCommand.h"
#include "dtm/device_model/commands/CHARTTransaction.h"
#include "tests/dtm/device_model/commands/CommandFixture.h"

using testing::ElementsAre;

namespace {

class CommandAssemblerTest : public CommandFixture {
protected:
    static constexpr CommandIdentifier kCommand{7, 0};

    // The raw pointer must be taken before the move, which leaves the unique_ptr empty. The
    // assembler owns the command from then on, so the pointer holds only until the command is
    // removed.
    CommandAssemblerTest()
    {
        auto created = std::make_unique<CHARTCommand>(kCommand.number);
        command = created.get();
        assembler.AddCommand(std::move(created), kCommand.number);
    }

    std::vector<ParameterId> delivered;
    // The callback gets the id of each parameter that a response stores, in the order of storing.
    CCommandAssembler assembler{parameters, [this](ParameterId id) { delivered.push_back(id); }};
    CHARTCommand* command;
};

TEST_F(CommandAssemblerTest, NumbersTravelMostSignificantByteFirstButEnumerationsAsTheyAreKept)
{
    // The two values differ in kind only: the number 0x0304 travels as 0304, the enumeration
    // 0x0506 as 0605, low byte first as in the buffer. The float 10 is 0x41200000 and travels high
    // byte first.
    Value(kWord).SetInteger(0x0304);
    Value(kWordEnum).SetInteger(0x0506);
    Value(kFloat).SetFloat(10);
    command->AddRequestWord(0x0102);
    for (const ParameterId id : {kWord, kWordEnum, kFloat})
        command->AddRequestItem(id);

    EXPECT_EQ(assembler.BuildRequest(kCommand), L"01020304060541200000");
}

TEST_F(CommandAssemblerTest, AResponseIsUnpackedInOrderWithoutComparingConstantsOrIndexes)
{
    command->AddResponseByte(0xFE);
    command->AddResponseItem(kWord);
    command->AddIndexedResponseItem(kFloat);

    // The text splits into 0A for the constant, 0B0C for the word, 0005 for the index, 41200000
    // for the float and FFFF left over. Neither the unexpected constant, nor the index, nor the
    // surplus bytes make it fail.
    EXPECT_TRUE(assembler.ProcessResponse(L"0A0B0C000541200000FFFF", kCommand));

    // The byte received replaces the constant 0xFE that the item was declared with.
    EXPECT_EQ(command->GetTransaction(0).GetResponseItems()[0].constant, 0x0A);
    EXPECT_EQ(Value(kWord).GetInteger(), 0x0B0C);
    EXPECT_EQ(Value(kFloat).GetFloat(), 10);
    EXPECT_THAT(delivered, ElementsAre(kWord, kFloat));
}

TEST_F(CommandAssemblerTest, AShortResponseStoresOnlyTheItemsWhollyPresent)
{
    Value(kFloat).SetFloat(1);
    command->AddResponseItem(kByte);
    command->AddIndexedResponseItem(kFloat);
    command->AddResponseItem(kOtherByte);

    // The texts break off inside the index, before the index and inside the float. Unpacking stops
    // at the first item that does not fit: in 0B00 one byte is left, enough for kOtherByte, yet it
    // is not stored.
    for (const wchar_t* response : {L"0B", L"0B00", L"0B0005412000"}) {
        // The callback only appends, so without this the ids of earlier rounds would be counted
        // again.
        delivered.clear();
        EXPECT_FALSE(assembler.ProcessResponse(response, kCommand));
        EXPECT_THAT(delivered, ElementsAre(kByte));
    }
    EXPECT_FALSE(assembler.ProcessResponse(L"", kCommand));
    EXPECT_EQ(Value(kByte).GetInteger(), 0x0B);
    EXPECT_EQ(Value(kFloat).GetFloat(), 1);
}

TEST_F(CommandAssemblerTest, ARequestThatCannotBePackedWholeFails)
{
    // kMissing has an id but no parameter in the memory. One such item fails the whole request,
    // though kByte before it could be packed.
    command->AddRequestItem(kByte);
    command->AddRequestItem(kMissing);

    EXPECT_ANY_THROW(assembler.BuildRequest(kCommand));
    EXPECT_THROW(assembler.BuildRequest({kCommand.number, 1}), std::out_of_range);
}

TEST_F(CommandAssemblerTest, TwoBitFieldsShareAByte)
{
    // The mask places a value: 0x15 moves up three bits to 0xA8, and 0x03 fills the low three,
    // which gives 0xAB.
    Value(kByte).SetInteger(0x15);
    Value(kOtherByte).SetInteger(0x03);
    command->AddRequestItem(kByte, 0, 0xF8);
    // With the upper five bits alone the byte is incomplete, and the request is refused until the
    // second field fills it.
    EXPECT_ANY_THROW(assembler.BuildRequest(kCommand));
    command->AddRequestItem(kOtherByte, 0, 0x07);
    EXPECT_EQ(assembler.BuildRequest(kCommand), L"AB");

    command->AddResponseItem(kByte, 0, 0xF8);
    command->AddResponseItem(kOtherByte, 0, 0x07);
    command->AddResponseItem(kWord);
    // 0x56 is 01010 110 in bits, hence 0x0A and 0x06. Both fields read the same byte, and the word
    // starts at the next one.
    EXPECT_TRUE(assembler.ProcessResponse(L"560102", kCommand));
    EXPECT_EQ(Value(kByte).GetInteger(), 0x0A);
    EXPECT_EQ(Value(kOtherByte).GetInteger(), 0x06);
    EXPECT_EQ(Value(kWord).GetInteger(), 0x0102);
}

TEST_F(CommandAssemblerTest, ANumberKeepsItsCommandUntilItIsRemoved)
{
    // A second command under a number already taken does not replace the first.
    assembler.AddCommand(std::make_unique<CHARTCommand>(kCommand.number), kCommand.number);
    EXPECT_EQ(assembler.GetCommand(kCommand.number), command);

    // This destroys the command, so the fixture's pointer must not be followed afterwards. Unlike
    // an unknown transaction, an unknown command number makes neither call below throw.
    assembler.RemoveCommand(kCommand.number);
    EXPECT_EQ(assembler.GetCommand(kCommand.number), nullptr);
    EXPECT_EQ(assembler.BuildRequest(kCommand), L"");
    EXPECT_TRUE(assembler.ProcessResponse(L"01", kCommand));
}

TEST_F(CommandAssemblerTest, ATransactionsResponseCodeComesBeforeTheCommands)
{
    command->AddResponseCode({2, EResponseCodeType::MiscWarning, L"command"});
    command->AddResponseCode({8, EResponseCodeType::MiscWarning, L"command"});
    dynamic_cast<CHARTTransaction&>(command->GetTransaction(0))
        .AddResponseCode({8, EResponseCodeType::ModeError, L"own"});

    // Both levels know code 8, and the transaction's entry wins. Code 2 stands only at the command
    // and is still found through the transaction.
    EXPECT_EQ(command->FindResponseCode(8, 0)->GetDescription(), L"own");
    EXPECT_EQ(command->FindResponseCode(9, 0), nullptr);
    // Both codes were added as MiscWarning, so the type alone does not make a mere warning: 8 is
    // one, 2 is not.
    EXPECT_TRUE(command->GetResponseCode(8)->IsMereWarning());
    EXPECT_FALSE(command->FindResponseCode(2, 0)->IsMereWarning());
}

TEST(CommandIdentifierTest, IsReadOnlyFromACompleteElement)
{
    // The parentheses around the expected value keep the macro from splitting its arguments at the
    // comma inside the braces.
    EXPECT_EQ(CCommandIdentifierHelper::ReadFromXML(L"<CommandIdentifier commandNumber='48' commandTransaction='1'/>"),
              (CommandIdentifier{48, 1}));
    for (const wchar_t* text : {L"<CommandIdentifier commandNumber='256' commandTransaction='0'/>",
                                L"<CommandIdentifier commandNumber='48'/>", L"<Other/>", L"48"})
        EXPECT_ANY_THROW(CCommandIdentifierHelper::ReadFromXML(text));
}

} // namespace
