// Damaged copies of the list files installed beside the control, the variable list and the error classes: whatever a
// reader takes from one stands as a whole record in it.
#include "gui/pages/common/CErrorClassTable.h"
#include "gui/pages/common/CVariableList.h"
#include "tests/support/Mutator.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <fstream>
#include <ranges>
#include <sstream>

namespace {

// Binary mode keeps the line ends as installed. A file that does not open gives no bytes, so both
// tests check for an empty sample before they damage it.
test::Bytes Installed(const wchar_t* name)
{
    std::ifstream in(test::RegisteredFolder() / name, std::ios::binary);
    return test::Bytes(std::istreambuf_iterator<char>(in), {});
}

// Splits the text anew, so that the reader's result is compared with something it did not produce.
// The carriage return of a line end counts as white space and drops out, and a blank line becomes
// a record of no fields.
std::vector<std::vector<std::string>> Records(const test::Bytes& text)
{
    std::vector<std::vector<std::string>> records;
    std::istringstream lines(std::string(text.begin(), text.end()));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        records.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    return records;
}

/// The field is the decimal number, perhaps with leading zeros.
bool IsNumber(std::string_view field, unsigned number)
{
    // Stops at the last character, so "000" becomes "0" and still equals 0, while "012" becomes
    // "12". An empty field equals no number.
    while (field.size() > 1 && field.front() == '0')
        field.remove_prefix(1);
    return field == std::to_string(number);
}

} // namespace

TEST(ListFileMutationLong, TheVariableListTakesOnlyWholeRecords)
{
    const test::Bytes sample = Installed(CVariableList::kFileName);
    ASSERT_FALSE(sample.empty());
    test::ForEachMutant(sample, test::Shape::Text, test::Scaled(300, 10000), [&](const test::Bytes& input) {
        std::istringstream text(std::string(input.begin(), input.end()));
        const CVariableList list = CVariableList::Read(text);
        const auto records = Records(input);
        // A damaged text may well give an empty list, and then there is nothing to check. Limits
        // and access are not compared with the text, except that the limits must be in order.
        for (const CVariableList::Variable& variable : list.Variables()) {
            EXPECT_LE(variable.low, variable.high) << variable.number;
            // Any line of exactly five fields will do, so a number that occurs twice is found
            // through the line that also has its parameter.
            const bool stands = std::ranges::any_of(records, [&](const std::vector<std::string>& record) {
                return record.size() == 5 && IsNumber(record[0], variable.number) &&
                       IsNumber(record[1], variable.parameter);
            });
            EXPECT_TRUE(stands) << variable.number << " " << variable.parameter << " is in no whole record";
            // Ends the check of this one mutant when it fails, since it returns from the lambda
            // and not from the test.
            ASSERT_NE(list.Find(variable.number), nullptr);
        }
    });
}

TEST(ListFileMutationLong, TheErrorClassesTakeOnlyWholeRecords)
{
    const test::Bytes sample = Installed(L"TarnoPlusErrors.dlm");
    ASSERT_FALSE(sample.empty());
    test::ForEachMutant(sample, test::Shape::Text, test::Scaled(300, 10000), [&](const test::Bytes& input) {
        std::istringstream text(std::string(input.begin(), input.end()));
        CErrorClassTable table;
        table.Read(text);
        std::vector<std::string> lines;
        std::istringstream all(std::string(input.begin(), input.end()));
        for (std::string line; std::getline(all, line);)
            lines.push_back(line);
        // Asks for each value that a byte can hold; a class of 0 means that the table has none for
        // it.
        for (int error = 0; error < 256; ++error) {
            const std::uint8_t found = table.Find(static_cast<std::uint8_t>(error));
            if (found == 0)
                continue;
            // The number must fill the line up to its first tab, and the class must be the one
            // character after it: "12\t3" gives error 12 the class 3. A tab at the end of a line
            // leaves an empty class, which matches nothing, and a class of two digits could not
            // match either.
            const bool stands = std::ranges::any_of(std::views::iota(std::size_t{0}, lines.size()), [&](std::size_t i) {
                const std::size_t tab = lines[i].find('\t');
                return tab != std::string::npos && IsNumber(std::string_view(lines[i]).substr(0, tab), error) &&
                       lines[i].substr(tab + 1, 1) == std::to_string(found);
            });
            EXPECT_TRUE(stands) << error << " has class " << int(found) << " from no line";
        }
    });
}
