#include "common/ItemName.h"
#include "gui/pages/configuration/CEditVariableIds.h"
#include "tests/support/pages/CPageDriver.h"

#include <commctrl.h>

#include <fstream>

namespace {

using namespace testing;
using test::Wrote;

// Row by row: a tight shutoff, the loop current, the HART message, the actuator maker, and two lines that are no
// records. The page shows only the records.
constexpr const char* kList = "// test list\n"
                              "59 104 -10 110 RW\n"
                              "1 13 -5.5 5.5 R\n"
                              " / not a comment, and no record either\n"
                              "235 47 0 0 rw\n"
                              "7 8 1 2 RW 9\n"
                              "228 162 0 7 RW\n"
                              "234 45 0 0 RW\n";

constexpr int kNumberColumn = 0;
constexpr int kDescriptionColumn = 1;

class EditVariablePage : public Test, public test::CPageDriver {
protected:
    EditVariablePage()
    {
        // The frame offers the page to a technician.
        Frame().SetItem(ItemName::kAddTech);
        AwaitDtm();
        std::ofstream(test::InstallFolder() / L"varnum.txt") << kList;
        Device().Set(Param::PARAMETER_TightShutoffUpr, 98.46);
        Device().Set(Param::PARAMETER_Loop_Current, 12);
        Device().SetText(Param::message, L"HELLO");
        Device().Set(Param::ACT_Manufact_Id, 2);
    }

    std::vector<std::wstring> Column(int column) const
    {
        const HWND grid = Item(IDC_VARIABLES).Handle();
        std::vector<std::wstring> cells;
        for (int row = 1; row < widgets::Inspect<widgets::GridState>(grid)->rowCount; ++row)
            cells.push_back(widgets::Inspect<widgets::GridCellState>(grid, column, row)->text);
        return cells;
    }

