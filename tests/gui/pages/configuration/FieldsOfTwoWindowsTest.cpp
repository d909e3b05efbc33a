// Two windows on one device, each showing the same page. A field that the user has not touched shows what the other
// window wrote, or the positioner's value once that write is refused, and an Apply of its window sends nothing of what
// it showed before: every kind of field, number, choice, switch, flag row and the maker with its model, follows the
// model alike. A field that the user has touched keeps the user's value until the Apply writes it.
#include "gui/pages/configuration/CConfig_Basic_DipSwitchesIds.h"
#include "gui/pages/configuration/CInformationIds.h"
#include "gui/pages/configuration/CPControlIds.h"
// The alarm page names its lamps of the same settings as the switches page does; its own are the ones used here.
#undef IDC_SQUAWK
#undef IDC_TAMPER_LOCK
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/pages/alarms/CAlarmMgtAnnunciateIds.h"
#include "testbed/frame/Pump.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using testbed::FaultKind;

constexpr unsigned kWriteList = 201;
constexpr unsigned kWriteMasks = 177;
constexpr double kWindowBefore = 1.5;
constexpr int kDigitalCommandFlag = IDC_FLAG_MASK(IDC_DIGITAL_COMMAND);

/// A field of a page, what the user does to change it, and how it looks.
struct FieldKind {
    const char* name;
    ViewId view;
    std::vector<ParameterId> parameters; ///< that the field shows and an Apply writes
    unsigned writtenBy;                  ///< the command of the page's write
    void (*change)(test::CPageDriver&);  ///< as the user changes the field, to another value than the device's
    std::wstring (*look)(test::CPageDriver&);
};

bool IsOn(test::CPageDriver& driver, int id, int position = 1)
{
    return widgets::Inspect<widgets::SwitchPositionState>(driver.Item(id).Handle(), position)->selected;
}

void ChooseOrientation(test::CPageDriver& driver, int position)
{
    const RECT bounds = driver.Item(IDC_ORIENTATION).ClientRect();
    const POINT at{bounds.right / 2, (2 * position + 1) * bounds.bottom / 4};
    driver.Drag(IDC_ORIENTATION, at, at);
}

std::wstring Switch(test::CPageDriver& driver, int id)
{
    return IsOn(driver, id) ? L"on" : IsOn(driver, id, 0) ? L"off" : L"nowhere";
}

const FieldKind kKinds[] = {
    {"Number",
     ViewId::PressureControl,
     {Param::PARAMETER_PressureControlWindow},
     kWriteList,
     [](test::CPageDriver& driver) { driver.Type(IDC_WINDOW, L"2.5"); },
     [](test::CPageDriver& driver) { return driver.Text(IDC_WINDOW); }},
    {"Choice",
     ViewId::TrimInformation,
     {Param::VT_Trim_Char},
     kWriteList,
     [](test::CPageDriver& driver) { driver.Choose(IDC_TRIM_CHARACTERISTIC, 1); },
     [](test::CPageDriver& driver) { return driver.Text(IDC_TRIM_CHARACTERISTIC); }},
    {"Switch",
     ViewId::PressureControl,
     {Param::DipSwSaved},
     kWriteList,
     [](test::CPageDriver& driver) { driver.Click(IDC_STABILITY); },
     [](test::CPageDriver& driver) {
         return Switch(driver, IDC_STABILITY) + (driver.IsEnabled(IDC_WINDOW) ? L", window" : L", no window");
     }},
    {"DipSwitch",
     ViewId::DipSwitches,
     {Param::DipSwSaved},
     kWriteList,
     [](test::CPageDriver& driver) { driver.Click(IDC_SOFTWARE_SWITCH(0)); },
     [](test::CPageDriver& driver) { return Switch(driver, IDC_SOFTWARE_SWITCH(0)); }},
    {"Slider",
     ViewId::DipSwitches,
     {Param::LcdOrientation},
     kWriteList,
     [](test::CPageDriver& driver) { ChooseOrientation(driver, 1); },
     [](test::CPageDriver& driver) {
         return std::wstring(IsOn(driver, IDC_ORIENTATION, 0) ? L"normal" : L"") +
                (IsOn(driver, IDC_ORIENTATION, 1) ? L"reverse" : L"") +
                (driver.Item(IDC_UPSIDE_DOWN).IsShown() ? L", upside down" : L"");
     }},
    {"FlagRow",
     ViewId::AlarmManagement,
     {Param::ModeMask1},
     kWriteMasks,
     [](test::CPageDriver& driver) { driver.Click(kDigitalCommandFlag); },
     [](test::CPageDriver& driver) {
         return std::wstring(driver.Item(kDigitalCommandFlag).IsChecked() ? L"masked" : L"unmasked");
     }},
    {"MakerAndModel",
     ViewId::ActuatorInformation,
     {Param::ACT_Manufact_Id, Param::ACT_Size},
     kWriteList,
     [](test::CPageDriver& driver) {
         driver.Choose(IDC_MAKER, 7);
         driver.Choose(IDC_MODEL, 0);
     },
     [](test::CPageDriver& driver) {
         return driver.Text(IDC_MAKER) + L" / " + driver.Text(IDC_MODEL) + L" of " +
                std::to_wstring(driver.Choices(IDC_MODEL).size()) +
                (driver.IsEnabled(IDC_AREA) ? L", area typed" : L", area listed");
     }},
};

