/*
 * Tests the combo box and the two kinds of bit control as real windows on a page, fed with control
 * data and with the messages that a user's input causes. In both fixtures the answer handler plays
 * the edit model: it records the values that set events carry and answers get events from an
 * optional reference. While the reference is empty a get event stays unanswered, which is how the
 * tests reach the disabled state. A reference must therefore be set before the Refresh that asks
 * for it.
 */
#include "gui/controls/CFdtComboBoxControl.h"
#include "gui/framework/events/CBitEnumGetEvent.h"
#include "gui/framework/events/CComboBoxGetEvent.h"
#include "gui/framework/events/CComboBoxSetEvent.h"
#include "gui/framework/events/CValueSetEvent.h"
#include "tests/gui/controls/ControlFixture.h"

namespace {

using namespace testing;

// The last choice has index 2 but tag 3, so a test can tell whether a value was matched by tag or
// by position.
constexpr wchar_t kChoices[] = L"<ChoiceCollection><Choice caption='psi' tag='0'/><Choice caption='bar' tag='1'/>"
                               L"<Choice caption='kPa' tag='3'/></ChoiceCollection>";

class ComboBoxControl : public test::ControlTest {
protected:
    ComboBoxControl()
    {
        Answer([this](CUIEventBase& event) {
            // Set events are recorded but fall through to false, so the control is told that
            // nobody took them.
            if (const auto* set = event.As<CComboBoxSetEvent>())
                chosen.emplace_back(set->GetSelectedChoice().tag, set->GetSelectedIndex());
            if (auto* get = event.As<CComboBoxGetEvent>(); get && reference) {
                // The reference is an index into the choices that the event carries, not a tag.
                get->choices->SetSelectedIndex(*reference);
                get->valueGiven = true;
                return true;
            }
            return false;
        });
        // The choice sits inside a Group to show that nesting does not hide it.
        control = Make(L"<FdtComboBoxControl controlId='3' tag='88' label='Unit'><Group><Choice caption='psi' "
                       L"tag='0'/></Group><OverwriteSize controlWidth='0'/></FdtComboBoxControl>");
        combo = dynamic_cast<CFdtComboBoxControl*>(control.get());
    }

    win::CWindow List() const { return win::CWindow(combo->List()); }
    int Count() const { return static_cast<int>(List().Send(CB_GETCOUNT)); }
    int Selection() const { return static_cast<int>(List().Send(CB_GETCURSEL)); }
    void Apply(const std::wstring& attributes, const std::wstring& children = kChoices) const
    {
        control->Update(Data(attributes, children).Root());
    }
    void Choose(int index) const
    {
        // CB_SETCURSEL sends no CBN_SELCHANGE by itself, so the notification that a real choice
        // causes is sent to the page by hand.
        List().Send(CB_SETCURSEL, index);
        ::SendMessageW(page.GetHwnd(), WM_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(List().Handle()));
    }

    // Members of this class are destroyed before those of the base fixture, so the control goes
    // while its page and controller still exist.
    std::unique_ptr<IFdtControl> control;
    // Points into control and is valid as long as that lives.
    CFdtComboBoxControl* combo = nullptr;
    std::vector<std::pair<std::wstring, int>> chosen;
    std::optional<int> reference;
};

TEST_F(ComboBoxControl, StartsWithTheElementsChoicesAtAnyDepthAndItsOwnWidth)
{
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Selection(), CB_ERR);
    EXPECT_EQ(List().Bounds().right - List().Bounds().left, 150) << "a width of 0 keeps the default";
}

TEST_F(ComboBoxControl, TakesChoicesAndValueFromControlData)
{
    Apply(L"tag='88' value='3'");
    // The choices of the control data replace the one from the element, so there are three and not
    // four.
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Selection(), 2);
    Apply(L"tag='88' value='7'");
    EXPECT_EQ(Selection(), CB_ERR) << "no choice has that tag";
    // A value that matches no tag clears the selection without changing the status.
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Normal);
    Apply(L"tag='88' value='1' available='0'");
    EXPECT_EQ(Selection(), CB_ERR);
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::NotAvailable);
    // Availability is lost with 0 but not with the word false, so tag 1 is selected again.
    Apply(L"tag='88' value='1' available='false'");
    EXPECT_EQ(Selection(), 1);
    EXPECT_THAT(chosen, IsEmpty()) << "its own selections raise nothing";
}

