/*
 * Drives a text control through window messages sent to its edit field and through XML control
 * data, then checks the field's text and style, the status level and the icon's tooltip. The
 * fixture stands in for the edit model: its callback records each value the control reports, may
 * refuse it, and answers the control's question for data. A test therefore sets the answer, the
 * refusal or the read-only flag first and then refreshes, or types and presses Enter. The packed
 * ASCII fixture swaps in another control and uses the same helpers.
 */
#include "gui/controls/CFdtPackedAsciiControl.h"
#include "gui/framework/events/CTextDataGetEvent.h"
#include "gui/framework/events/CValueSetEvent.h"
#include "tests/gui/controls/ControlFixture.h"

namespace {

using namespace testing;

constexpr wchar_t kRange[] = L"<Validator type='numericRange' min='0' max='10'/>";

class TextControl : public test::ControlTest {
protected:
    TextControl()
    {
        // A set event is recorded and still returns false, with or without a refusal. True is
        // returned for a question that has an answer ready; otherwise the control sees that nobody
        // answered.
        Answer([this](CUIEventBase& event) {
            if (auto* set = event.As<CTextDataSetEvent>()) {
                sent.push_back(set->GetValue());
                if (!refusal.empty())
                    event.SetError(refusal);
            }
            if (auto* get = event.As<CTextDataGetEvent>(); get && answer) {
                get->value = *answer;
                get->unit = L"mA";
                get->valueGiven = true;
                get->readOnly = readOnly;
                return true;
            }
            return false;
        });
        control = Make(L"<FdtTextControl controlId='7' label='Current' tag='13' unit='%'/>");
        text = dynamic_cast<CFdtTextControl*>(control.get());
    }

    /// At the end of the text.
    void Type(const std::wstring& characters) const
    {
        // The edit control clamps a selection past the end, so 1000 puts the caret after the last
        // character of a shorter text. Without this the characters would go in wherever the caret
        // happened to be.
        Field().Send(EM_SETSEL, 1000, 1000);
        for (const wchar_t character : characters)
            Field().Send(WM_CHAR, character);
    }
    // Deletes the character before the caret, so it takes back the last character typed when it
    // follows Type.
    void Erase() const { Field().Send(WM_CHAR, VK_BACK); }
    void PressEnter() const { Field().Send(WM_KEYUP, VK_RETURN); }
    void Leave() const { Field().Send(WM_KILLFOCUS); }
    win::CWindow Field() const { return win::CWindow(text->Field()); }
    bool IsReadOnly() const { return (Field().Style() & ES_READONLY) != 0; }
    void Apply(const std::wstring& attributes, const std::wstring& children = L"") const
    {
        control->Update(Data(attributes, children).Root());
    }
    // Found by its place among the page's children: the label is the first child and the icon
    // comes next. A control that made its windows in another order would break the tooltip checks.
    HWND Icon() const { return ::GetWindow(::GetWindow(page.GetHwnd(), GW_CHILD), GW_HWNDNEXT); }

    // Owns the control, while the pointer below looks at the same object. Whoever replaces the
    // control must set that pointer again.
    std::unique_ptr<IFdtControl> control;
    CFdtTextControl* text = nullptr;
    std::vector<std::wstring> sent;
    // No value means that nobody answers, which is not the same as an answer with an empty text.
    std::optional<std::wstring> answer;
    std::wstring refusal;
    bool readOnly = false;
};

TEST_F(TextControl, LaysOutLabelIconFieldAndUnitInOneRowThatMovesTogether)
{
    EXPECT_EQ(control->GetLayoutItem().GetSize().cx, 396);
    EXPECT_EQ(control->GetLayoutItem().GetSize().cy, 32);
    control->GetLayoutItem().SetLocation(8, 40);
    EXPECT_EQ(control->GetLayoutItem().GetLocation().x, 8);
    EXPECT_EQ(control->GetLayoutItem().GetLocation().y, 40);
    // The field starts 186 pixels into the row, so a control moved to x = 8 has its field at 194.
    // It has no offset from the top.
    EXPECT_EQ(Field().Bounds().left, 8 + 186);
    EXPECT_EQ(Field().Bounds().top, 40);
    EXPECT_EQ(control->GetTypeName(), L"FdtTextControl");
}

TEST_F(TextControl, ReportsAChangedTextAtEnterAndAgainOnLeavingUntilNewDataArrive)
{
    Leave();
    PressEnter();
    EXPECT_THAT(sent, IsEmpty()) << "nothing has changed";

    Type(L"42");
    PressEnter();
    Leave();
    // Enter does not settle the change, so leaving the field reports the same text a second time.
    EXPECT_THAT(sent, ElementsAre(L"42", L"42"));

    // The field now holds a change that was not reported. The value in the data replaces it and
    // ends the change, so leaving adds nothing to the two reports from before.
    Type(L"1");
    Apply(L"tag='13' value='7'");
    Leave();
    EXPECT_THAT(sent, SizeIs(2)) << "the user's change was replaced";
    EXPECT_EQ(Field().Text(), L"7");
}

TEST_F(TextControl, FollowsTheTextAsItIsTypedAgainstValidatorAndReference)
{
    answer = L"5";
    control->Refresh();
    EXPECT_EQ(Field().Text(), L"5");
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Normal);

