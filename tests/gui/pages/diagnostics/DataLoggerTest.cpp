/*
 * Runs data logs on the page tick by tick against a test device, and checks the plotted points,
 * the elapsed time and which controls are enabled. Two ticks make one second: ten ticks after
 * Start the elapsed time reads 5 s. The online tests open the page, start a log and often tick
 * until Start is enabled again, the sign that the log is over. Dialog answers and file names are
 * handed over before the click or tick that needs them. The offline page and the log's clock on
 * its own come last.
 */
#include "gui/pages/diagnostics/CDataLoggerIds.h"
#include "gui/pages/diagnostics/LogClock.h"
#include "platform/widgets/plot/CPlotModel.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using testbed::Button;

// An index into the interval list, not a number of seconds: entry 1 is 5 s, entry 3 is 15 s and
// entry 6 is 60 s.
constexpr int kEvery60Seconds = 6;

class DataLoggerPage : public Test, public test::CPageDriver {
protected:
    // Allows dialogs and waits for the DTM before the page is shown, so that a test can go on to
    // prompts and files.
    void Open()
    {
        ASSERT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
        AwaitDtm();
        Show(ViewId::DataLogger);
    }

    // Runs one log from start to end. The interval is a list index, and the duration counts as
    // minutes only while the unit list is left at minutes.
    void Log(int minutes, int interval)
    {
        Type(IDC_DURATION, std::to_wstring(minutes));
        Choose(IDC_INTERVAL, interval);
        Click(IDC_LOG_START);
        Tick();
        // If no log began, Start would still be enabled and the wait below would end at once, as
        // if a log had finished. Seeing Stop enabled first rules that out.
        ASSERT_TRUE(IsEnabled(IDC_LOG_STOP));
        TickUntil([&] { return IsEnabled(IDC_LOG_START); });
    }

    // The x of a point is its time in seconds, one ahead of the count at which the value was read:
    // a read at 2 s is found at 3.
    std::vector<double> TimesOf(const wchar_t* channel) const
    {
        std::vector<double> times;
        for (const auto& point : Points(IDC_LOG_PLOT, channel))
            times.push_back(point.x);
        return times;
    }

    bool IsAxisShown(const wchar_t* name) const
    {
        for (const auto& axis : widgets::InspectAll<widgets::PlotAxisState>(Item(IDC_LOG_PLOT).Handle()))
            if (axis.name == std::wstring(name))
                return axis.visible;
        // A misspelled axis name throws, so that it cannot pass for a hidden axis.
        throw std::runtime_error("no such axis");
    }

    std::vector<std::wstring> Elapsed() const
    {
        return {Text(IDC_ELAPSED_DAYS), Text(IDC_ELAPSED_HOURS), Text(IDC_ELAPSED_MINUTES), Text(IDC_ELAPSED_SECONDS)};
    }
};

TEST_F(DataLoggerPage, ReadsTheValuesEveryIntervalUntilTheDurationHasPassed)
{
    Open();
    Type(IDC_DURATION, L"1");
    Click(IDC_LOG_START);
    Tick();
    EXPECT_FALSE(IsEnabled(IDC_LOG_START));
    EXPECT_FALSE(IsEnabled(IDC_LOG_SAVE));
    EXPECT_FALSE(IsEnabled(IDC_INTERVAL));
    // Half a minute in, the valve is sent elsewhere.
    for (int tick = 0; tick < 60; ++tick)
        Tick();
    // About 30 s have gone by now. The sample at index 10 was read at 22 s, before the change, and
    // the last one at 58 s, well after it, hence below 60 for the one and near 70 for the other.
    Device().OverrideTarget(70);
    TickUntil([&] { return IsEnabled(IDC_LOG_START); });

    // A read every 2 s from the 2nd to the 58th, each at one second more than it counted.
    std::vector<double> expected;
    for (int second = 2; second <= 58; second += 2)
        expected.push_back(second + 1);
    for (const wchar_t* channel :
         {L"Position", L"Command", L"AnalogCommand", L"Spool_CMD", L"Spool_Pos", L"Temperature"})
        EXPECT_THAT(TimesOf(channel), ElementsAreArray(expected)) << channel;
    const auto position = Points(IDC_LOG_PLOT, L"Position");
    EXPECT_LT(position[10].y, 60);
    EXPECT_NEAR(position.back().y, 70, 3);
    EXPECT_THAT(Elapsed(), ElementsAre(L"0", L"0", L"1", L"0"));
    // Logging only reads. The new target above was set on the test device directly and is no write
    // by the page.
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_FALSE(IsEnabled(IDC_LOG_STOP));
    Click(IDC_LOG_PILOT_POSITION);
    SavePicture(L"DataLogger");
}

