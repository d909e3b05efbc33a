#include "dtm/core/WriteDocument.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;

MATCHER_P2(Element, id, value, "")
{
    return arg.id == id && arg.value == value;
}

// Every element with an id counts, whatever its name and depth, and an id that stands twice has its first value twice.
TEST(WriteDocument, AListNamesEveryElementWithAnIdWithTheFirstValueOfThatId)
{
    const WriteDocument list =
        WriteDocument::ReadList(L"<ParameterList><Parameter id='94' value='1'/><Group><Item value='2' id='95'/></Group>"
                                L"<Parameter id='94' value='3'/><Parameter id='96'/></ParameterList>");
    EXPECT_THAT(list.parameters,
                ElementsAre(Element(L"94", L"1"), Element(L"95", L"2"), Element(L"94", L"1"), Element(L"96", L"")));
    EXPECT_THAT(list.commands, IsEmpty());
}

// Only `Parameter` and `CommandIdentifier` elements count, at any depth, each parameter with its own value.
TEST(WriteDocument, ADocumentOfSeveralValuesNamesItsParametersAndCommandsAlone)
{
    const WriteDocument several = WriteDocument::ReadSeveral(
        L"<WriteSeveralParameterValues><Value id='1' engineeringValue='NOT ONE'/>"
        L"<Parameter id='400' engineeringValue='34'/><Group><Parameter id='400' engineeringValue='35'/>"
        L"<CommandIdentifier commandNumber='18' commandTransaction='0'/></Group></WriteSeveralParameterValues>");
    EXPECT_THAT(several.parameters, ElementsAre(Element(L"400", L"34"), Element(L"400", L"35")));
    ASSERT_THAT(several.commands, SizeIs(1));
    EXPECT_EQ(several.commands.front().number, L"18");
    EXPECT_THAT(several.commands.front().xml, HasSubstr(L"commandTransaction"));
}

TEST(WriteDocument, ATextThatIsNotWellFormedOrAnIdThatIsNoNumberFails)
{
    EXPECT_ANY_THROW(WriteDocument::ReadList(L"<ParameterList><Parameter id='94'>"));
    EXPECT_ANY_THROW(
        WriteDocument::ReadList(L"<ParameterList><Parameter id='9x'/></ParameterList>").parameters[0].Id());
    EXPECT_FALSE(WriteDocument::Read(RequestType::WriteParameter, L"94")) << "a single write carries no document";
}

} // namespace
