// What a release puts back of every mode that is on, and that the positioner does not take, the DTM owes itself as it
// owes what the pages hand: it keeps it, sends it on the next connection where the positioner answers and at times of
// its own, and tells the user once, in one message, what stays changed. The trending goes by its own command.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "common/OwedWrite.h"
#include "common/RequestType.h"
#include "testbed/frame/Pump.h"
#include "tests/support/pages/COwedWritesDriver.h"
#include "tests/system/ConnectedDtm.h"

#include <algorithm>
#include <map>

namespace {

using namespace testing;
using namespace ItemName;
using testbed::Fault;
using testbed::FaultKind;

constexpr unsigned kIdentity = 0;
constexpr unsigned kWriteList = 201;
constexpr unsigned kWriteTrending = 245;
/// How often the DTM tries an owed write in a row on a new connection.
constexpr std::size_t kTries = 3;
/// How many ticks the dashboard polls before the test waits for the DTM's own time.
constexpr int kPolls = 40;
/// What the frame reads: nothing that a mode touches.
constexpr ParameterId kRead = Param::PGainMaxCls;

struct Setting {
    ParameterId id;
    double normal; ///< what the release writes
    double inMode; ///< what the positioner holds while the mode is on
};

/// A mode as the frame or a page records it, what it took out of normal service, and what the user reads of it.
struct Mode {
    std::vector<std::pair<const wchar_t*, const wchar_t*>> turnOn;
    std::vector<Setting> settings;
    const wchar_t* stillOnKey;
};

constexpr double kOriginalCommand = 37.5;

const Mode kModes[] = {
    // A run left the valve on a digital command; its start recorded the analog source and the command from before.
    {{{kSetOriginalCommand, L"37.5"}, {kSetHdrlOn, L"0"}},
     {{Param::ControlEnable, 0, 1}, {Param::PARAMETER_CmdPctDigital, kOriginalCommand, 80}},
     L"HDRL_STILL_ON"},
    {{{kSetTrending, kOff}}, {{Param::TrendConfig, 0, 1}}, L"TRENDING_STILL_OFF"},
    {{{kSetCmdCalibration, kOn}}, {{Param::CmdConfig, 0, 1}}, L"CMDCAL_STILL_ON"},
    {{{kSetCalibration, kOn}}, {{Param::CalibrationState, 0, 1}}, L"STROKECAL_STILL_ON"},
    {{{kSetSignature, kOn}}, {{Param::SignatureConfig, 34, 35}}, L"SIGNATURE_STILL_ON"},
    {{{kSetOutputCardOutOfService, kOn}}, {{Param::MfcOOS1, 0, 1}}, L"AOCARD1_STILL_OUT"},
    {{{kSetOutputCard2OutOfService, kOn}}, {{Param::MfcOOS2, 0, 1}}, L"AOCARD2_STILL_OUT"},
};

/// How the positioner fails every write that puts a mode back: lists and the trending's own command.
enum class Fails {
    Busy,
    Broken, ///< the connection breaks on it
    Silent, ///< no answer comes, and the channel gives up after its time-out
};
constexpr std::pair<const char*, Fails> kFails[] = {
    {"Busy", Fails::Busy}, {"Broken", Fails::Broken}, {"Silent", Fails::Silent}};

void TurnEveryModeOn(testbed::CPositioner& device, testbed::CFrame& frame)
{
    for (const Mode& mode : kModes) {
        for (const Setting& setting : mode.settings)
            device.Set(setting.id, setting.inMode);
        for (const auto& [key, value] : mode.turnOn)
            ASSERT_TRUE(frame.SetItem(key, value));
    }
}

void FailTheWrites(testbed::CPositionerChannel& channel, Fails fails)
{
    // A silent positioner leaves each exchange to the channel's time-out, as a real channel ends it.
    channel.script.silenceTimeout = std::chrono::milliseconds(200);
    const FaultKind kind = fails == Fails::Busy     ? FaultKind::ResponseCode
                           : fails == Fails::Broken ? FaultKind::Abort
                                                    : FaultKind::Silence;
    for (const unsigned command : {kWriteList, kWriteTrending})
        channel.Device().Inject(
            {.kind = kind, .value = testbed::ResponseCode::kBusy, .command = command, .count = Fault::kAlways});
}

bool IsAllInNormalService(testbed::CPositioner& device)
{
    return std::ranges::all_of(kModes, [&](const Mode& mode) {
        return std::ranges::all_of(mode.settings,
                                   [&](const Setting& setting) { return device.Get(setting.id) == setting.normal; });
    });
}

void ExpectStillInMode(testbed::CPositioner& device)
{
    for (const Mode& mode : kModes) {
        for (const Setting& setting : mode.settings)
            EXPECT_EQ(device.Get(setting.id), setting.inMode) << setting.id;
    }
}

/// Since the positioner's records were cleared, each mode's write was taken once, the trending's by its own command.
void ExpectEachTakenOnce(testbed::CPositioner& device)
{
    for (const Mode& mode : kModes) {
        for (const Setting& setting : mode.settings)
            EXPECT_EQ(std::ranges::count(device.Writes(), setting.id, &testbed::VariableWrite::id), 1)
                << setting.id << " goes once";
    }
    const std::vector<testbed::Exchange>& exchanges = device.Exchanges();
    EXPECT_EQ(std::ranges::count(exchanges, kWriteTrending, &testbed::Exchange::command), 1);
    EXPECT_FALSE(std::ranges::any_of(exchanges, [&](const testbed::Exchange& exchange) {
        return exchange.command == kWriteList && std::ranges::count(device.Listed(exchange), Param::TrendConfig) > 0;
    })) << "the trending goes by its own command";
}

std::vector<OwedWrite> OwedWrites(testbed::CFrame& frame)
{
    com::Variant document;
    com::Check(frame.As<IDTMBaseServices>()->GetItem(com::Bstr(kOwedWrites), document.Out()));
    return document.vt == VT_BSTR ? OwedWrite::Read(document.Str()) : std::vector<OwedWrite>{};
}

/// What the DTM keeps owed holds each mode's put-back, none of it on its way, by its text of what stays changed.
void ExpectEveryModeOwed(testbed::CFrame& frame)
{
    const std::vector<OwedWrite> kept = OwedWrites(frame);
    EXPECT_EQ(kept.size(), std::size(kModes));
    for (const Mode& mode : kModes) {
        EXPECT_THAT(kept,
                    Contains(AllOf(Field(&OwedWrite::stillOnKey, mode.stillOnKey), Field(&OwedWrite::onItsWay, false))))
            << testing::PrintToString(mode.stillOnKey);
    }
}

/// The texts of what stays changed, read while the DTM is there to answer: a test may end it.
class CStillOnTexts {
public:
    explicit CStillOnTexts(testbed::CFrame& frame)
    {
        for (const Mode& mode : kModes)
            m_texts[mode.stillOnKey] = frame.AskText(&IDTMBaseServices::GetText, mode.stillOnKey);
    }