void PrintTo(const FieldKind& kind, std::ostream* out)
{
    *out << kind.name;
}

/// The driver's first window, A, and a second one, B, on the same device.
enum class Window { A, B };

class FieldsOfTwoWindows : public Test, public test::CPageDriver {
protected:
    FieldsOfTwoWindows()
    {
        // High friction, so that the window of the pressure control may be typed; every saved switch on.
        Device().Set(Param::DipSwSaved, 0x00);
        Device().Set(Param::PARAMETER_PressureControlWindow, kWindowBefore);
        Device().Set(Param::LcdOrientation, 1);
        Device().Set(Param::VT_Trim_Char, 0);
        Device().Set(Param::ModeMask1, 0x3F);
        Device().Set(Param::ACT_Manufact_Id, 3);
        Device().Set(Param::ACT_Size, 131);
        OpenSecondWindow();
    }

    /// The driver works that window from now on.
    void WorkIn(Window window)
    {
        if (window != m_working)
            SwitchWindow();
        m_working = window;
    }

    void ShowInBoth(ViewId view)
    {
        for (const Window window : {Window::B, Window::A}) {
            WorkIn(window);
            Show(view);
        }
    }

    /// B changes the field as the user would and applies; its write goes out and is taken.
    void ChangeAndApplyInB(const FieldKind& kind)
    {
        WorkIn(Window::B);
        kind.change(*this);
        Press(IDC_APPLY);
        AwaitDtm();
    }

    /// The same, but the positioner refuses the write, whose answer waits until the answers are released; B declines
    /// the retry that it offers then. A read of the frame's, ahead of the write, ends while the write is on its way,
    /// so that every window hears of the field's parameter while the model holds B's value.
    void ChangeAndApplyInBRefusedAndHeld(const FieldKind& kind)
    {
        WorkIn(Window::B);
        Channel().HoldAnswers(true);
        // Reads of every parameter of the field, which will bring the positioner's values while B's write is held.
        for (const ParameterId id : kind.parameters)
            ASSERT_TRUE(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                                    static_cast<long>(RequestType::ReadParameter), std::to_wstring(id)));
        Device().Inject(
            {.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kind.writtenBy});
        kind.change(*this);
        Click(IDC_APPLY);
        TickWithoutWaiting();
        Channel().script.alterExchange = [this, command = kind.writtenBy](testbed::Exchange& exchange) {
            if (exchange.command == command)
                Channel().HoldAnswers(true);
        };
        Channel().HoldAnswers(false);
        ASSERT_TRUE(testbed::PumpUntil([&] { return Channel().HasWaitingAnswers(); }));
        Channel().script.alterExchange = {};
    }

    void ReleaseAnswers()
    {
        Channel().HoldAnswers(false);
        AwaitDtm();
    }

    std::vector<double> Held(const FieldKind& kind)
    {
        std::vector<double> values;
        for (const ParameterId id : kind.parameters)
            values.push_back(Device().Get(id));
        return values;
    }

    /// What the writes since the records were cleared carried for the field's parameters, in order.
    std::vector<double> Written(const FieldKind& kind)
    {
        std::vector<double> values;
        for (const testbed::VariableWrite& write : Device().Writes()) {
            if (std::ranges::find(kind.parameters, write.id) != kind.parameters.end())
                values.push_back(write.value);
        }
        return values;
    }

private:
    Window m_working = Window::A;
};