TEST_F(ComboBoxControl, ReportsTheUsersChoiceAndShowsItAsModifiedAgainstTheReference)
{
    Apply(L"tag='88' value='0'");
    // The refresh fetches index 0 as the reference, and an answered request also leaves the list
    // enabled.
    reference = 0;
    control->Refresh();
    EXPECT_EQ(Selection(), 0);
    EXPECT_TRUE(List().IsEnabled());

    // Index 2 differs from the reference 0 and gives Modified; going back to 0 gives Normal. These
    // are the two changes of level that page.statusUpdates records, each as control id 3.
    Choose(2);
    EXPECT_THAT(chosen, ElementsAre(Pair(L"3", 2)));
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Modified);
    Choose(0);
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Normal);
    EXPECT_THAT(page.statusUpdates, ElementsAre(3, 3)) << "only changes of the level are told";
}

TEST_F(ComboBoxControl, IsDisabledWithoutAnAnswerAndHiddenOnRequest)
{
    Apply(L"tag='88' value='1'");
    // No reference is set, so the refresh drops the selection that the control data made and
    // disables the list.
    control->Refresh();
    EXPECT_EQ(Selection(), CB_ERR);
    EXPECT_FALSE(List().IsEnabled());
    Apply(L"tag='88' visible='0'");
    EXPECT_FALSE(List().IsShown());
    // Hiding does not last: control data without the visible attribute shows the list again.
    Apply(L"tag='88'");
    EXPECT_TRUE(List().IsShown());
}

// Builds no control of its own, since the tests need different elements; MakeBits must run before
// Apply.
class BitEnumControl : public test::ControlTest {
protected:
    BitEnumControl()
    {
        Answer([this](CUIEventBase& event) {
            if (const auto* set = event.As<CBitEnumSetEvent>())
                values.push_back(set->GetValue());
            if (auto* get = event.As<CBitEnumGetEvent>(); get && reference) {
                get->bits = *reference;
                get->valueGiven = true;
                return true;
            }
            return false;
        });
    }

    CBitEnumControlBase& MakeBits(const std::wstring& element)
    {
        control = Make(element);
        // The reference belongs to control and ends with it. A control of another kind makes the
        // cast throw std::bad_cast, which fails the test.
        return dynamic_cast<CBitEnumControlBase&>(*control);
    }
    // BM_CLICK acts like a press and release, so the box toggles and notifies its parent without
    // further help.
    static void Click(HWND box) { ::SendMessageW(box, BM_CLICK, 0, 0); }
    static bool IsChecked(HWND box) { return win::CWindow(box).IsChecked(); }
    void Apply(const std::wstring& attributes) const { control->Update(Data(L"tag='5' " + attributes).Root()); }

    std::unique_ptr<IFdtControl> control;
    std::vector<std::uint32_t> values;
    std::optional<std::uint32_t> reference;
};

TEST_F(BitEnumControl, NamesBitsByNumberModulo32AndRaisesTheWholeValue)
{
    // A stands for bit 0 and B for bit 33 modulo 32 = 1, so the value 2 checks B alone. The number
    // of C is 2 to the power of 31, which is negative as a signed 32-bit integer.
    CBitEnumControlBase& bits = MakeBits(L"<FdtBitEnumControl controlId='5' tag='5'><Bit value='0' label='A'/>"
                                         L"<Bit value='33' label='B'/><Bit value='2147483648' label='C'/>"
                                         L"</FdtBitEnumControl>");
    Apply(L"value='2'");
    EXPECT_THAT((std::vector{IsChecked(bits.CheckBox(0)), IsChecked(bits.CheckBox(1))}), ElementsAre(false, true));

    // Starting from 2, A sets bit 0 and raises 3, B clears bit 1 and raises 1, and C raises
    // nothing.
    Click(bits.CheckBox(0));
    Click(bits.CheckBox(1));
    Click(bits.CheckBox(2));
    EXPECT_THAT(values, ElementsAre(3u, 1u)) << "a bit number that reads negative names no bit";
    EXPECT_EQ(bits.GetValue(), 1u);
}

