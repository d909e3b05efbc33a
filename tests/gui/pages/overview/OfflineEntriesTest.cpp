// Offline no page applies anything, so an entry looks editable only where its value still goes somewhere: into a
// file, or into what the page draws. Online the same entries take input as before.
#include "gui/pages/configuration/CConfig_Cust_CharIds.h"
#include "platform/widgets/Inspection.h"
#include "tests/support/pages/CPageDriver.h"
#include "tests/support/pages/PageLook.h"

#include <set>

namespace {

using namespace testing;

enum class Kind { None, Edit, List, Arrows };

Kind KindOf(HWND item)
{
    const std::wstring type = win::CWindow(item).ClassName();
    if (::lstrcmpiW(type.c_str(), WC_EDITW) == 0)
        return Kind::Edit;
    if (::lstrcmpiW(type.c_str(), WC_COMBOBOXW) == 0)
        return Kind::List;
    return widgets::Inspect<widgets::SpinState>(item) ? Kind::Arrows : Kind::None;
}

/// An edit that can be typed into, a list that drops down, arrows that step.
bool TakesInput(HWND item)
{
    const win::CWindow window(item);
    if (!window.IsEnabled())
        return false;
    const Kind kind = KindOf(item);
    return kind == Kind::Edit ? (window.Style() & ES_READONLY) == 0 : kind != Kind::None;
}

/// The visible entries of the page that take input.
std::set<int> EditableEntries(HWND page)
{
    std::set<int> entries;
    for (HWND child = ::GetWindow(page, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::IsWindowVisible(child) && TakesInput(child))
            entries.insert(::GetDlgCtrlID(child));
    }
    return entries;
}

struct Entries {
    ViewId view;
    std::vector<int> ids;
};

/// Whose values only a device takes: limits, settings, information, the initials of a calibration, the settling time of
/// a test that cannot run and whose file cannot be saved offline.
const Entries kDeviceEntries[] = {
    {ViewId::ValveCycles, {103, 104, 106, 107, 113, 114, 116, 117}}, // deadbands and full warnings, with arrows
    {ViewId::PilotRelay, {102, 103, 104, 105, 114, 115, 124, 125}},  // response, cycles and travel limits
    {ViewId::PositionDeviation, {103, 104, 105, 106}},               // band and time frame
    {ViewId::TravelAlerts, {102, 103, 105, 106}},                    // low and high set points
    {ViewId::FrictionTolerance, {110, 111, 112, 113, 114, 115, 116, 117}},
    {ViewId::Cutoff, {100, 101, 102, 103}},
    {ViewId::SoftLimits, {100, 101, 102, 103}},
    {ViewId::Gains, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115}},
    {ViewId::PressureControl, {101, 102}},
    {ViewId::Units, {100, 101, 102, 103}},
    {ViewId::ActuatorInformation, {100, 101, 104, 105, 106}},
    {ViewId::BodyInformation, {100, 101, 110, 111, 112, 113, 114, 115, 116, 117, 118}},
    {ViewId::TrimInformation, {120, 121, 122, 123, 124, 125, 127, 128, 130, 131}},
    {ViewId::HartInformation, {101, 102, 103, 104, 105}},
    {ViewId::HdrlTest, {1813, 403}},
    {ViewId::StrokeCalibration, {102}},
    {ViewId::AnalogInCalibration, {102}},
    {ViewId::AnalogOutCalibration, {102}},
    {ViewId::AnalogOut2Calibration, {102}},
};

/// The custom curve is shaped and kept in files without a device, and a fixed curve is chosen to be drawn.
std::vector<int> CustomCurveEntries()
{
    std::vector<int> ids{IDC_FACTOR};
    for (int point = 1; point < 20; ++point)
        ids.insert(ids.end(), {IDC_OUTPUT(point), IDC_OUTPUT_SPIN(point)});
    return ids;
}
constexpr int kCurveList = 102;

const Entries kKeptOffline[] = {
    {ViewId::CustomCharacterization, CustomCurveEntries()},
    {ViewId::Characterization, {kCurveList}},
};