    // The text is now "50" against the reference "5". Erasing the zero brings back Normal, so the
    // status comes from comparing texts and not from the fact that something was typed.
    Type(L"0");
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Modified);
    Erase();
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Normal);

    // With the range 0 to 10 in force, "50" is both changed and out of range, and Invalid wins
    // over Modified.
    Apply(L"tag='13' value='5'", kRange);
    Type(L"0");
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Invalid);
    EXPECT_EQ(page.tooltips[Icon()], L"Numeric value must be within 0 and 10");
    PressEnter();
    EXPECT_THAT(sent, ElementsAre(L"50")) << "an invalid text is reported too, marked as such";

    // Data without a Validator child remove the earlier validator, and the tooltip with its
    // message goes too.
    Apply(L"tag='13'");
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Normal) << "without its validator the text is fine";
    EXPECT_FALSE(page.tooltips.contains(Icon()));
}

TEST_F(TextControl, ShowsTheAnswerToItsQuestionOrNothing)
{
    control->Refresh();
    EXPECT_EQ(Field().Text(), L"");
    EXPECT_TRUE(IsReadOnly()) << "nobody answered";

    answer = L"12.5";
    control->Refresh();
    EXPECT_EQ(Field().Text(), L"12.5");
    EXPECT_FALSE(IsReadOnly());

    readOnly = true;
    control->Refresh();
    EXPECT_TRUE(IsReadOnly());
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::ReadOnly);
    // Working out the enabled state again does not lift the read-only mark that came with the
    // answer.
    control->UpdateEnabled();
    EXPECT_TRUE(IsReadOnly()) << "until the next update";
}

TEST_F(TextControl, TakesARefusalOfTheEditModelAsItsSemanticError)
{
    // The refusal set on the event comes back to the control, which shows it as its status and as
    // the icon's tooltip.
    refusal = L"Not now";
    Type(L"3");
    PressEnter();
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Invalid);
    EXPECT_EQ(page.tooltips[Icon()], L"Not now");
}

TEST_F(TextControl, AppliesControlDataInOrderAndStopsAtAnEnabledThatIsNoBooleanWord)
{
    Apply(L"tag='13' value='8' unit='bar' label='Supply' available='0'");
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::NotAvailable);
    // Leaving out the available attribute makes the control available again, so the state of the
    // previous data does not linger.
    Apply(L"tag='13' value='8' modified='1'");
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Modified);
    // The presence of the attribute makes the control invalid, even with no text in it.
    Apply(L"tag='13' semanticError=''");
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Invalid);
    EXPECT_FALSE(page.tooltips.contains(Icon())) << "an empty semantic error has no tooltip";

    // Value and label are applied before the enabled word is read, and "maybe" stops the rest. The
    // modified mark is never reached, so the status stays Invalid from the data before.
    Apply(L"tag='13' value='9' label='Input' enabled='maybe' modified='1'");
    EXPECT_EQ(Field().Text(), L"9");
    EXPECT_EQ(win::CWindow(::GetWindow(page.GetHwnd(), GW_CHILD)).Text(), L"Input");
    EXPECT_EQ(control->GetStatusLevel(), StatusLevel::Invalid) << "the status is not evaluated again";

    Apply(L"tag='13' enabled='0'");
    EXPECT_TRUE(IsReadOnly());
    // Visibility is not remembered either: the next data, which do not mention it, show the field
    // again.
    Apply(L"tag='13' visible='false'");
    EXPECT_FALSE(Field().IsShown());
    Apply(L"tag='13'");
    EXPECT_TRUE(Field().IsShown());
    EXPECT_FALSE(IsReadOnly());
}

TEST_F(TextControl, CutsItsTextToTheStringLength)
{
    Apply(L"tag='13' value='ABCDEFGH' stringLength='5'");
    EXPECT_EQ(Field().Text(), L"ABCDE");
    // A negative length leaves the text as it is.
    Apply(L"tag='13' stringLength='-1'");
    EXPECT_EQ(Field().Text(), L"ABCDE");
    // Zero is a real limit here: it empties the field and lets nothing be typed. In
    // EM_SETLIMITTEXT a zero means the largest length instead.
    Apply(L"tag='13' stringLength='0'");
    EXPECT_EQ(Field().Text(), L"");
    Type(L"x");
    EXPECT_EQ(Field().Text(), L"");
}

