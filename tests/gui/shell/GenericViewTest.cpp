/*
 * Runs the generic pages, which the device's user interface builds from a layout description,
 * against a simulated positioner and checks what they show and what they write. The fixtures that
 * need their own layout write it into the install folder before the driver starts, and then open
 * the view. The helpers find the controls by window class and position, imitate the user with
 * window messages, and wait for the DTM before they return. The tests can therefore compare the
 * fields with the device's values and its recorded writes straight after each action. Further
 * tests cover an observer's rights, work offline, and two user interfaces open at once.
 */
#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "tests/support/pages/CPageDriver.h"

#include <commctrl.h>

#include <fstream>

namespace {

using namespace testing;

constexpr ViewId kIdentificationView{9001};
// Must equal the viewId in both layouts written below, or the view cannot be opened.
constexpr ViewId kFixtureView{9100};

/// Every kind of generic control, each on a parameter of the kind that it shows.
std::wstring FixtureLayout()
{
    // The layout names a parameter by its number in decimal, so the tags are built from the
    // constants and follow them if the numbers change.
    const auto id = [](ParameterId parameter) { return std::to_wstring(parameter); };
    const std::wstring image = (test::InstallFolder() / L"Image" / L"Device.bmp").wstring();
    // The tests address these controls by class and position, so their order counts. Edit fields:
    // 0 is the tag, 1 the pressure window. Check boxes: 0 to 2 are the masks 1, 2 and 128, 3 and 4
    // the bits 0 and 33. A new control of either class put in between shifts the indexes. The
    // switches parameter appears twice on purpose, so that a write through one control can be seen
    // in the other.
    return LR"(<?xml version="1.0"?><UILayoutDescription><ApplicationArea>
<GenericView layoutManager="SingleColumnLayout" autoSizeLables="1" viewId="9100">
  <FdtCaptionControl controlId="1" label="Every kind of control"/>
  <FdtPackedAsciiControl controlId="2" label="Tag" tag=")" +
           id(Param::tag) + LR"(" stringLength="8"/>
  <FdtTextControl controlId="3" label="Pressure window" tag=")" +
           id(Param::PARAMETER_PressureControlWindow) + LR"("/>
  <FdtComboBoxControl controlId="4" label="Pressure unit" tag=")" +
           id(Param::PressureUnits) + LR"("/>
  <FdtBitEnumeratedControl controlId="5" label="Switches" tag=")" +
           id(Param::DipSwSaved) + LR"(">
    <BitEnumerator value="1" label="First switch"/><BitEnumerator value="2" label="Second switch"/>
    <BitEnumerator value="128" label="Eighth switch"/>
  </FdtBitEnumeratedControl>
  <FdtBitEnumControl controlId="6" label="Switch bits" tag=")" +
           id(Param::DipSwSaved) + LR"(">
    <Bit value="0" label="Bit 0"/><Bit value="33" label="Bit 1, as 33"/>
  </FdtBitEnumControl>
  <FdtDatePickerControl controlId="7" label="Installed on" tag=")" +
           id(Param::date) + LR"("/>
  <FdtStaticTextControl controlId="8" label="The values come from the positioner."/>
  <FdtStaticControl controlId="9" label="Process"/>
  <FdtBarControl controlId="10" label="Loop" tag=")" +
           id(Param::PARAMETER_Loop_Current) + LR"(" unit="mA"/>
  <FdtImageControl controlId="11" imagePath=")" +
           image + LR"(" width="64" height="48" groupType="1"/>
  <FdtButtonControl controlId="12" label="Press" groupType="1"/>
</GenericView></ApplicationArea></UILayoutDescription>)";
}

