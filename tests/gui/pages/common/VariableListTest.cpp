/*
 * Feeds texts and files to the variable list and compares what it keeps. The first test parses a
 * string through Read; the others go through Load, which takes a path and gives nothing for a file
 * that is not there. The last test rewrites one file several times, so the order of its steps
 * matters: each write outdates the load before it.
 */
#include "gui/pages/common/CVariableList.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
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
    // The trailing blanks make this record 97 characters long, and it is still taken whole.
    const std::string longLine = "59 104 -10 110 RW" + std::string(80, ' ') + "\n";
    // The lines left out have too few or too many fields, a number of 70000, a word for a limit,
    // or a low limit of 5 above a high one of 1. Tab, vertical tab and form feed part fields as a
    // blank does; a backspace does not, so the line of 21 has four fields.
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
    // The access text is kept as written: "rw" counts as writable like "RW", while "R" and "RO" do
    // not.
    EXPECT_THAT(list.Variables(),
                ElementsAre(Variable{12, 87, 0, 100, true, "RW"}, Variable{13, 88, -5.5, 5.5, false, "R"},
                            Variable{18, 94, 0, 1, true, "rw"}, Variable{19, 95, 0, 1, false, "RO"},
                            Variable{12, 96, 0, 1, false, "R"}, Variable{20, 97, 0, 1, true, "RW"},
                            Variable{59, 104, -10, 110, true, "RW"}));
    // Both records of 12 stay in the list, and Find gives the first, with parameter 87 and not 96.
    ASSERT_NE(list.Find(12), nullptr);
    EXPECT_EQ(list.Find(12)->parameter, 87);
    EXPECT_EQ(list.Find(14), nullptr);
}

TEST(VariableList, MissingFileIsNoList)
{
    EXPECT_FALSE(CVariableList::Load("no such folder/varnum.txt"));
}

// A list is read again once its file changes, even to as many bytes within the same moment, or goes; a file that
// stays as it was gives the list read before.
TEST(VariableList, ALoadedListIsWhatItsFileHoldsNow)
{
    const std::filesystem::path path = test::InstallFolder() / L"list.txt";
    // The stream is a temporary, closed at the end of the statement, so the next load sees the
    // whole file. Each two-digit parameter gives a file of 15 bytes, and the size alone never
    // tells two of them apart.
    const auto write = [&](ParameterId parameter) {
        std::ofstream(path, std::ios::binary) << "12 " << parameter << " 0 100 RW\n";
    };
    // Loads afresh at each call and uses the result unchecked, so the file must exist.
    const auto parameters = [&] {
        std::vector<ParameterId> ids;
        for (const Variable& variable : CVariableList::Load(path)->Variables())
            ids.push_back(variable.parameter);
        return ids;
    };
    write(87);
    const auto first = CVariableList::Load(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(CVariableList::Load(path), first);
    write(88);
    EXPECT_THAT(parameters(), ElementsAre(88));
    // A file that has long stood as it is is known by its time and size, which writing it changes.
    write(89);
    // Moves the time an hour back, so that the file no longer looks freshly written.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
    EXPECT_THAT(parameters(), ElementsAre(89));
    EXPECT_EQ(CVariableList::Load(path), CVariableList::Load(path));
    write(90);
    EXPECT_THAT(parameters(), ElementsAre(90));
    std::filesystem::remove(path);
    EXPECT_FALSE(CVariableList::Load(path));
    // A file without a record still gives a list, an empty one, unlike the missing file just
    // above.
    std::ofstream(path) << "// nothing but a comment, and a line that is no record\n12 91\n";
    EXPECT_THAT(CVariableList::Load(path)->Variables(), testing::IsEmpty());
}

} // namespace
