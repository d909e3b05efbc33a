// What every device page does, shown on one of them.

#include "common/ItemName.h"
#include "gui/pages/configuration/CPControlIds.h"
#include "tests/support/pages/CPageDriver.h"

#include <algorithm>
#include <cwctype>

namespace {

using namespace testing;
using testbed::Button;
using testbed::FaultKind;

constexpr ParameterId kWindow = Param::PARAMETER_PressureControlWindow;

class DevicePage : public Test, public test::CPageDriver {
protected:
    DevicePage()
    {
        Device().Set(Param::DipSwSaved, 0);
        Device().Set(kWindow, 1.25);
    }
};

TEST_F(DevicePage, OffersApplyOnlyAfterItsFirstReadAndReadsTheStatusEveryTenthIdleTick)
{
    ShowWithoutTicks(ViewId::PressureControl);
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
    Tick();
    EXPECT_TRUE(IsEnabled(IDC_APPLY));

    Device().ClearRecords();
    Tick(21);
    constexpr unsigned kReadList = 200;
    ASSERT_EQ(Device().Exchanges().size(), 21u);
    for (std::size_t tick = 0; tick < 21; ++tick)
        EXPECT_EQ(Device().Exchanges()[tick].command == kReadList, tick % 10 == 0) << tick;
    EXPECT_EQ(Text(IDC_ALARM_DESCRIPTION), TextOf(L"SYSNOM"));
    EXPECT_EQ(Text(IDC_COMMAND_SOURCE), TextOf(L"Analog"));
}

TEST_F(DevicePage, HeaderColoursTheGravestFlagByItsClassAndNamesTheCommandSource)
{
    // Flag 8, digital command only, is a notice; flag 156, temperature high, is a warning.
    const struct {
        unsigned controlEnable;
        double celsius;
        COLORREF colour;
        const wchar_t* sourceKey;
    } cases[] = {{1, 20, Colour::kGreen, L"DigOnly"}, {0, 85, Colour::kYellow, L"Analog"}};
    Show(ViewId::PressureControl);
    for (const auto& [controlEnable, celsius, colour, sourceKey] : cases) {
        Device().Set(Param::ControlEnable, controlEnable);
        Device().Set(Param::TemperatureC, celsius);
        TickUntil([&] { return Text(IDC_COMMAND_SOURCE) == TextOf(sourceKey) && LedColour(IDC_ILED_ALARM) == colour; },
                  30);
        EXPECT_EQ(Text(IDC_COMMAND_SOURCE), TextOf(sourceKey));
        EXPECT_EQ(LedColour(IDC_ILED_ALARM), colour) << sourceKey;
        const std::wstring alarm = Text(IDC_ALARM_DESCRIPTION);
        EXPECT_NE(alarm, TextOf(L"SYSNOM"));
        EXPECT_FALSE(alarm.empty() || std::iswdigit(alarm.front())) << "the flag's number is taken off: " << alarm;
    }
}

TEST_F(DevicePage, UntouchedFieldWritesWhatWasReadNotWhatIsShown)
{
    Show(ViewId::PressureControl);
    EXPECT_EQ(Text(IDC_WINDOW), L"1.3");
    Press(IDC_APPLY);
    EXPECT_THAT(Device().Writes(), Contains(test::Wrote(kWindow, 1.25)));
}

TEST_F(DevicePage, TextThatWouldReachTheDeviceUnseenIsRefused)
{
    Show(ViewId::PressureControl);
    Item(IDC_WINDOW).SetText(L"five");
    Page().Send(WM_COMMAND, IDC_APPLY);
    Settle();
    EXPECT_THAT(Dialogs(),
                ElementsAre(L"\"five\" is not a number from 0 to 327, so nothing was written to the positioner."));
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_TRUE(IsEnabled(IDC_APPLY));
}

// The question says what happened: a line that failed, or the positioner's refusal with its reason, about which
// checking the cable does nothing. Either way Yes reads the page again.
TEST_F(DevicePage, FailedWriteOffersOneRetryThatSaysWhyAndShowsWhatTheDeviceHolds)
{
    const struct {
        testbed::Fault fault;
        const wchar_t* reasonKey; ///< none: communication failed
    } cases[] = {
        {{FaultKind::CommunicationError}, nullptr},
        {{FaultKind::CommunicationStatus, 0x88}, nullptr},
        {{FaultKind::ResponseCode, testbed::ResponseCode::kWriteProtected}, L"in_write_protect_mode"},
        {{FaultKind::ResponseCode, testbed::ResponseCode::kBusy}, L"Device is Busy"},
        {{FaultKind::ResponseCode, testbed::ResponseCode::kInvalidSelection}, L"invalid_selection"},
    };
    Show(ViewId::PressureControl);
    for (const auto& [fault, reasonKey] : cases) {
        SCOPED_TRACE(reasonKey ? reasonKey : L"communication");
        Frame().ClearEvents();
        Type(IDC_WINDOW, L"7");
        Device().Inject(fault);
        Answer(Button::Yes);
        Press(IDC_APPLY);
        EXPECT_THAT(Dialogs(), ElementsAre(reasonKey ? RefusalQuestion(fault.value, reasonKey) : RetryQuestion()));
        EXPECT_EQ(Text(IDC_WINDOW), L"1.3");
        EXPECT_TRUE(IsEnabled(IDC_APPLY));
        EXPECT_EQ(Device().Get(kWindow), 1.25);
    }
}

// A code that the DTM knows no meaning of is still the positioner's refusal, named by its number alone.
TEST_F(DevicePage, ARefusalWithACodeOfNoKnownMeaningNamesTheCode)
{
    constexpr std::uint8_t kUnknownCode = 65;
    Show(ViewId::PressureControl);
    Type(IDC_WINDOW, L"7");
    Device().Inject({FaultKind::ResponseCode, kUnknownCode});
    Press(IDC_APPLY);
    EXPECT_THAT(Dialogs(), ElementsAre(RefusalQuestion(kUnknownCode)));
}

// No to a refusal leaves the page stopped as No to any failure does: it reads nothing until it is asked to.
TEST_F(DevicePage, NoToARefusalLeavesThePageStopped)
{
    Show(ViewId::PressureControl);
    Type(IDC_WINDOW, L"7");
    Device().Inject({FaultKind::ResponseCode, testbed::ResponseCode::kWriteProtected});
    Answer(Button::No);
    Press(IDC_APPLY);
    EXPECT_THAT(Dialogs(),
                ElementsAre(RefusalQuestion(testbed::ResponseCode::kWriteProtected, L"in_write_protect_mode")));
    Device().ClearRecords();
    Tick(3);
    EXPECT_THAT(Device().Exchanges(), IsEmpty());
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
}

// The values of a refused read will not come, so the page does not wait for the end of its list: it offers the retry.
TEST_F(DevicePage, ReadThatTheDeviceRefusesOffersTheRetryAtOnce)
{
    constexpr int kTicksOfOneRead = 3;
    Show(ViewId::PressureControl);
    Device().Inject({FaultKind::CommunicationStatus, 0x88});
    Answer(Button::No);
    Click(IDC_RETRIEVE);
    TickUntil([&] { return !Dialogs().empty(); }, kTicksOfOneRead);
    EXPECT_THAT(Dialogs(), ElementsAre(RetryQuestion()));
    EXPECT_FALSE(IsWaiting());
    EXPECT_EQ(Text(IDC_WINDOW), L"1.3");
}

TEST_F(DevicePage, RefusedRequestIsACommunicationErrorAndNoStopsThePage)
{
    Show(ViewId::PressureControl);
    Frame().SetItem(ItemName::kMaxNumberOfWorkerQueueItems, L"0");
    Answer(Button::No);
    Press(IDC_RETRIEVE);
    EXPECT_THAT(Dialogs(), ElementsAre(RetryQuestion()));
    Frame().SetItem(ItemName::kMaxNumberOfWorkerQueueItems, L"20");

    // Somebody else's Yes is not this page's.
    Answer(Button::Yes);
    Frame().SetItem(ItemName::kCommunicationErrorDialog, L"Another control asks");
    AwaitDtm();
    Tick(3);
    EXPECT_THAT(Device().Exchanges(), IsEmpty());
    EXPECT_FALSE(IsEnabled(IDC_APPLY));
}

// The frame may take the channel back at any moment. The DTM then refuses a request as it does when its queue is full
// (above), but it has told the control first, and the page stands still on that.
TEST_F(DevicePage, ARequestRefusedAsTheFrameTakesTheChannelBackAsksNothing)
{
    Show(ViewId::PressureControl);
    Click(IDC_RETRIEVE);
    ASSERT_TRUE(Frame().Ask(&IDtm::PrepareToReleaseCommunication));
    // Nothing pumps messages between these ticks: the notification of the release came within the frame's call.
    for (int tick = 0; tick < 3; ++tick)
        TickWithoutWaiting();
    ASSERT_TRUE(Frame().WaitFor(testbed::EventKind::PreparedToReleaseCommunication));
    Tick(3);
    EXPECT_THAT(Dialogs(), Each(Not(StartsWith(TextOf(L"DTMCOMMERR")))));
    EXPECT_THAT(Device().Exchanges(), IsEmpty());
}

TEST_F(DevicePage, AFailureThatTheReleaseOvertakesAsksNothing)
{
    Show(ViewId::PressureControl);
    Device().Inject({FaultKind::CommunicationError});
    Click(IDC_RETRIEVE);
    TickUntil([&] { return !Device().Exchanges().empty() && !IsWaiting(); });
    // The failure is known; its question would come on the next tick, after the frame has begun to take the channel.
    ASSERT_TRUE(Frame().Ask(&IDtm::PrepareToReleaseCommunication));
    ASSERT_TRUE(Frame().WaitFor(testbed::EventKind::PreparedToReleaseCommunication));
    Tick(3);
    EXPECT_THAT(Dialogs(), Each(Not(StartsWith(TextOf(L"DTMCOMMERR")))));
}

// The question comes on the tick after the failure; the release may begin before it, and the control has heard of the
// release by then.
TEST_F(DevicePage, AFailureWhoseQuestionTheReleaseOvertakesAsksNothing)
{
    Show(ViewId::PressureControl);
    Device().Inject({FaultKind::CommunicationError});
    Click(IDC_RETRIEVE);
    TickUntil([&] { return !Device().Exchanges().empty() && !IsWaiting(); });
    ASSERT_TRUE(Frame().Ask(&IDtm::PrepareToReleaseCommunication));
    TickWithoutWaiting();
    EXPECT_THAT(Dialogs(), Each(Not(StartsWith(TextOf(L"DTMCOMMERR")))));
}

// Where the device would tell its state, a page that talks to no device says what it shows instead. No page reads
// anything offline, the data set no more than the positioner: what a page shows there comes from a file, through its
// Load, or nothing does.
constexpr ViewId kLoadingFilesOffline[] = {ViewId::RampTest,
                                           ViewId::StepTest,
                                           ViewId::PartialStrokeTest,
                                           ViewId::HdrlTest,
                                           ViewId::DataLogger,
                                           ViewId::ConfigurationTransfer,
                                           ViewId::CustomCharacterization};

TEST(DevicePageOffline, SaysWhatItShowsWithoutTheDevice)
{
    test::CPageDriver driver({.online = false});
    driver.AwaitDtm();
    int loadingFiles = 0;
    for (const ViewId view : kDeviceViews) {
        driver.Show(view);
        if (driver.CurrentView() != view || !driver.Page().Item(IDC_ALARM_DESCRIPTION).Exists())
            continue; // a menu, or a page without the header
        const bool files = std::ranges::find(kLoadingFilesOffline, view) != std::end(kLoadingFilesOffline);
        loadingFiles += files ? 1 : 0;
        EXPECT_EQ(driver.Text(IDC_ALARM_DESCRIPTION), files ? L"Offline: not the positioner's values; Load opens a file"
                                                            : L"Offline: the positioner's values appear only online")
            << static_cast<int>(view);
        EXPECT_EQ(driver.Text(IDC_COMMAND_SOURCE), L"");
    }
    EXPECT_EQ(loadingFiles, std::ssize(kLoadingFilesOffline));
    EXPECT_THAT(driver.Device().Exchanges(), IsEmpty());
}

// Besides the root and the menus, the comparisons of stored runs open without the status header; every other page
// has it.
constexpr ViewId kComparisons[] = {ViewId::RampCompare, ViewId::StepCompare, ViewId::HdrlCompare,
                                   ViewId::PartialStrokeCompare};

bool OpensWithHeader(ViewId view)
{
    return std::ranges::find(kMenuViews, view) == std::end(kMenuViews) &&
           std::ranges::find(kComparisons, view) == std::end(kComparisons);
}

// Offline no status is ever read, so no page's lamp may say that the positioner is healthy.
TEST(DevicePageOffline, EveryStatusLampIsTheGreyOfWhatWasNotRead)
{
    test::CPageDriver driver({.online = false});
    driver.AwaitDtm();
    std::ptrdiff_t withHeader = 0;
    for (const ViewId view : kDeviceViews) {
        driver.Show(view); // a menu passes on to a page below it
        const ViewId shown = driver.CurrentView();
        const bool hasHeader = driver.Page().Item(IDC_ILED_ALARM).Exists();
        EXPECT_EQ(hasHeader, OpensWithHeader(shown)) << static_cast<int>(shown);
        if (!hasHeader)
            continue;
        withHeader += shown == view ? 1 : 0;
        EXPECT_EQ(driver.LedColour(IDC_ILED_ALARM), Colour::kDimGrey) << static_cast<int>(shown);
        EXPECT_EQ(driver.Text(IDC_ILED_ALARM), L"1") << "lit, so that the grey reads as grey";
    }
    EXPECT_EQ(withHeader, std::ranges::count_if(kDeviceViews, OpensWithHeader));
}

// Online the lamp stays grey until the page's first status read has come, and then takes the colour of the gravest
// flag.
TEST_F(DevicePage, StatusLampIsGreyUntilTheFirstStatusHasBeenRead)
{
    Device().Set(Param::TemperatureC, 85); // a warning: yellow
    for (const ViewId view : {ViewId::PressureControl, ViewId::PilotRelay, ViewId::AlarmManagement}) {
        ShowWithoutTicks(view);
        EXPECT_EQ(LedColour(IDC_ILED_ALARM), Colour::kDimGrey) << static_cast<int>(view);
        TickUntil(
            [&] {
                const bool read = !Text(IDC_ALARM_DESCRIPTION).empty();
                EXPECT_TRUE(read || LedColour(IDC_ILED_ALARM) == Colour::kDimGrey) << static_cast<int>(view);
                return read;
            },
            30);
        EXPECT_EQ(LedColour(IDC_ILED_ALARM), Colour::kYellow) << static_cast<int>(view);
    }
}

} // namespace