TEST_F(TextControl, IsReadOnlyForAnObserver)
{
    controller.SetUserLevel(kObserverLevel);
    control->UpdateEnabled();
    EXPECT_TRUE(IsReadOnly());
    // The answer allows writing, yet the observer's level still keeps the field read-only.
    answer = L"1";
    control->Refresh();
    EXPECT_TRUE(IsReadOnly());
}

TEST_F(TextControl, ElementThatIsNotEnabledGivesAReadOnlyField)
{
    // When the element is made, the word "true" does not enable the field, any more than "0" does.
    for (const wchar_t* enabled : {L"0", L"true"}) {
        const auto field = Make(std::wstring(L"<FdtTextControl controlId='8' enabled='") + enabled + L"'/>");
        EXPECT_TRUE(win::CWindow(dynamic_cast<CFdtTextControl&>(*field).Field()).Style() & ES_READONLY) << enabled;
    }
}

TEST_F(TextControl, WorksOverWindowsThatItIsGivenAndLeavesThemAlive)
{
    const HWND parent = page.GetHwnd();
    const auto child = [&](const wchar_t* type, DWORD style = 0) {
        return win::CreateChild(type, parent, {}, WS_VISIBLE | style).Handle();
    };
    const HWND label = child(WC_STATICW), icon = child(WC_STATICW), unit = child(WC_STATICW);
    const HWND field = child(WC_EDITW);
    // Remembered before the control takes over the field's messages, to compare once the control
    // is gone.
    const LONG_PTR procedure = ::GetWindowLongPtrW(field, GWLP_WNDPROC);
    {
        // The inner block ends the control's life before the windows are checked.
        CFdtPackedAsciiControl attached(5, Context());
        // Length and text are both set before the control gets the windows, so the text that is
        // already there must be cut: "ABCDEFG" becomes "ABCD".
        attached.SetStringLength(4);
        win::CWindow(field).SetText(L"ABCDEFG");
        attached.AttachWindows(label, icon, field, unit);
        attached.Create();
        EXPECT_EQ(win::CWindow(field).Text(), L"ABCD");
        EXPECT_TRUE(win::CWindow(field).Style() & ES_UPPERCASE);
        EXPECT_TRUE(win::CWindow(icon).Style() & SS_NOTIFY);
        win::CWindow(field).Send(WM_CHAR, L'{');
        EXPECT_EQ(win::CWindow(field).Text(), L"ABCD") << "its messages go through the control";
    }
    EXPECT_TRUE(::IsWindow(field));
    EXPECT_EQ(::GetWindowLongPtrW(field, GWLP_WNDPROC), procedure) << "given back to its own procedure";
}

class PackedAsciiControl : public TextControl {
protected:
    PackedAsciiControl()
    {
        // The base constructor has already made a plain text control; this one takes its place,
        // and the second pointer has to follow it.
        control = Make(L"<FdtPackedAsciiControl controlId='9' tag='1'/>");
        text = dynamic_cast<CFdtTextControl*>(control.get());
    }
};

TEST_F(PackedAsciiControl, TakesOnlyPackedAsciiCharactersAndShowsCapitals)
{
    // Packed ASCII runs from 0x20 to 0x5F. The brace, the backquote, the tilde, the accented
    // letter and the tab lie outside and are dropped, the underscore is the last one inside, and
    // small letters are taken as capitals.
    Type(L"ab1{`~\u00E9\t_");
    EXPECT_EQ(Field().Text(), L"AB1_");
    Erase();
    EXPECT_EQ(Field().Text(), L"AB1");
    EXPECT_EQ(control->GetTypeName(), L"FdtPackedAsciiControl");
}

TEST_F(PackedAsciiControl, HoldsAPasteToTheSameCharacters)
{
    ASSERT_TRUE(::OpenClipboard(page.GetHwnd()));
    ::EmptyClipboard();
    const std::wstring pasted = L"ab{c}~1\r\n";
    // The clipboard needs movable memory, with room for the closing null. Once SetClipboardData
    // succeeds the system owns the block, so it is not freed here.
    const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, (pasted.size() + 1) * sizeof(wchar_t));
    std::wcscpy(static_cast<wchar_t*>(::GlobalLock(memory)), pasted.c_str());
    ::GlobalUnlock(memory);
    ::SetClipboardData(CF_UNICODETEXT, memory);
    ::CloseClipboard();

    Field().Send(WM_PASTE);
    EXPECT_EQ(Field().Text(), L"ABC1");
    // This command pastes once more at the caret behind the first paste, and the same characters
    // are filtered out.
    Field().Send(WM_COMMAND, 0xE125);
    EXPECT_EQ(Field().Text(), L"ABC1ABC1");
}

} // namespace