    long TimesTold(const std::vector<std::wstring>& dialogs, const Mode& mode) const
    {
        const std::wstring& text = m_texts.at(mode.stillOnKey);
        return std::ranges::count_if(dialogs,
                                     [&](const std::wstring& dialog) { return dialog.find(text) != dialog.npos; });
    }
    void ExpectToldOnce(const std::vector<std::wstring>& dialogs) const
    {
        for (const Mode& mode : kModes)
            EXPECT_EQ(TimesTold(dialogs, mode), 1) << testing::PrintToString(mode.stillOnKey);
    }
    /// Every mode's text has been shown once, and all of them in one message.
    void ExpectToldOnceInOneMessage(const std::vector<std::wstring>& dialogs) const
    {
        ExpectToldOnce(dialogs);
        EXPECT_THAT(dialogs, Contains(Truly([&](const std::wstring& dialog) {
                        return std::ranges::all_of(kModes, [&](const Mode& mode) {
                            return dialog.find(m_texts.at(mode.stillOnKey)) != dialog.npos;
                        });
                    })));
    }

private:
    std::map<std::wstring, std::wstring> m_texts;
};

/// How the line comes back, and what then reaches the positioner.
enum class Back {
    WindowsPoll,   ///< on the next channel, which failed the writes too: the dashboard polls
    FramesRead,    ///< the same, and the frame reads something else
    Nothing,       ///< the same, and nobody asks anything: the DTM's own time
    Release,       ///< the same, and the frame takes the channel back
    OfflineOnline, ///< the same, the frame takes the channel back while the line still fails, and sets it again
    NextChannel,   ///< the frame sets the next channel once the line holds
    End,           ///< never: the frame ends the DTM on the next channel, which fails the writes too
};
constexpr std::pair<const char*, Back> kBack[] = {{"WindowsPoll", Back::WindowsPoll},
                                                  {"FramesRead", Back::FramesRead},
                                                  {"Nothing", Back::Nothing},
                                                  {"Release", Back::Release},
                                                  {"OfflineOnline", Back::OfflineOnline},
                                                  {"NextChannel", Back::NextChannel},
                                                  {"End", Back::End}};

using Case = std::tuple<std::pair<const char*, Fails>, std::pair<const char*, Back>>;

std::string NameOf(const TestParamInfo<Case>& info)
{
    return std::string(std::get<0>(info.param).first) + "_" + std::get<1>(info.param).first;
}

class WhatTheReleasePutsBack : public TestWithParam<Case>, public test::COwedWritesDriver {
protected:
    Fails HowItFails() const { return std::get<0>(GetParam()).second; }
    Back HowItComesBack() const { return std::get<1>(GetParam()).second; }

