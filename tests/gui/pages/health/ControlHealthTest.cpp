/*
 * Checks the control health page in two ways: by behaviour and by layout. The first case sets
 * status bits in the device, reads the lights, changes the masks through their boxes and follows a
 * link to a settings page. The second measures where captions and items lie, to show that each
 * group encloses its own and no others.
 */
#include "gui/pages/health/CHealth_Ctrl_MainIds.h"
#include "tests/support/pages/CPageDriver.h"
#include "tests/support/pages/PageLook.h"

namespace {

using namespace testing;

class ControlHealthPage : public Test, public test::CPageDriver {};

TEST_F(ControlHealthPage, ShowsHowTheValveFollowsAndWritesTheMasksOfItsFlags)
{
    // The two masks start from opposite ends, all ones and all zeros, so the clicks below are seen
    // both clearing and setting bits.
    Device().Set(Param::FBackMask, 0xFF);
    Device().Set(Param::PosnMask, 0x00);
    Show(ViewId::ControlHealth);
    Device().SetBits(Param::FBackStatus, 0x41);
    Device().Set(Param::PosnStatus, 0x02);
    Tick(4);
    EXPECT_EQ(LedColour(IDC_DEVIATION_FLAG), Colour::kRed);
    EXPECT_EQ(LedColour(IDC_PST_FLAG), Colour::kYellow);
    EXPECT_EQ(LedColour(IDC_POSITION_LOW_FLAG), Colour::kYellow);
    EXPECT_EQ(LedColour(IDC_POSITION_HIGH_FLAG), Colour::kDarkGreen);
    EXPECT_EQ(Text(IDC_POSITION), L"50");
    EXPECT_EQ(Text(IDC_PST_RESULT), TextOf(L"PST_RESULT_0_EnumDescr"));

    Click(IDC_FLAG_MASK(IDC_DEVIATION_FLAG));
    Click(IDC_FLAG_MASK(IDC_PST_FLAG));
    Click(IDC_FLAG_MASK(IDC_POSITION_HIGH_FLAG));
    Click(IDC_FLAG_MASK(IDC_POSITION_LOW_FLAG));
    Press(IDC_APPLY);
    // Two clicks clear the bits 0x40 and 0x01: 0xFF less 0x41 is 0xBE, and the other six stay. In
    // the position mask two clicks set 0x02 and 0x01, giving 0x03.
    EXPECT_EQ(Device().GetInt(Param::FBackMask), 0xBE);
    EXPECT_EQ(Device().GetInt(Param::PosnMask), 0x03);
    SavePicture(L"ControlHealth");

    Click(IDC_DEVIATION_LINK);
    Settle();
    EXPECT_EQ(CurrentView(), ViewId::PositionDeviation);
}

// Each group holds its flags, its own caption of the value, the value and the link to its settings, and nothing of
// the others.
TEST_F(ControlHealthPage, ShowsEachQuantityInAGroupOfItsOwn)
{
    Show(ViewId::ControlHealth);
    const HWND page = Page().Handle();
    struct Group {
        const wchar_t* key;
        std::vector<int> items;
    };
    const Group groups[] = {
        {L"IDC_BTN_DEVIATION",
         {IDC_DEVIATION_FLAG, IDC_FLAG_INFO(IDC_DEVIATION_FLAG), IDC_DEVIATION, IDC_DEVIATION_LINK}},
        {L"IDC_GB_POSALERT",
         {IDC_POSITION_LOW_FLAG, IDC_FLAG_MASK(IDC_POSITION_LOW_FLAG), IDC_FLAG_INFO(IDC_POSITION_LOW_FLAG),
          IDC_POSITION_HIGH_FLAG, IDC_FLAG_MASK(IDC_POSITION_HIGH_FLAG), IDC_FLAG_INFO(IDC_POSITION_HIGH_FLAG),
          IDC_POSITION, IDC_POSITION_LINK}},
        {L"IDC_GB_PSTFAIL", {IDC_PST_FLAG, IDC_FLAG_INFO(IDC_PST_FLAG), IDC_PST_RESULT, IDC_PST_LINK}},
    };
    // The same caption text is drawn once for each group, so only its place tells which group it
    // belongs to.
    const std::vector<test::DrawnLabel> captions = test::DrawnLabels(page, TextOf(L"IDC_ILABELXCURVAL"));
    EXPECT_THAT(captions, SizeIs(std::size(groups)));
    for (const Group& group : groups) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(group.key)));
        const std::vector<test::DrawnLabel> frame = test::DrawnLabels(page, TextOf(group.key));
        // Exactly one frame must carry the title, since frame[0] is measured from here on.
        ASSERT_THAT(frame, SizeIs(1));
        // Holds every item of all groups against this frame. Both references point into the same
        // array, so equal addresses mean the item's own group, where enclosure is expected; in any
        // other group it must be absent.
        for (const Group& other : groups) {
            for (const int id : other.items)
                EXPECT_EQ(test::Encloses(frame[0].place, test::PlaceOf(page, id)), &other == &group) << id;
        }
        EXPECT_EQ(std::ranges::count_if(
                      captions,
                      [&](const test::DrawnLabel& caption) { return test::Encloses(frame[0].place, caption.place); }),
                  1);
    }
    // The two position alerts are told apart by name.
    EXPECT_EQ(Text(IDC_FLAG_INFO(IDC_POSITION_LOW_FLAG)), TextOf(L"IDC_ILABELLOW"));
    EXPECT_EQ(Text(IDC_FLAG_INFO(IDC_POSITION_HIGH_FLAG)), TextOf(L"IDC_ILABELHIGH"));
}

} // namespace
