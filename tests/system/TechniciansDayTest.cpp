// A technician's day with one positioner, as a frame application drives the components: every step is checked
// against what the positioner received and what the DTM holds afterwards.
#include "platform/com/Library.h"
#include "testbed/frame/CTraceReader.h"
#include "testbed/frame/FrameDocuments.h"
#include "testbed/positioner/CSignatureTests.h"
#include "testbed/positioner/CStrokeCalibration.h"
#include "tests/system/day/DaySteps.h"

using namespace testing;
using day::ModelValue;

namespace {

// Eight characters: a shorter tag comes back padded with blanks.
constexpr wchar_t kTag[] = L"TCV-4172";
constexpr day::Gains kFoundGains{
    .openP = 1200, .openI = 10, .openD = 25, .closeP = 1100, .closeI = 11, .closeD = 26, .openRate = 0, .closeRate = 5};
constexpr int kNewOpeningPGain = 1500;
constexpr int kDriftedShut = 15000;
constexpr int kDriftedOpen = 48000;
constexpr ViewId kIdentificationView{9001};

void Hold(testbed::CPositioner& device, const day::Gains& gains)
{
    device.Set(Param::PGainMaxOpn, gains.openP);
    device.Set(Param::IGainOpn, gains.openI);
    device.Set(Param::DGainBasicOpn, gains.openD);
    device.Set(Param::PGainMaxCls, gains.closeP);
    device.Set(Param::IGainCls, gains.closeI);
    device.Set(Param::DGainBasicCls, gains.closeD);
    device.Set(Param::MinOpenTime, gains.openRate);
    device.Set(Param::MinCloseTime, gains.closeRate);
}

HRESULT CanUnloadNow(const wchar_t* file)
{
    return com::Library(test::InstallFolder() / file).Find<decltype(DllCanUnloadNow)>("DllCanUnloadNow")();
}

/// The local date as the reports print it: month, day and year without leading zeros.
std::wstring Today()
{
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return std::to_wstring(now.wMonth) + L"/" + std::to_wstring(now.wDay) + L"/" + std::to_wstring(now.wYear);
}

struct TextSearch {
    const std::wstring& text;
    bool found = false;
};

BOOL CALLBACK SearchWindow(HWND window, LPARAM data)
{
    auto& search = *reinterpret_cast<TextSearch*>(data);
    search.found |= ::IsWindowVisible(window) && win::CWindow(window).Text().starts_with(search.text);
    return TRUE;
}

/// Whether a window below the root shows a text that begins so.
bool ShowsText(HWND root, const std::wstring& text)
{
    TextSearch search{text};
    ::EnumChildWindows(root, SearchWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<unsigned> Commands(const testbed::CPositioner& device)
{
    std::vector<unsigned> commands;
    for (const testbed::Exchange& exchange : device.Exchanges())
        commands.push_back(exchange.command);
    return commands;
}

} // namespace

TEST(TechniciansDay, EndsWithTheDaysWorkInTheDataSetAndTheValveInNormalService)
{
    auto technician = std::make_unique<test::CPageDriver>(test::DriverOptions{.online = false});
    testbed::CTraceReader trace;
    testbed::CPositioner& device = technician->Device();
    testbed::CFrame& frame = technician->Frame();
    device.SetText(Param::tag, kTag);
    Hold(device, kFoundGains);
    // The position sensor has drifted since the valve was last calibrated.
    device.Set(Param::PsnAdc16Cnt0Pct, kDriftedShut);
    device.Set(Param::PsnAdc16Cnt100Pct, kDriftedOpen);
    const double commandSource = device.Get(Param::ControlEnable);
    ASSERT_TRUE(frame.Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE)) << "the frame lets the control print";

    // Create: a configured DTM with a new data set, which holds nothing of this device yet.
    EXPECT_EQ(frame.Status(L"state"), L"Configured");
    EXPECT_EQ(frame.Status(L"dataSetState"), L"default");
    EXPECT_NE(ModelValue(frame, Param::PGainMaxOpn, Memory::Configuration), L"1200");

    // Connect: the identity is checked first, and the control goes online with the device's tag.
    technician->Connect();
    ASSERT_FALSE(device.Exchanges().empty());
    EXPECT_EQ(device.Exchanges().front().command, 0u);
    EXPECT_EQ(frame.Status(L"state"), L"Online");
    EXPECT_EQ(ModelValue(frame, Param::tag, Memory::Diagnosis), kTag);
    EXPECT_EQ(technician->CurrentView(), ViewId::Dashboard);

    // Upload: the device's values come into the data set, and nothing is written to the device.
    device.ClearRecords();
    frame.ClearEvents();
    ASSERT_TRUE(frame.Upload());
    EXPECT_EQ(ModelValue(frame, Param::tag, Memory::Configuration), kTag);
    EXPECT_EQ(ModelValue(frame, Param::PGainMaxOpn, Memory::Configuration), L"1200");
    EXPECT_EQ(ModelValue(frame, Param::MinCloseTime, Memory::Configuration), L"5");
    EXPECT_EQ(frame.Count(testbed::EventKind::SaveRequest), 1u) << "the changed data set is offered for saving";
    EXPECT_THAT(device.Writes(), IsEmpty());

    day::ChangeOpeningPGain(*technician, kFoundGains, kNewOpeningPGain);
    ASSERT_FALSE(HasFatalFailure());

    const std::wstring record = day::CalibrateStroke(*technician, L"TEC");
    // The positioner measured a new sensor range at the ends of the stroke, and the page has read it back.
    ASSERT_NE(device.GetInt(Param::PsnAdc16Cnt0Pct), kDriftedShut);
    ASSERT_NE(device.GetInt(Param::PsnAdc16Cnt100Pct), kDriftedOpen);
    EXPECT_EQ(ModelValue(frame, Param::PsnAdc16Cnt0Pct, Memory::Diagnosis),
              std::to_wstring(device.GetInt(Param::PsnAdc16Cnt0Pct)));
    EXPECT_EQ(ModelValue(frame, Param::PsnAdc16Cnt100Pct, Memory::Diagnosis),
              std::to_wstring(device.GetInt(Param::PsnAdc16Cnt100Pct)));
    EXPECT_EQ(ModelValue(frame, Param::CalDateTimeOpStr, Memory::Diagnosis), record);
    ASSERT_FALSE(HasFatalFailure());

    const std::wstring testedOn = Today();
    day::RunStepTest(*technician, {.start = 40, .stop = 60, .hold = 1});
    ASSERT_FALSE(HasFatalFailure());
    const widgets::PrintedReport report = day::PrintStepTest(*technician);
    EXPECT_EQ(report.fields.at(L"StartPosn"), L"40");
    EXPECT_EQ(report.fields.at(L"StopPosn"), L"60");
    EXPECT_EQ(report.fields.at(L"HoldTime"), L"1");
    EXPECT_EQ(report.fields.at(L"DeviceLine"), technician->TextOf(L"DEVTAGID") + L" " + kTag);
    EXPECT_THAT(report.fields.at(L"lblTestDateResult"), AnyOf(testedOn, Today()));

    // Before saving, the day's settings are taken from the device into the data set.
    technician->Leave();
    ASSERT_TRUE(frame.Upload());
    EXPECT_EQ(ModelValue(frame, Param::PGainMaxOpn, Memory::Configuration), std::to_wstring(kNewOpeningPGain));
    const testbed::DataSet saved = frame.Save();
    EXPECT_FALSE(frame.IsDirty());

    // Release: no mode of the day is left to end, and the valve follows its command as before.
    technician->Host().Close();
    device.ClearRecords();
    ASSERT_TRUE(frame.Disconnect());
    EXPECT_EQ(frame.Status(L"state"), L"Configured");
    EXPECT_THAT(device.Writes(), IsEmpty());
    EXPECT_THAT(Commands(device), IsEmpty());
    EXPECT_EQ(device.GetInt(Param::CalibrationState), testbed::CStrokeCalibration::kIdle);
    EXPECT_FALSE(device.Behaviour<testbed::CSignatureTests>().IsRunning());
    EXPECT_FALSE(device.TargetOverride().has_value());
    EXPECT_EQ(device.Get(Param::ControlEnable), commandSource);
    // The frame lets the DTM go with the control's registration, and the DTM releases itself.
    technician.reset();
    EXPECT_THAT(trace.Errors(), IsEmpty()) << "the day went without a fault";
    EXPECT_TRUE(testbed::PumpUntil([] { return CanUnloadNow(L"Trn610DTM.dll") == S_OK; }));
    EXPECT_TRUE(testbed::PumpUntil([] { return CanUnloadNow(L"Trn610GUI.dll") == S_OK; }));

    // Load again: a new DTM, offline, holds the day's values and its control shows them.
    testbed::CFrame again({.dataSet = saved});
    EXPECT_EQ(ModelValue(again, Param::PGainMaxOpn, Memory::Configuration), std::to_wstring(kNewOpeningPGain));
    EXPECT_EQ(ModelValue(again, Param::IGainCls, Memory::Configuration), L"11");
    EXPECT_EQ(again.Status(L"tag"), kTag);
    testbed::CControlHost host;
    ASSERT_TRUE(host.Open(again, testbed::Function::Configuration));
    ASSERT_TRUE(host.ShowView(kIdentificationView));
    EXPECT_TRUE(testbed::PumpUntil([&] { return ShowsText(host.Control().Handle(), kTag); }));
    host.Close();
    EXPECT_TRUE(again.Close());
    EXPECT_THAT(trace.Errors(), IsEmpty());
}