    /// The positioner has met every write of the modes this often since its records were cleared.
    bool HasMetEveryWrite(std::size_t times)
    {
        return std::ranges::all_of(kModes, [&](const Mode& mode) {
            const ParameterId id = mode.settings.front().id;
            return (id == Param::TrendConfig ? Commands(kWriteTrending) : WritesOf(id)) >= times;
        });
    }

    bool ReadFromTheFrame()
    {
        return Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                           static_cast<long>(RequestType::ReadList),
                           CParameterListBuilder().AddParameter(kRead).GetXml());
    }

    const CStillOnTexts m_texts{Frame()};
};

TEST_P(WhatTheReleasePutsBack, IsKeptTriedAndToldAsEveryOwedWrite)
{
    TurnEveryModeOn(Device(), Frame());
    ASSERT_FALSE(HasFatalFailure());
    Device().ClearRecords();
    FailTheWrites(Channel(), HowItFails());

    // The release tries each once, and keeps what the positioner did not take; the user hears of all of it once.
    ASSERT_TRUE(Frame().Disconnect());
    AwaitDtm();
    ASSERT_TRUE(HasMetEveryWrite(1));
    ExpectStillInMode(Device());
    ExpectEveryModeOwed(Frame());
    m_texts.ExpectToldOnceInOneMessage(Dialogs());

    if (HowItComesBack() != Back::NextChannel) {
        // The frame's next channel sends all of it again, with the line still failing.
        Device().ClearRecords();
        ASSERT_TRUE(Frame().Connect(com::Ptr<IFdtCommunication>(&Channel())));
        Await([&] { return HasMetEveryWrite(kTries); }, "The next channel did not send the put-backs");
        if (HowItComesBack() == Back::End) {
            AwaitDtm();
            ExpectEveryModeOwed(Frame());
            ASSERT_TRUE(Frame().Close());
            ExpectStillInMode(Device());
            m_texts.ExpectToldOnceInOneMessage(Dialogs());
            return;
        }
    }

    const auto comesBack = [&] {
        if (HowItComesBack() == Back::OfflineOnline) {
            ASSERT_TRUE(Frame().Disconnect());
            AwaitDtm();
            ExpectStillInMode(Device());
        }
        Device().ClearFaults();
        Device().ClearRecords();
        const std::size_t connections = Connections();
        switch (HowItComesBack()) {
        case Back::WindowsPoll:
            // The dashboard polls for a while; what only the DTM's own time sends again comes by the wait below.
            ShowWithoutTicks(ViewId::Dashboard);
            for (int tick = 0; tick < kPolls && !IsAllInNormalService(Device()); ++tick)
                Tick();
            break;
        case Back::FramesRead:
            // A request that the DTM refuses, as one whose queue is full, is the frame's to ask again.
            Await([&] { return ReadFromTheFrame(); }, "The DTM did not take the frame's read");
            break;
        case Back::Nothing:
        case Back::End: break;
        case Back::Release: ASSERT_TRUE(Frame().Disconnect()); break;
        case Back::OfflineOnline:
        case Back::NextChannel: ASSERT_TRUE(Frame().Connect(com::Ptr<IFdtCommunication>(&Channel()))); break;
        }
        Await([&] { return IsAllInNormalService(Device()); }, "The positioner did not get what the release owes it");
        AwaitDtm();

        ExpectEachTakenOnce(Device());
        EXPECT_LE(Connections() - connections, 2u);
        EXPECT_LE(Commands(kIdentity), 2u);
        EXPECT_THAT(OwedWrites(Frame()), IsEmpty());
    };
    // A window that opens reads, and makes a connection itself: the frame's next channel is met with none open.
    if (HowItComesBack() == Back::OfflineOnline || HowItComesBack() == Back::NextChannel)
        ReopenWindow(comesBack);
    else
        comesBack();
    m_texts.ExpectToldOnce(Dialogs());
}