/// The page's child windows of a class, in the order in which they were created.
std::vector<win::CWindow> ChildrenOfClass(const win::CWindow& page, const wchar_t* className)
{
    // Only direct children are visited, so an edit field inside another control, such as a combo
    // box, would not shift the indexes.
    std::vector<win::CWindow> children;
    for (HWND child = ::GetWindow(page.Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (win::CWindow(child).ClassName() == className)
            children.emplace_back(child);
    }
    return children;
}

class GenericView : public Test, public test::CPageDriver {
protected:
    explicit GenericView(const test::DriverOptions& options = {}) : CPageDriver(options) {}

    /// The generic page that is shown: it holds the controls' windows itself.
    win::CWindow Page()
    {
        // Searched anew at every call, because opening another view may replace the page's window.
        // The vector travels through the LPARAM since a callback without captures can reach
        // nothing else.
        std::vector<HWND> found;
        ::EnumChildWindows(
            Host().Control().Handle(),
            [](HWND window, LPARAM list) {
                const win::CWindow candidate(window);
                // #32770 is the window class of dialogs. Hidden dialogs are passed over, and so
                // are those that hold no edit field directly, so a generic view without an edit
                // field would not be found.
                if (::IsWindowVisible(window) && candidate.ClassName() == L"#32770" &&
                    ::FindWindowExW(window, nullptr, WC_EDITW, nullptr))
                    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        // With no page found this is a null window, which has no children: the at() in the
        // accessors below then throws, and the test fails instead of reading a wrong control.
        return win::CWindow(found.empty() ? nullptr : found.front());
    }

    win::CWindow Field(std::size_t index) { return ChildrenOfClass(Page(), WC_EDITW).at(index); }
    win::CWindow List() { return ChildrenOfClass(Page(), WC_COMBOBOXW).at(0); }
    win::CWindow Box(std::size_t index) { return ChildrenOfClass(Page(), WC_BUTTONW).at(index); }
    win::CWindow Picker() { return ChildrenOfClass(Page(), DATETIMEPICK_CLASSW).at(0); }

    /// As the user does it: the old text selected and typed over, and then the field left.
    void TypeInto(const win::CWindow& field, const std::wstring& text)
    {
        // 0 to -1 selects the whole text, whatever its length.
        field.Send(EM_SETSEL, 0, -1);
        field.Send(WM_CLEAR);
        for (const wchar_t character : text)
            field.Send(WM_CHAR, character);
        // On this message an edit control sends its parent EN_KILLFOCUS, the usual sign that an
        // entry is finished.
        field.Send(WM_KILLFOCUS);
        // Lets the requests that the entry caused come to an end, so that the caller may check the
        // writes and the field at once.
        AwaitDtm();
    }

    void ChooseIn(const win::CWindow& list, int index)
    {
        list.Send(CB_SETCURSEL, index);
        // CB_SETCURSEL changes the selection without notifying the parent, so the notification is
        // sent by hand. Its control id is 0, which leaves the window handle as the only sign of
        // which list has changed.
        Page().Send(WM_COMMAND, MAKEWPARAM(0, CBN_SELCHANGE), list.Handle());
        AwaitDtm();
    }

    void ClickBox(const win::CWindow& box)
    {
        // Unlike the list above, a button clicked by message notifies its parent itself, so
        // nothing more need be sent.
        box.Send(BM_CLICK);
        AwaitDtm();
    }

    void Open(ViewId view)
    {
        ShowWithoutTicks(view);
        AwaitDtm();
    }
};

/// Written before the DTM starts, which reads its layout once.
test::DriverOptions WithFixtureLayout(const test::DriverOptions& options = {})
{
    // Replaces the file's earlier content. The stream is a temporary that ends with this
    // statement, so the layout is written out and closed before the function returns.
    std::wofstream(test::InstallFolder() / L"XML" / L"UILayout.xml") << FixtureLayout();
    return options;
}

class GenericFixtureView : public GenericView {
protected:
    // The argument is evaluated before the base class is constructed, which puts the layout in
    // place before the driver starts. Writing it in the constructor's body or in SetUp would be
    // too late.
    GenericFixtureView() : GenericView(WithFixtureLayout()) {}
};

TEST_F(GenericView, ShowsTheDeviceIdentificationAndWritesANewTag)
{
    Open(kIdentificationView);
    EXPECT_EQ(Field(0).Text(), L"FV-101  ") << "as the device pads it";

    TypeInto(Field(0), L"pv-7 new"); // the field holds eight characters, in capitals
    EXPECT_THAT(Device().Writes(), ElementsAre(testing::Field("text", &testbed::VariableWrite::text, L"PV-7 NEW")));
    EXPECT_EQ(Field(0).Text(), L"PV-7 NEW");
    SavePicture(L"GenericIdentification");
}

// A field shows what the device last answered, whichever request brought it: nothing while nobody has read the value,
// the upload's answer, which goes to the data set, as it comes, and that answer still when a value that a window put
// into the live values and did not write is there and the view's own read fails.
TEST_F(GenericView, ShowsTheDevicesLatestAnswerWhicheverRequestBroughtIt)
{
    constexpr unsigned kReadFinalAssemblyNumber = 16;
    // The fault concerns this one command and does not wear off, so the tag is still answered
    // while the assembly number stays unanswered until the faults are cleared.
    const testbed::Fault unanswered{testbed::FaultKind::CommunicationError, 0, kReadFinalAssemblyNumber, 0,
                                    testbed::Fault::kAlways};
    Device().Set(Param::final_assembly_number, 4711);
    Device().Inject(unanswered);
    Open(kIdentificationView);
    EXPECT_EQ(Field(0).Text(), L"FV-101  ");
    EXPECT_EQ(Field(2).Text(), L"");
    SavePicture(L"GenericIdentificationUnanswered");

    Device().ClearFaults();
    // The fault is gone, but the view is not opened again: the number has to reach the open field
    // through the upload.
    ASSERT_TRUE(Frame().Upload());
    AwaitDtm();
    EXPECT_EQ(Field(2).Text(), L"4711");

    // The live values now hold 99 while the device's last answer is 4711, so the two can be told
    // apart below.
    EXPECT_EQ(Frame().AskText(&IDTMParameterAccess::SetEngineeringValue, static_cast<long>(Memory::Diagnosis),
                              static_cast<long>(Param::final_assembly_number), std::wstring(L"99")),
              L"");
    Device().Inject(unanswered);
    // Going to another view and back makes the view read again, this time against the fault.
    Open(ViewId{9002});
    Open(kIdentificationView);
    EXPECT_EQ(Field(2).Text(), L"4711");
    EXPECT_EQ(Device().Get(Param::final_assembly_number), 4711);
}

TEST_F(GenericFixtureView, ShowsEveryKindOfControlWithTheDeviceValues)
{
    Device().Set(Param::PARAMETER_PressureControlWindow, 2.5);
    Device().Set(Param::PressureUnits, 3);
    Device().Set(Param::DipSwSaved, 0x81);
    Open(kFixtureView);

    EXPECT_EQ(Field(0).Text(), L"FV-101  ");
    EXPECT_EQ(Field(1).Text(), L"2.50");
    EXPECT_EQ(List().Send(CB_GETCURSEL), 3);
    // The check boxes of the masks 1, 2 and 128, and of the bits 0 and 1.
    const std::vector<bool> checked{Box(0).IsChecked(), Box(1).IsChecked(), Box(2).IsChecked(), Box(3).IsChecked(),
                                    Box(4).IsChecked()};
    // 0x81 has the bits 0 and 7 set. The masks 1 and 128 are therefore checked and 2 is not; bit 0
    // is checked, and 33, which counts as bit 1, is not.
    EXPECT_THAT(checked, ElementsAre(true, false, true, true, false));
    SYSTEMTIME date{};
    // DTM_ in this message's name is the date picker's prefix and has nothing to do with the
    // device's DTM.
    Picker().Send(DTM_GETSYSTEMTIME, 0, &date);
    EXPECT_THAT((std::array{date.wYear, date.wMonth, date.wDay}), ElementsAre(2025, 12, 15));
    SavePicture(L"GenericEveryControl");
}

TEST_F(GenericFixtureView, WritesWhatTheUserChangesAndNothingThatIsInvalid)
{
    Device().Set(Param::DipSwSaved, 0x01);
    Open(kFixtureView);

    TypeInto(Field(1), L"400"); // beyond the parameter's range
    SavePicture(L"GenericInvalidEntry");
    TypeInto(Field(1), L"many");
    // Checked before the valid entries follow, so that a write caused by either refused one cannot
    // be mistaken for theirs.
    EXPECT_THAT(Device().Writes(), IsEmpty());

    TypeInto(Field(1), L"12.5");
    ChooseIn(List(), 1);
    ClickBox(Box(1));
    // One write for each change, in the order made. The switches go out as a whole value: 1 was
    // set, the box of mask 2 adds its bit, and 3 is written.
    EXPECT_THAT(Device().Writes(),
                ElementsAre(test::Wrote(Param::PARAMETER_PressureControlWindow, 12.5),
                            test::Wrote(Param::PressureUnits, 1), test::Wrote(Param::DipSwSaved, 3)));
    EXPECT_TRUE(Box(4).IsChecked()) << "the other control of the same parameter follows the device";
}

/// A field whose tag names no parameter of the device, beside one that does.
test::DriverOptions WithUnknownTagLayout()
{
    std::wofstream(test::InstallFolder() / L"XML" / L"UILayout.xml")
        << LR"(<?xml version="1.0"?><UILayoutDescription><ApplicationArea>
<GenericView layoutManager="SingleColumnLayout" viewId="9100">
  <FdtTextControl controlId="1" label="Pressure window" tag=")"
        << std::to_wstring(Param::PARAMETER_PressureControlWindow) << LR"("/>
  <FdtTextControl controlId="2" label="Not a parameter" tag="SETPOINT"/>
</GenericView></ApplicationArea></UILayoutDescription>)";
    return {};
}

class UnknownTagGenericView : public GenericView {
protected:
    UnknownTagGenericView() : GenericView(WithUnknownTagLayout()) {}

    /// The status icon stands just before its field.
    LRESULT IconOf(const win::CWindow& field)
    {
        // Returns the icon's handle, so two fields compare equal only if they show the very same
        // icon.
        return ::SendMessageW(::GetWindow(field.Handle(), GW_HWNDPREV), STM_GETICON, 0, 0);
    }
};

TEST_F(UnknownTagGenericView, SaysSoWhenAnEntryCannotBeWritten)
{
    Open(kFixtureView);
    const win::CWindow unknown = Field(1);
    // Taken before anything is typed, as the state to compare with.
    const LRESULT untouched = IconOf(unknown);
    TypeInto(unknown, L"5");
    TypeInto(Field(0), L"400"); // refused by the DTM, and so shown as an error
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_NE(IconOf(unknown), untouched) << "a value that went nowhere must not look accepted";
    // Field 0 holds a value out of range, so its icon serves as the pattern of an error.
    EXPECT_EQ(IconOf(unknown), IconOf(Field(0)));
}

class ObserverGenericView : public GenericView {
protected:
    // The constant is declared below but is static, so it can be used before the object's bases
    // exist.
    ObserverGenericView() : GenericView(WithFixtureLayout(kObserver)) {}
    static constexpr test::DriverOptions kObserver{.userLevel = testbed::UserLevel::Observer};
};

TEST_F(ObserverGenericView, ShowsValuesThatCannotBeChanged)
{
    Open(kFixtureView);
    EXPECT_EQ(Field(0).Text(), L"FV-101  ");
    // Edit fields are made read-only, whereas the other controls are disabled.
    EXPECT_TRUE(Field(0).Style() & ES_READONLY);
    EXPECT_FALSE(List().IsEnabled());
    EXPECT_FALSE(Box(0).IsEnabled());
    EXPECT_FALSE(Picker().IsEnabled());
}

TEST_F(GenericView, KeepsItsPageShownWhileTheNavigationPaneComesAndGoes)
{
    Open(kIdentificationView);
    const HWND toolbar = ::FindWindowExW(Host().Control().Handle(), nullptr, TOOLBARCLASSNAMEW, nullptr);
    ASSERT_NE(toolbar, nullptr);
    const auto press = [&] {
        // TB_CHECKBUTTON changes the button's state but sends no command. A press is therefore two
        // steps, as with the mouse: the state is flipped, then the toolbar's parent is told.
        constexpr int kNavigationButton = 10;
        ::SendMessageW(toolbar, TB_CHECKBUTTON, kNavigationButton,
                       !::SendMessageW(toolbar, TB_ISBUTTONCHECKED, kNavigationButton, 0));
        ::SendMessageW(::GetParent(toolbar), WM_COMMAND, MAKEWPARAM(kNavigationButton, 0),
                       reinterpret_cast<LPARAM>(toolbar));
    };
    press();
    EXPECT_FALSE(IsNavigationShown());
    EXPECT_TRUE(Page().Exists());
    press();
    EXPECT_TRUE(IsNavigationShown());
    EXPECT_EQ(Field(0).Text(), L"FV-101  ");
}

TEST_F(GenericView, IsNotMadeUpForAViewThatTheLayoutDoesNotDescribe)
{
    Open(kIdentificationView);
    // The refusal must also leave the current view as it was.
    EXPECT_FALSE(Host().ShowView(ViewId{8}));
    EXPECT_EQ(CurrentView(), kIdentificationView);
}

class OfflineGenericView : public GenericView {
protected:
    OfflineGenericView() : GenericView({.online = false}) {}
};

TEST_F(OfflineGenericView, ChangesTheDataSetAndNotTheDevice)
{
    Open(kIdentificationView);
    TypeInto(Field(1), L"stored");
    // Leaving the view and returning shows the stored value, not merely the text still standing in
    // the field.
    Open(ViewId{9002});
    Open(kIdentificationView);
    EXPECT_THAT(Field(1).Text(), StartsWith(L"STORED")) << "the view shows what the data set now holds";
    // Not even a read may have gone out.
    EXPECT_THAT(Device().Exchanges(), IsEmpty());
}

// Each open user interface makes its controls for its own DTM, and so for its own valve.
TEST(TwoGenericViews, WriteEachToTheirOwnDevice)
{
    // Both drivers live until the test ends, so two user interfaces are open together and a
    // control bound to the wrong DTM would show.
    test::CPageDriver first;
    test::CPageDriver second;
    for (test::CPageDriver* driver : {&first, &second})
        ASSERT_TRUE(driver->Host().ShowView(kIdentificationView));

    const auto field = [](test::CPageDriver& driver) {
        std::vector<HWND> fields;
        ::EnumChildWindows(
            driver.Host().Control().Handle(),
            [](HWND window, LPARAM list) {
                if (::IsWindowVisible(window) && win::CWindow(window).ClassName() == WC_EDITW)
                    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&fields));
        return win::CWindow(fields.at(0));
    };
    // Both views finish their first reading before anything is typed, so that a late answer cannot
    // overwrite the entry.
    first.AwaitDtm();
    second.AwaitDtm();
    const win::CWindow tag = field(second);
    tag.Send(EM_SETSEL, 0, -1);
    // The first character replaces the selected text, so no separate clearing is needed.
    for (const wchar_t character : std::wstring(L"SECOND"))
        tag.Send(WM_CHAR, character);
    tag.Send(WM_KILLFOCUS);
    second.AwaitDtm();
    // The first device is waited for as well, so that a write sent to it by mistake would have
    // arrived before its list is checked.
    first.AwaitDtm();

    EXPECT_THAT(second.Device().Writes(),
                ElementsAre(testing::Field("text", &testbed::VariableWrite::text, L"SECOND")));
    EXPECT_THAT(first.Device().Writes(), IsEmpty());
    EXPECT_EQ(field(first).Text(), L"FV-101  ");
}

} // namespace