TEST_F(DataLoggerPage, ReadsAtTheMinuteOnceIntervalsReachIt)
{
    Open();
    // A one-minute log ends just as its first read falls due, so nothing is plotted. Over two
    // minutes the read at 60 s is made and plotted at 61, while the one at 120 s falls on the end.
    Log(1, kEvery60Seconds);
    EXPECT_THAT(TimesOf(L"Position"), IsEmpty());
    Log(2, kEvery60Seconds);
    EXPECT_THAT(TimesOf(L"Position"), ElementsAre(61));
}

TEST_F(DataLoggerPage, OffersStartOnlyOnceItHasHeardFromTheDevice)
{
    ASSERT_TRUE(Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE));
    AwaitDtm();
    // Without ticks the page has not heard from the device yet. Loading a file does not depend on
    // that, so Load is enabled already.
    ShowWithoutTicks(ViewId::DataLogger);
    EXPECT_FALSE(IsEnabled(IDC_LOG_START));
    EXPECT_TRUE(IsEnabled(IDC_LOG_LOAD));
    Settle();
    EXPECT_TRUE(IsEnabled(IDC_LOG_START));
    Tick(2);
    EXPECT_EQ(Text(IDC_ALARM_DESCRIPTION), TextOf(L"SYSNOM"));
}

TEST_F(DataLoggerPage, StopEndsTheLogOnTheNextTick)
{
    Open();
    Click(IDC_LOG_START);
    // Ten ticks are 5 s, which hold the reads at 2 and 4 s, plotted at 3 and 5.
    Tick(10);
    Click(IDC_LOG_STOP);
    Tick();
    EXPECT_TRUE(IsEnabled(IDC_LOG_START));
    EXPECT_FALSE(IsEnabled(IDC_LOG_STOP));
    EXPECT_THAT(TimesOf(L"Position"), ElementsAre(3, 5));
    EXPECT_THAT(Elapsed(), ElementsAre(L"0", L"0", L"0", L"5"));
    Tick(10);
    EXPECT_EQ(TimesOf(L"Position").size(), 2u);
}

TEST_F(DataLoggerPage, ALogLeftInMidRunIsOverOnReturn)
{
    Open();
    Click(IDC_LOG_START);
    // Eight ticks are 4 s, enough for a read, so the empty plot further down shows that the points
    // went when the page was left.
    Tick(8);
    Leave();
    Show(ViewId::DataLogger);
    EXPECT_TRUE(IsEnabled(IDC_LOG_START));
    EXPECT_FALSE(IsEnabled(IDC_LOG_STOP));
    // The page starts afresh: nothing goes on reading.
    Tick(10);
    EXPECT_THAT(TimesOf(L"Position"), IsEmpty());
    EXPECT_THAT(Device().Writes(), IsEmpty());
}

TEST_F(DataLoggerPage, ACommunicationErrorEndsTheLogAndARetryReadsAgain)
{
    Open();
    Click(IDC_LOG_START);
    Tick(9);
    Device().Inject({testbed::FaultKind::CommunicationError});
    // The answer has to be in place before the ticks, since the dialog comes up during one of
    // them.
    Answer(Button::Yes);
    TickUntil([&] { return !Dialogs().empty(); });
    EXPECT_THAT(Dialogs(), ElementsAre(HasSubstr(TextOf(L"DTMCOMMERR"))));
    Settle();
    EXPECT_TRUE(IsEnabled(IDC_LOG_START));
    EXPECT_FALSE(IsEnabled(IDC_LOG_STOP));
    // The log is not resumed; what it had read stays.
    const auto kept = TimesOf(L"Position").size();
    EXPECT_GE(kept, 1u);
    Tick(10);
    EXPECT_EQ(TimesOf(L"Position").size(), kept);
}

TEST_F(DataLoggerPage, DeclinedRetryLeavesEverythingDisabled)
{
    Open();
    Click(IDC_LOG_START);
    Tick(4);
    Device().Inject({testbed::FaultKind::CommunicationError});
    Answer(Button::No);
    TickUntil([&] { return !Dialogs().empty(); });
    Tick(3);
    // Load and Print are disabled here too, although the offline page offers both. The navigation
    // stays, so the user can still leave.
    for (const int id :
         {IDC_LOG_START, IDC_LOG_STOP, IDC_LOG_SAVE, IDC_LOG_LOAD, IDC_PRINT, IDC_INTERVAL, IDC_DURATION})
        EXPECT_FALSE(IsEnabled(id)) << id;
    EXPECT_TRUE(IsNavigationShown());
}