INSTANTIATE_TEST_SUITE_P(Ways, WhatTheReleasePutsBack, Combine(ValuesIn(kFails), ValuesIn(kBack)), NameOf);

// No window is open: the frame turns the trending off and the other modes on, reads, and takes the channel back while
// the positioner fails every write that puts them back. The DTM tells the frame in one message what stays changed,
// keeps it, and sends it on the frame's next channel.
class WhatTheReleasePutsBackWithoutAWindow : public ConnectedDtm,
                                             public WithParamInterface<std::pair<const char*, Fails>> {
protected:
    std::vector<std::wstring> Messages() const
    {
        std::vector<std::wstring> texts;
        for (const testbed::UserMessage& dialog : frame.Dialogs())
            texts.push_back(dialog.text);
        return texts;
    }
};

TEST_P(WhatTheReleasePutsBackWithoutAWindow, IsToldThroughTheFrameAndGoesOnTheNextChannel)
{
    GoOnline();
    const CStillOnTexts texts(frame);
    TurnEveryModeOn(device, frame);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(RequestRead({kRead}));
    Settle();
    // The recorder of notifications would count as a window, which tells the user itself.
    ui.Unregister();
    FailTheWrites(*channel, GetParam().second);

    ASSERT_TRUE(frame.Disconnect());
    ASSERT_TRUE(testbed::PumpUntil([&] { return !frame.Dialogs().empty(); })) << "nobody was told";
    ExpectStillInMode(device);
    ExpectEveryModeOwed(frame);
    texts.ExpectToldOnceInOneMessage(Messages());

    device.ClearFaults();
    ClearRecords();
    ASSERT_TRUE(frame.Connect(channel));
    ASSERT_TRUE(RequestRead({kRead}));
    ASSERT_TRUE(testbed::PumpUntil([&] { return IsAllInNormalService(device) && OwedWrites(frame).empty(); }));
    ExpectEachTakenOnce(device);
    EXPECT_THAT(frame.Dialogs(), IsEmpty()) << "nothing more is told";
}

INSTANTIATE_TEST_SUITE_P(Ways, WhatTheReleasePutsBackWithoutAWindow, ValuesIn(kFails),
                         [](const TestParamInfo<std::pair<const char*, Fails>>& info) { return info.param.first; });

} // namespace