    /// As a user who moves to the row with the keyboard.
    void ChooseRow(int row)
    {
        const HWND list = widgets::Inspect<widgets::GridState>(Item(IDC_VARIABLES).Handle())->listView;
        ListView_SetItemState(list, row - 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        ::SendMessageW(list, WM_KEYUP, VK_DOWN, 0);
        Settle();
    }
};

TEST_F(EditVariablePage, ListsTheRecordsAndShowsTheFirstVariable)
{
    Show(ViewId::EditVariable);
    EXPECT_THAT(Column(0), ElementsAre(L"59", L"1", L"235", L"228", L"234"));
    // The access word as the file writes it.
    EXPECT_THAT(Column(2), ElementsAre(L"RW", L"R", L"rw", L"RW", L"RW"));
    EXPECT_EQ(Column(1)[0], TextOf(L"TightShutoffUprTip"));
    EXPECT_EQ(Text(IDC_VALUE), L"98.5");
    EXPECT_EQ(Text(IDC_LOW_LIMIT), L"-10");
    EXPECT_EQ(Text(IDC_HIGH_LIMIT), L"110");
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
    Tick();
    SavePicture(L"EditVariable");

    ChooseRow(2);
    EXPECT_EQ(Text(IDC_VALUE), L"12");
    EXPECT_EQ(Text(IDC_LOW_LIMIT), L"-5.5");
    EXPECT_FALSE(IsEnabled(IDC_VALUE));
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

// A page that is shown again before it was freed is the same window; it takes the file as it stands then, and keeps
// the row that the user chose.
TEST_F(EditVariablePage, ShownAgainListsTheFileAsItIsThen)
{
    Show(ViewId::EditVariable);
    ChooseRow(2);
    const HWND page = Page().Handle();
    std::ofstream(test::InstallFolder() / L"varnum.txt") << "1 13 -5.5 5.5 R\n25 83 0 32767 RW\n";
    Show(ViewId::EditVariable);
    ASSERT_EQ(Page().Handle(), page);
    EXPECT_THAT(Column(0), ElementsAre(L"1", L"25"));
    EXPECT_EQ(widgets::Inspect<widgets::GridState>(Item(IDC_VARIABLES).Handle())->currentRow, 2);
}

// A description longer than its column ends in "..."; the row's tooltip then gives the whole of it.
TEST_F(EditVariablePage, GivesTheWholeDescriptionThatItsColumnCutsShortInTheTooltip)
{
    std::ofstream(test::InstallFolder() / L"varnum.txt") << "1 13 -5.5 5.5 R\n25 83 0 32767 RW\n";
    Show(ViewId::EditVariable);
    const HWND list = widgets::Inspect<widgets::GridState>(Item(IDC_VARIABLES).Handle())->listView;
    // Asked of the list's parent, as the list asks it.
    const auto tipOf = [&](int item) {
        wchar_t text[INFOTIPSIZE] = L"the list view's own";
        NMLVGETINFOTIPW tip{{list, static_cast<UINT_PTR>(::GetDlgCtrlID(list)), LVN_GETINFOTIPW}};
        tip.pszText = text;
        tip.cchTextMax = INFOTIPSIZE;
        tip.iItem = item;
        ::SendMessageW(::GetParent(list), WM_NOTIFY, tip.hdr.idFrom, reinterpret_cast<LPARAM>(&tip));
        return std::wstring(text);
    };
    const auto descriptions = Column(1);
    ASSERT_EQ(descriptions.size(), 2U);
    EXPECT_EQ(tipOf(0), L"") << "the loop current's description fits";
    EXPECT_EQ(tipOf(1), descriptions[1]);
    EXPECT_GT(descriptions[1].size(), 80U);
}

// The list is the file's, not the device's: without a device it stands all the same, and nothing can be read or
// written.
TEST(EditVariableOffline, ListsTheRecordsOfTheFile)
{
    test::CPageDriver driver({.online = false});
    driver.AwaitDtm();
    std::ofstream(test::InstallFolder() / L"varnum.txt") << kList;
    driver.Show(ViewId::EditVariable);
    driver.Tick(3);
    const HWND grid = driver.Item(IDC_VARIABLES).Handle();
    std::vector<std::wstring> numbers;
    for (int row = 1; row < widgets::Inspect<widgets::GridState>(grid)->rowCount; ++row)
        numbers.push_back(widgets::Inspect<widgets::GridCellState>(grid, kNumberColumn, row)->text);
    EXPECT_THAT(numbers, ElementsAre(L"59", L"1", L"235", L"228", L"234"));
    EXPECT_EQ(widgets::Inspect<widgets::GridCellState>(grid, kDescriptionColumn, 1)->text,
              driver.TextOf(L"TightShutoffUprTip"));
    for (const int id : {IDC_VALUE, IDC_APPLY, IDC_RETRIEVE})
        EXPECT_FALSE(driver.IsEnabled(id)) << id;
    EXPECT_THAT(driver.Device().Exchanges(), IsEmpty());
    driver.SavePicture(L"EditVariableOffline");
}

TEST_F(EditVariablePage, ChecksTheRangeAndWritesOnlyTheChosenVariable)
{
    Show(ViewId::EditVariable);
    for (const wchar_t* refused : {L"150", L"110.06"}) {
        Type(IDC_VALUE, refused);
        EXPECT_EQ(Text(IDC_RANGE_RESULT), TextOf(L"STATUSOORANGE")) << refused;
        EXPECT_EQ(Text(IDC_VALUE), L"98.5");
        EXPECT_FALSE(IsEnabled(IDC_APPLY));
    }
    // No number at all stays as typed, for Apply to refuse.
    Type(IDC_VALUE, L"abc");
    EXPECT_EQ(Text(IDC_RANGE_RESULT), TextOf(L"STATUSOORANGE"));
    EXPECT_EQ(Text(IDC_VALUE), L"abc");
    Type(IDC_VALUE, L"12.34");
    EXPECT_EQ(Text(IDC_RANGE_RESULT), TextOf(L"STATUSRANGEVALID"));
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::PARAMETER_TightShutoffUpr, 12.34)));

    // Read and left alone, it goes back as the positioner holds it, not as rounded for the entry.
    Device().ClearRecords();
    Press(IDC_RETRIEVE);
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), ElementsAre(Wrote(Param::PARAMETER_TightShutoffUpr, 12.34)));
}

