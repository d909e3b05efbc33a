/*
 * Checks the layout managers that a factory makes by name, using boxes of fixed size and a page
 * that records the scroll size it is given. A helper adds the boxes, runs the manager once and
 * lets it go; the tests then compare the boxes' places and the page's extent.
 */
#include "gui/framework/layout/IApplicationViewLayout.h"
#include "gui/framework/layout/ILayoutItem.h"
#include "gui/framework/layout/LayoutManagerFactory.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;

/// An item of a size that stays where it is put.
class CBox : public ILayoutItem {
public:
    // Group 0 is the default and gives a box a row of its own in the single column.
    CBox(int width, int height, int group = 0, POINT at = {}) : m_size{width, height}, m_at(at) { SetGroupType(group); }
    SIZE GetSize() const override { return m_size; }
    POINT GetLocation() const override { return m_at; }
    void SetLocation(int x, int y) override { m_at = {x, y}; }

private:
    SIZE m_size;
    POINT m_at;
};

class CPage : public IApplicationViewLayout {
public:
    ILayoutManager* GetLayoutManager() const override { return nullptr; }
    void SetLayoutManager(std::unique_ptr<ILayoutManager>) override {}
    void SetScrollSize(SIZE size) override { extent = size; }
    // Starts at -1, which no arrangement gives, so a manager that never set the size would be
    // noticed.
    SIZE extent{-1, -1};
};

MATCHER_P2(At, x, y, "")
{
    return arg.GetLocation().x == x && arg.GetLocation().y == y;
}

std::pair<int, int> Extent(const CPage& page)
{
    return {page.extent.cx, page.extent.cy};
}

// The manager gets pointers into the vector, so the vector must not grow before the arranging is
// done.
void Arrange(const wchar_t* manager, CPage& page, std::vector<CBox>& boxes)
{
    const auto layout = CreateLayoutManager(manager, page);
    for (CBox& box : boxes)
        layout->AddItem(&box);
    // A null item must be passed over without taking up a row.
    layout->AddItem(nullptr);
    layout->Arrange();
}

TEST(SingleColumnLayout, StacksItemsWithEightPixelsAroundThem)
{
    CPage page;
    std::vector<CBox> boxes{{200, 20}, {150, 30}, {220, 24}};
    Arrange(L"SingleColumnLayout", page, boxes);
    // Each top is the one before plus height plus 8: 8 + 20 + 8 = 36, then 36 + 30 + 8 = 74. The
    // extent is 74 + 24 + 8 = 106 high and 8 + 220 = 228 wide, with no margin on the right.
    EXPECT_THAT(boxes, ElementsAre(At(8, 8), At(8, 36), At(8, 74)));
    EXPECT_EQ(Extent(page), std::pair(228, 106));
}

TEST(SingleColumnLayout, PutsNeighboursWithAGroupTypeSideBySide)
{
    CPage page;
    // Groups 1 and 2 differ, but both are non-zero neighbours and share a row: the second starts
    // at 8 + 100 + 8 = 116.
    std::vector<CBox> boxes{{50, 20}, {100, 24, 1}, {80, 24, 2}, {50, 20}};
    Arrange(L"SingleColumnLayout", page, boxes);
    EXPECT_THAT(boxes, ElementsAre(At(8, 8), At(8, 36), At(116, 36), At(8, 68)));
    EXPECT_EQ(page.extent.cy, 8 + 28 + 32 + 32 + 28) << "every item counts as a row";

    CPage empty;
    std::vector<CBox> none;
    Arrange(L"SingleColumnLayout", empty, none);
    EXPECT_EQ(Extent(empty), std::pair(8, 8));
}

TEST(DummyLayout, MovesNothingAndMeasuresWhatTheItemsCover)
{
    CPage page;
    // The second box reaches furthest, to 300 + 50 across and 50 + 50 down, and no margin is
    // added.
    std::vector<CBox> boxes{{100, 20, 0, {10, 10}}, {50, 50, 0, {300, 50}}};
    Arrange(L"DummyLayout", page, boxes);
    EXPECT_THAT(boxes, ElementsAre(At(10, 10), At(300, 50)));
    EXPECT_EQ(Extent(page), std::pair(350, 100));
}

TEST(LayoutManagerFactory, KnowsTheTwoNamesExactly)
{
    CPage page;
    for (const wchar_t* name : {L"singleColumnLayout", L"", L"Grid"})
        EXPECT_EQ(CreateLayoutManager(name, page), nullptr) << name;
}

} // namespace