class EveryKind : public FieldsOfTwoWindows, public WithParamInterface<FieldKind> {};

// B writes; A's untouched field shows what B wrote, and A's Apply, changing nothing, leaves it on the positioner.
TEST_P(EveryKind, AnUntouchedFieldShowsTheOtherWindowsWriteAndItsApplyPutsNothingBack)
{
    const FieldKind& kind = GetParam();
    ShowInBoth(kind.view);
    const std::vector<double> before = Held(kind);
    const std::wstring shownBefore = kind.look(*this);

    ChangeAndApplyInB(kind);
    const std::vector<double> written = Held(kind);
    ASSERT_NE(written, before) << "B's write has reached the positioner";
    const std::wstring shownInB = kind.look(*this);
    ASSERT_NE(shownInB, shownBefore);
    WorkIn(Window::A);
    EXPECT_EQ(kind.look(*this), shownInB);

    Device().ClearRecords();
    Press(IDC_APPLY);
    EXPECT_THAT(Written(kind), Each(AnyOfArray(written))) << "A's write carries nothing that A showed before";
    EXPECT_EQ(Held(kind), written);
    EXPECT_EQ(kind.look(*this), shownInB);
}

// B's write is refused: A's untouched field shows the positioner's value that a read brings while the write is on its
// way, since the read's answer goes into the model over a value that the write carries and the positioner has not
// taken, and the positioner's value once the write has been refused.
TEST_P(EveryKind, AnUntouchedFieldShowsThePositionersValueOnceTheOtherWindowsWriteIsRefused)
{
    const FieldKind& kind = GetParam();
    ShowInBoth(kind.view);
    const std::vector<double> before = Held(kind);
    const std::wstring shownBefore = kind.look(*this);

    ChangeAndApplyInBRefusedAndHeld(kind);
    const std::wstring shownInB = kind.look(*this);
    WorkIn(Window::A);
    EXPECT_EQ(kind.look(*this), shownBefore) << "while B's write is on its way";
    ReleaseAnswers();
    ASSERT_EQ(Held(kind), before);
    EXPECT_EQ(kind.look(*this), shownBefore) << "once B's write has been refused";
}

// A's user has changed the field: B's write, which goes out and is refused, changes nothing that A shows, and A's
// Apply writes A's value.
TEST_P(EveryKind, ATouchedFieldKeepsTheUsersValueUntilItsApplyWritesIt)
{
    const FieldKind& kind = GetParam();
    ShowInBoth(kind.view);
    const std::vector<double> before = Held(kind);
    WorkIn(Window::A);
    kind.change(*this);
    const std::wstring chosen = kind.look(*this);

    ChangeAndApplyInBRefusedAndHeld(kind);
    ReleaseAnswers();
    WorkIn(Window::A);
    EXPECT_EQ(kind.look(*this), chosen);

    Press(IDC_APPLY);
    EXPECT_NE(Held(kind), before) << "A's value is on the positioner";
    EXPECT_EQ(kind.look(*this), chosen);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryKind, ValuesIn(kKinds),
                         [](const TestParamInfo<FieldKind>& info) { return std::string(info.param.name); });

// B turns high friction off and applies, while A's user has typed a window: A's switch shows high friction off, and
// A's Apply writes A's window without turning high friction on again.
TEST_F(FieldsOfTwoWindows, PressureControlApplyOfTheWindowLeavesTheOtherWindowsHighFrictionOff)
{
    constexpr std::uint8_t kLowFriction = 0x40;
    ShowInBoth(ViewId::PressureControl);
    WorkIn(Window::A);
    Type(IDC_WINDOW, L"4.5");

    WorkIn(Window::B);
    Click(IDC_STABILITY);
    Press(IDC_APPLY);
    AwaitDtm();
    ASSERT_EQ(Device().GetInt(Param::DipSwSaved), kLowFriction);

    WorkIn(Window::A);
    EXPECT_FALSE(IsOn(*this, IDC_STABILITY));
    EXPECT_EQ(Text(IDC_WINDOW), L"4.5");
    Device().ClearRecords();
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), UnorderedElementsAre(test::Wrote(Param::DipSwSaved, kLowFriction),
                                                        test::Wrote(Param::PARAMETER_PressureControlWindow, 4.5)));
    EXPECT_EQ(Device().GetInt(Param::DipSwSaved), kLowFriction);
    EXPECT_FALSE(IsOn(*this, IDC_STABILITY));
}

} // namespace