TEST_F(EditVariablePage, WritesTextsInUpperCaseAndCodesAsNumbers)
{
    Show(ViewId::EditVariable);
    ChooseRow(3);
    EXPECT_EQ(Text(IDC_VALUE), L"HELLO");
    Type(IDC_VALUE, L"abc");
    Press(IDC_APPLY);
    EXPECT_EQ(Text(IDC_VALUE), L"ABC");
    EXPECT_EQ(Device().GetText(Param::message), L"ABC");

    ChooseRow(4);
    EXPECT_EQ(Text(IDC_VALUE), L"2");
    Type(IDC_VALUE, L"8");
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    Type(IDC_VALUE, L"5");
    Press(IDC_APPLY);
    EXPECT_EQ(Device().GetInt(Param::ACT_Manufact_Id), 5);

    ChooseRow(5);
    Type(IDC_VALUE, L"2023-02-29");
    Press(IDC_APPLY);
    EXPECT_THAT(Dialogs(), ElementsAre(StartsWith(TextOf(L"HARTDATE_REFUSED"))));
    Type(IDC_VALUE, L"2024-2-29");
    Press(IDC_APPLY);
    EXPECT_EQ(Device().GetBytes(Param::date), (testbed::Bytes{29, 2, 124}));
}

TEST_F(EditVariablePage, WithoutItsListTheDeviceIsLeftAlone)
{
    std::filesystem::remove(test::InstallFolder() / L"varnum.txt");
    Show(ViewId::EditVariable);
    EXPECT_THAT(Column(0), IsEmpty());
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    EXPECT_FALSE(IsEnabled(IDC_VALUE));
    Tick(11);
    EXPECT_EQ(Text(IDC_ALARM_DESCRIPTION), TextOf(L"SYSNOM"));
}

// With the list that the product installs: a reading is shown with the range in which the positioner reports it.
class ShippedVariableList : public Test, public test::CPageDriver {
protected:
    ShippedVariableList()
    {
        Frame().SetItem(ItemName::kAddTech);
        AwaitDtm();
    }

    struct Shown {
        double value;
        double low;
        double high;
    };

    /// Chooses the variable's row and reads what the page shows of it.
    Shown Choose(const std::wstring& number)
    {
        const HWND grid = Item(IDC_VARIABLES).Handle();
        const HWND list = widgets::Inspect<widgets::GridState>(grid)->listView;
        for (int row = 1; row < widgets::Inspect<widgets::GridState>(grid)->rowCount; ++row) {
            if (widgets::Inspect<widgets::GridCellState>(grid, 0, row)->text != number)
                continue;
            ListView_SetItemState(list, row - 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            ::SendMessageW(list, WM_KEYUP, VK_DOWN, 0);
            Settle();
            return {std::stod(Text(IDC_VALUE)), std::stod(Text(IDC_LOW_LIMIT)), std::stod(Text(IDC_HIGH_LIMIT))};
        }
        ADD_FAILURE() << "no variable " << testing::PrintToString(number);
        return {};
    }
};

TEST_F(ShippedVariableList, ShowsReadingsWithTheRangeThatThePositionerReports)
{
    constexpr double kSaturatedLow = 3.8; // mA: a 4-20 mA loop reads at least this much before it counts as failed
    constexpr double kSaturatedHigh = 20.5;
    constexpr double kEncodedSpan = 327.67 * 2; // what a reading's encoding could hold
    Device().Set(Param::PARAMETER_Loop_Current, 12);
    Show(ViewId::EditVariable);

    const Shown current = Choose(L"1");
    EXPECT_EQ(current.value, 12);
    EXPECT_LE(current.low, kSaturatedLow);
    EXPECT_GE(current.high, kSaturatedHigh);
    EXPECT_LT(current.high - current.low, kEncodedSpan / 10);

    // The command in percent follows from the loop current: 4 mA is 0 %, 20 mA is 100 %.
    const Shown command = Choose(L"2");
    EXPECT_NEAR(command.low, (current.low - 4) / 16 * 100, 0.1);
    EXPECT_NEAR(command.high, (current.high - 4) / 16 * 100, 0.1);
    EXPECT_NEAR(command.value, 50, 0.1);

    for (const wchar_t* reading : {L"10", L"20", L"136"}) {
        const Shown shown = Choose(reading);
        EXPECT_LE(shown.low, shown.value) << reading;
        EXPECT_LE(shown.value, shown.high) << reading;
        EXPECT_LT(shown.high - shown.low, kEncodedSpan) << reading;
    }
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

} // namespace