// A typed duration is a whole number within the limits; a text that is no number stays as typed.
TEST_F(DataLoggerPage, KeepsTheDurationWithinOneToSixty)
{
    Open();
    // Numbers move to the nearest limit: 0 becomes 1 and 75 becomes 60. 32767, the largest signed
    // 16-bit number, is still capped at 60, but 40000 lies beyond it, counts as 0 and so becomes
    // 1.
    for (const auto& [typed, shown] : {std::pair{L"0", L"1"},
                                       {L"", L""},
                                       {L"word", L"word"},
                                       {L"75", L"60"},
                                       {L"60", L"60"},
                                       {L"32767", L"60"},
                                       {L"40000", L"1"}}) {
        Type(IDC_DURATION, typed);
        EXPECT_EQ(Text(IDC_DURATION), shown) << typed;
    }
}

TEST_F(DataLoggerPage, UncheckAllHidesEveryCurveAndItsAxes)
{
    Open();
    Click(IDC_UNCHECK_ALL);
    EXPECT_FALSE(IsAxisShown(L"Percent"));
    EXPECT_FALSE(IsAxisShown(L"Temperature"));
    for (const int id : {IDC_LOG_POSITION, IDC_LOG_TEMPERATURE})
        EXPECT_FALSE(Item(id).IsChecked());
    // An axis is shown while a curve that uses it is shown: this box brings back the percent axis
    // alone.
    Click(IDC_LOG_PILOT_COMMAND);
    EXPECT_TRUE(IsAxisShown(L"Percent"));
    EXPECT_FALSE(IsAxisShown(L"Temperature"));
    Click(IDC_LOG_TEMPERATURE);
    EXPECT_TRUE(IsAxisShown(L"Temperature"));
}

TEST_F(DataLoggerPage, SavesALogWithItsSettingsAndLoadsItBack)
{
    Open();
    // Unit 0 is minutes. With interval entry 3 the log reads at 15, 30 and 45 s, the three points
    // looked for after loading.
    Choose(IDC_DURATION_UNIT, 0);
    Log(1, 3);
    ChooseFile(L"log.lgr");
    Click(IDC_LOG_SAVE);
    EXPECT_THAT(ProposedFileName(), StartsWith(L"FV-101_" + TextOf(L"DATA_LOGGER") + L"_"));
    ASSERT_TRUE(std::filesystem::exists(test::TempFolder() / L"log.datalogprp"));

    // Interval, duration, unit and points are changed before loading, so that the values found
    // afterwards must come from the file.
    Log(1, 0);
    Type(IDC_DURATION, L"9");
    Choose(IDC_DURATION_UNIT, 2);
    ChooseFile(L"log.lgr");
    Click(IDC_LOG_LOAD);
    EXPECT_EQ(Text(IDC_DURATION), L"1");
    EXPECT_EQ(Item(IDC_INTERVAL).Send(CB_GETCURSEL), 3);
    EXPECT_EQ(Item(IDC_DURATION_UNIT).Send(CB_GETCURSEL), 0);
    EXPECT_THAT(TimesOf(L"Position"), ElementsAre(16, 31, 46));
    EXPECT_THAT(Elapsed(), ElementsAre(L"0", L"0", L"1", L"0"));

    // A file without the log's settings is refused, and the plot keeps what it shows.
    widgets::CPlotModel other;
    // A plot file can be written with one channel and one point, but it lacks the log's settings.
    // The three points loaded before must survive the refusal.
    other.AddChannel({.name = L"Position"});
    other.GetChannel(L"Position").AddPoint(0, 1);
    other.SaveData(test::TempFolder() / L"other.lgr");
    ChooseFile(L"other.lgr");
    Click(IDC_LOG_LOAD);
    EXPECT_THAT(Dialogs(), Contains(TextOf(L"FILEOPENERR")));
    EXPECT_EQ(TimesOf(L"Position").size(), 3u);
}