const std::vector<int>& KeptOffline(ViewId view)
{
    static const std::vector<int> none;
    const auto kept = std::ranges::find(kKeptOffline, view, &Entries::view);
    return kept == std::end(kKeptOffline) ? none : kept->ids;
}

constexpr COLORREF kWhite = RGB(255, 255, 255);

COLORREF Inside(const win::CWindow& edit)
{
    return test::PixelOf(edit.Handle(), {3, 3});
}

class OnlineEntries : public Test, public test::CPageDriver {
protected:
    OnlineEntries() { Device().Set(Param::DipSwSaved, 0); } // high friction, so that pressure control is set
};

TEST_F(OnlineEntries, TakeInputOnceTheDeviceHasBeenRead)
{
    for (const auto& [view, ids] : kDeviceEntries) {
        Show(view);
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(view));
        for (const int id : ids) {
            EXPECT_TRUE(Item(id).IsShown() && TakesInput(Item(id).Handle())) << id;
            if (KindOf(Item(id).Handle()) == Kind::Edit) {
                EXPECT_EQ(Inside(Item(id)), kWhite) << id;
            }
        }
    }
}

class OfflineEntries : public Test, public test::CPageDriver {
protected:
    OfflineEntries() : CPageDriver({.online = false}) {}
};

TEST_F(OfflineEntries, AreReadOnlyWhereNoFileKeepsThem)
{
    for (const auto& [view, ids] : kDeviceEntries) {
        Show(view);
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(view));
        for (const int id : ids) {
            EXPECT_FALSE(TakesInput(Item(id).Handle())) << id;
            if (KindOf(Item(id).Handle()) == Kind::Edit) {
                EXPECT_NE(Inside(Item(id)), kWhite) << id; // drawn as the page's read-outs are
            }
        }
    }
}

TEST_F(OfflineEntries, OnEveryPageOnlyWhatAFileOrThePictureTakesIsEditable)
{
    for (const ViewId view : kDeviceViews) {
        Show(view);
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(CurrentView()));
        const std::vector<int>& kept = KeptOffline(CurrentView());
        EXPECT_THAT(EditableEntries(Page().Handle()), ElementsAreArray(std::set<int>(kept.begin(), kept.end())));
    }
}

/// What a page would show offline as if it had been read or could be applied, and must not.
enum class Look { Disabled, Unticked, Empty };

struct Shown {
    ViewId view;
    int id;
    Look look;
    const char* what;
};

const Shown kNotReadNorApplied[] = {
    {ViewId::HartInformation, 107, Look::Disabled, "Use Today: fills a date that cannot be applied"},
    {ViewId::EventHistory, 100, Look::Disabled, "calibration history: chooses what cannot be retrieved"},
    {ViewId::EventHistory, 101, Look::Disabled, "alarm and warning history"},
    {ViewId::EventHistory, 102, Look::Disabled, "calibration and alarm events"},
    {ViewId::Characterization, 104, Look::Disabled, "whether the DIP switch differs: nobody read either"},
    {ViewId::RampTest, 156, Look::Unticked, "bi-directional: no test can start, and no file told it"},
    {ViewId::HdrlTest, 1813, Look::Empty, "settling time: no test can start, and no file told it"},
    {ViewId::StrokeCalibration, 102, Look::Empty, "initials of a calibration that cannot run"},
    {ViewId::PositionerHealth, 154, Look::Empty, "temperature unit: the positioner's own, not read"},
};

TEST_F(OfflineEntries, NothingLooksReadOrAppliableThatIsNeither)
{
    for (const auto& [view, id, look, what] : kNotReadNorApplied) {
        Show(view);
        SCOPED_TRACE(testing::Message() << "view " << static_cast<int>(view) << ", " << what);
        const win::CWindow item = Item(id);
        switch (look) {
        case Look::Disabled: EXPECT_FALSE(item.IsEnabled()); break;
        case Look::Unticked: EXPECT_FALSE(item.IsChecked()); break;
        case Look::Empty: EXPECT_EQ(item.Text(), L""); break;
        }
    }
}

} // namespace