TEST_F(BitEnumControl, ShowsAMaskCheckedOnlyWhenAllItsBitsAreSet)
{
    // Here the value of an entry is the mask itself, not the number of a bit.
    CBitEnumControlBase& masks =
        MakeBits(L"<FdtBitEnumeratedControl controlId='5' tag='5'><BitEnumerator value='3' label='Both'/>"
                 L"<BitEnumerator value='0' label='None'/><BitEnumerator value='2' label='Upper'/>"
                 L"</FdtBitEnumeratedControl>");
    // With 2 set, the mask 3 is incomplete and stays unchecked, 2 is complete, and 0 asks for no
    // bits and so counts as complete.
    Apply(L"value='2'");
    EXPECT_THAT((std::vector{IsChecked(masks.CheckBox(0)), IsChecked(masks.CheckBox(1)), IsChecked(masks.CheckBox(2))}),
                ElementsAre(false, true, true));
    // Checking a mask sets all its bits, 2 | 3 = 3; unchecking it clears them all, which leaves 0.
    Click(masks.CheckBox(0));
    EXPECT_THAT(values, ElementsAre(3u));
    Click(masks.CheckBox(0));
    Click(masks.CheckBox(1));
    EXPECT_THAT(values, ElementsAre(3u, 0u)) << "a mask of 0 never changes the value";
    EXPECT_EQ(control->GetLayoutItem().GetSize().cx, 346);
    EXPECT_EQ(control->GetLayoutItem().GetSize().cy, 68);
    EXPECT_EQ(win::CWindow(masks.CheckBox(2)).Bounds().top, 52);
}

TEST_F(BitEnumControl, EvaluatesItsStatusFromTheControlDataAndTheReference)
{
    CBitEnumControlBase& bits =
        MakeBits(L"<FdtBitEnumControl controlId='5' tag='5'><Bit value='0' label='A'/></FdtBitEnumControl>");
    Apply(L"value='1' available='0'");
    EXPECT_EQ(bits.GetValue(), 0u);
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::NotAvailable);
    // The presence of inconsistentFlag is enough for Invalid, even with the value 0. NotAvailable
    // from the step before does not linger.
    Apply(L"inconsistentFlag='0'");
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Invalid);
    Apply(L"modified='true'");
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Normal) << "only 1 marks it modified";
    Apply(L"value='x1'");
    EXPECT_EQ(bits.GetValue(), 0u) << "a value that is no number is not applied";

    // The reference is 1, so the first click gives 0 and Modified, and the second restores 1 and
    // Normal.
    reference = 1;
    control->Refresh();
    EXPECT_TRUE(IsChecked(bits.CheckBox(0)));
    Click(bits.CheckBox(0));
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Modified);
    Click(bits.CheckBox(0));
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Normal);
}

TEST_F(BitEnumControl, IsDisabledForAnObserverAndWithoutAnAnswer)
{
    CBitEnumControlBase& bits =
        MakeBits(L"<FdtBitEnumControl controlId='5' tag='5'><Bit value='0' label='A'/></FdtBitEnumControl>");
    control->Refresh();
    EXPECT_FALSE(win::CWindow(bits.CheckBox(0)).IsEnabled());
    // Control data enables the box again, even without a value in it.
    control->Update(Data(L"tag='5'").Root());
    EXPECT_TRUE(win::CWindow(bits.CheckBox(0)).IsEnabled());
    controller.SetUserLevel(kObserverLevel);
    // The controller holds the user level; this call makes the control apply it.
    control->UpdateEnabled();
    EXPECT_FALSE(win::CWindow(bits.CheckBox(0)).IsEnabled());
}

} // namespace
