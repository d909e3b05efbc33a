#include "gui/pages/common/CVariableList.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using testing::ElementsAre;
using Variable = CVariableList::Variable;

CVariableList Read(const std::string& text)
{
    std::istringstream stream(text);
    return CVariableList::Read(stream);
}

TEST(VariableList, TakesWholeRecordsAndSkipsWhatIsNone)
{
    const std::string longLine = "59 104 -10 110 RW" + std::string(80, ' ') + "\n";
    const auto list = Read("// comment\n"
                           "12 87 0 100 RW\r\n"
                           "13 88 -5.5 5.5 R\n"
                           " / a blank first makes it no comment\n"
                           "\n"
                           "14 89\n"
                           "15 90 0 1 RW extra\n"
                           "70000 91 0 1 RW\n"
                           "16 92 one 1 RW\n"
                           "17 93 5 1 RW\n"
                           "18 94 0 1 rw\n"
                           "19 95 0 1 RO\n"
                           "12 96 0 1 R\n"
                           "20 97\t0\v1\fRW\n"
                           "21 98 0 1\bRW\n" +
                           longLine);
    EXPECT_THAT(list.Variables(),
                ElementsAre(Variable{12, 87, 0, 100, true, "RW"}, Variable{13, 88, -5.5, 5.5, false, "R"},
                            Variable{18, 94, 0, 1, true, "rw"}, Variable{19, 95, 0, 1, false, "RO"},
                            Variable{12, 96, 0, 1, false, "R"}, Variable{20, 97, 0, 1, true, "RW"},
                            Variable{59, 104, -10, 110, true, "RW"}));
    ASSERT_NE(list.Find(12), nullptr);
    EXPECT_EQ(list.Find(12)->parameter, 87);
    EXPECT_EQ(list.Find(14), nullptr);
}

TEST(VariableList, MissingFileIsNoList)
{
    EXPECT_FALSE(CVariableList::Load("no such folder/varnum.txt"));
}

} // namespace