TEST_F(DataLoggerPage, PrintsTheSettingsTheElapsedTimeAndThePlot)
{
    Open();
    // Interval entry 1 must be printed as its 5 seconds, not as its index.
    Log(1, 1);
    Click(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_EQ(printed.size(), 1u);
    const auto& fields = printed[0].fields;
    EXPECT_EQ(fields.at(L"TitleLbl"), TextOf(L"DATALOGGERREPORT"));
    EXPECT_EQ(fields.at(L"IntervalValue"), L"5");
    EXPECT_EQ(fields.at(L"DurValue"), L"1");
    EXPECT_EQ(fields.at(L"UnitValue"), TextOf(L"IDC_COMBO_UNITMIN"));
    EXPECT_EQ(fields.at(L"MinValue"), L"1");
    EXPECT_THAT(fields.at(L"DeviceLine"), StartsWith(TextOf(L"DEVTAGID") + L" FV-101"));
    // Each caption as the page shows it.
    const std::pair<const wchar_t*, const wchar_t*> kCaptions[] = {
        {L"TestSettingsLbl", L"IDC_STATICDATASET"},
        {L"IntervalLbl", L"IDC_STATICINTERVAL"},
        {L"DurLbl", L"IDC_STATICDURATION"},
        {L"DurUnitLbl", L"IDC_STATICDURUNITS"},
        {L"ElapseTimeLbl", L"IDC_STATICELAPSE"},
        {L"DayLbl", L"IDC_STATICDAYS"},
        {L"HrLbl", L"IDC_STATICHRS"},
        {L"MinLbl", L"IDC_STATICMINS"},
        {L"SecLbl", L"IDC_STATICSECS"},
    };
    const std::vector<std::wstring> shown = ShownTexts();
    for (const auto& [field, key] : kCaptions) {
        EXPECT_EQ(fields.at(field), TextOf(key)) << PrintToString(field);
        EXPECT_THAT(shown, Contains(fields.at(field))) << PrintToString(field);
    }
    SavePrintedPages(L"DataLoggerReport");
}

TEST_F(DataLoggerPage, NamesEachChannelInTheLegendAsItsCheckBoxDoes)
{
    Open();
    // Channel names do not follow the control names: the pilot boxes go with Spool_Pos and
    // Spool_CMD. What has to agree is the legend title and the text of the box.
    const std::pair<int, std::wstring> kCheckBoxes[] = {
        {IDC_LOG_POSITION, L"Position"},       {IDC_LOG_ANALOG_COMMAND, L"AnalogCommand"},
        {IDC_LOG_COMMAND, L"Command"},         {IDC_LOG_PILOT_POSITION, L"Spool_Pos"},
        {IDC_LOG_PILOT_COMMAND, L"Spool_CMD"}, {IDC_LOG_TEMPERATURE, L"Temperature"},
    };
    const auto channels = widgets::InspectAll<widgets::PlotChannelState>(Item(IDC_LOG_PLOT).Handle());
    for (const auto& [checkBox, channel] : kCheckBoxes) {
        const auto shown =
            std::ranges::find(channels, channel, [](const auto& state) { return std::wstring(state.name); });
        ASSERT_NE(shown, channels.end()) << PrintToString(channel);
        EXPECT_EQ(std::wstring(shown->title), Text(checkBox)) << PrintToString(channel);
    }
}

class OfflineDataLoggerPage : public Test, public test::CPageDriver {
protected:
    OfflineDataLoggerPage() : CPageDriver({.online = false}) {}
};

TEST_F(OfflineDataLoggerPage, OffersOnlyTheFileAndTheReport)
{
    ShowWithoutTicks(ViewId::DataLogger);
    Tick(3);
    for (const int id : {IDC_LOG_START, IDC_LOG_STOP, IDC_INTERVAL, IDC_DURATION_UNIT, IDC_DURATION})
        EXPECT_FALSE(IsEnabled(id)) << id;
    for (const int id : {IDC_LOG_LOAD, IDC_LOG_SAVE, IDC_PRINT})
        EXPECT_TRUE(IsEnabled(id)) << id;
    // Neither showing the page nor ticking it offline may lead to an exchange with the device.
    EXPECT_THAT(Device().Exchanges(), IsEmpty());
}

TEST(LogClock, SamplesEveryIntervalAcrossTheMinute)
{
    LogClock clock;
    // Both arguments are in seconds. Reads fall due at 15, 30 and so on up to 165 and are reported
    // one second later, 16 to 166. The one at 180 coincides with the end, which leaves eleven.
    clock.Start(15, 180);
    std::vector<double> samples;
    int seconds = 0;
    // The bound keeps a clock that never finishes from hanging the test; Finished is expected to
    // end the loop earlier.
    for (int tick = 0; tick < 400; ++tick) {
        const LogClock::Event event = clock.Tick();
        if (event == LogClock::Event::Finished)
            break;
        if (event == LogClock::Event::Sample)
            samples.push_back(clock.Elapsed());
        // Set after the check for Finished, so it keeps the last time before the end: 2 minutes 59
        // seconds, or 179.
        seconds = clock.Minutes() * 60 + clock.Seconds();
    }
    EXPECT_THAT(samples, ElementsAre(16, 31, 46, 61, 76, 91, 106, 121, 136, 151, 166));
    EXPECT_EQ(seconds, 179);
}

} // namespace
