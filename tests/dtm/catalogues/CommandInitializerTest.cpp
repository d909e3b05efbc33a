/*
 * Builds the full command catalogue and checks it by totals and by a few lookups. The initializer
 * fills an assembler, which returns commands by number, and a selector, which finds the command
 * that reads or writes a parameter. The totals catch an entry that was lost or doubled, but do not
 * say which one.
 */
#include "dtm/catalogues/CCommandInitializer.h"
#include "dtm/device_model/commands/CCommandAssembler.h"
#include "dtm/device_model/commands/CCommandSelector.h"
#include "dtm/device_model/commands/CHARTCommand.h"
#include "tests/dtm/device_model/commands/CommandFixture.h"

#include <set>

using testing::ElementsAre;
using testing::Pair;

namespace {

class CommandInitializerTest : public CommandFixture {
protected:
    // The members below are constructed before this body runs, so the initializer gets a finished
    // assembler and selector.
    CommandInitializerTest() { CCommandInitializer(assembler, selector).Initialize(); }

    // Gives null for a number without a command as well as for a command of another class; the
    // counting loop skips both.
    const CHARTCommand* Command(unsigned number) { return dynamic_cast<CHARTCommand*>(assembler.GetCommand(number)); }

    CCommandAssembler assembler{parameters};
    CCommandSelector selector{*this};
};

TEST_F(CommandInitializerTest, BuildsEveryItemAndResponseCode)
{
    std::size_t commands = 0, requestItems = 0, responseItems = 0;
    std::set<ParameterId> carried;
    std::map<int, int> codesByType;
    for (unsigned number = 0; number < 256; ++number) {
        const CHARTCommand* command = Command(number);
        if (!command)
            continue;
        ++commands;
        // Counts the first transaction alone, so items in further ones would not change the
        // totals.
        const CTransaction& transaction = command->GetTransaction(0);
        requestItems += transaction.GetRequestItems().size();
        responseItems += transaction.GetResponseItems().size();
        // Items that carry no parameter are left out, and the set keeps a repeated parameter once:
        // 1554 response items bring 1051 different parameters.
        for (const CTransactionItem& item : transaction.GetResponseItems())
            if (item.kind == ETransactionItemKind::Parameter)
                carried.insert(item.parameter);
        // Goes through the codes 0 to 127 of each command and counts by type, so a code shared by
        // several commands counts once for each.
        for (unsigned code = 0; code < 128; ++code)
            if (const CHARTResponseCode* known = command->GetResponseCode(code))
                ++codesByType[static_cast<int>(known->GetType())];
    }

    EXPECT_EQ(commands, 133u);
    EXPECT_EQ(requestItems, 363u);
    EXPECT_EQ(responseItems, 1554u);
    EXPECT_EQ(carried.size(), 1051u);
    EXPECT_THAT(codesByType,
                ElementsAre(Pair(0, 133), Pair(1, 101), Pair(3, 103), Pair(4, 137), Pair(5, 115), Pair(6, 344)));
}

TEST_F(CommandInitializerTest, OnlyKeyParametersChooseACommand)
{
    int reads = 0, writes = 0;
    for (ParameterId id = 0; id < 2000; ++id) {
        // has_value adds 1 for a parameter with a command in this direction and 0 otherwise.
        reads += selector.FindIdentifier(id, CommandDirection::Read).has_value();
        writes += selector.FindIdentifier(id, CommandDirection::Write).has_value();
    }
    EXPECT_EQ(reads, 81);
    EXPECT_EQ(writes, 61);

    // One parameter, two commands: the direction is part of the lookup, with 160 to read and 161
    // to write.
    EXPECT_EQ(selector.GetIdentifier(Param::BTHighStartLimit, CommandDirection::Read).number, 160u);
    EXPECT_EQ(selector.GetIdentifier(Param::BTHighStartLimit, CommandDirection::Write).number, 161u);
    // A parameter that chooses no command gives an empty result here, not an exception.
    EXPECT_EQ(selector.FindIdentifier(Param::sv_value, CommandDirection::Read), std::nullopt);
}

} // namespace
