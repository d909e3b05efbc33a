// The control as a technician meets it: its trees, its header and status bar, its keyboard, and how it closes.

#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/framework/Resource.h"
#include "gui/pages/configuration/CSetPointPairIds.h"
#include "gui/pages/transfer/CConfigUpDownIds.h"
#include "platform/window/CClientDC.h"
#include "platform/window/CMemoryDC.h"
#include "platform/window/Geometry.h"
#include "testbed/frame/FrameDocuments.h"
#include "tests/support/pages/CPageDriver.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <functional>
#include <map>
#include <ostream>
#include <span>
#include <sstream>

namespace {

using namespace testing;
using enum ViewId;
using test::FindDescendant;

/// One line of the tree: its depth below the root and the key of its text; the root shows the device's name.
struct Entry {
    int depth;
    const wchar_t* key;
};

constexpr wchar_t kRootName[] = L"Tarno610";

constexpr Entry kOfflineTree[] = {
    {0, kRootName},
    {1, L"IDC_BUTTON_DIAGNOSTIC"},
    {2, L"IDD_DIAGNOSTIC_DATALOGGER"},
    {2, L"IDD_DIAGNOSTIC_RAMP_TEST"},
    {3, L"IDC_BTN_COMPARE"},
    {2, L"IDD_DIAGNOSTIC_STEP_TEST"},
    {3, L"IDC_BTN_COMPARE"},
    {2, L"IDD_DIAGNOSTIC_HDRL"},
    {3, L"IDC_BTN_COMPARE"},
    {2, L"PARTTEST"},
    {3, L"IDC_BTN_COMPARE"},
    {1, L"IDC_BUTTON_CONFIGURATOR"},
    {2, L"IDC_BUTTON_CFGMGT"},
    {2, L"CONTROLMENU"},
    {3, L"IDC_BUTTON_CUS_CHAR"},
};

constexpr Entry kObserverTree[] = {{0, kRootName}, {1, L"IDC_BUTTON_DASHBOARD"}};

constexpr Entry kOnlineTree[] = {
    {0, kRootName},
    {1, L"IDC_BUTTON_DASHBOARD"},
    {1, L"IDC_BUTTON_ALARMS"},
    {2, L"IDC_BUTTON_ALMANNUCIATE"},
    {2, L"IDD_ALARM_MGMT_ANNUNCIATE"},
    {2, L"IDC_BUTTON_EVENTS"},
    {1, L"IDC_BTN_HEALTH"},
    {2, L"IDD_HEALTH_VALVE"},
    {3, L"VALCYCANDTRAVMENU"},
    {2, L"IDD_HEALTH_POSITIONER"},
    {3, L"IDC_BTN_TEMP"},
    {3, L"PILOTMENU"},
    {3, L"EDT_ALM_ELE4"},
    {2, L"IDD_HEALTH_ACTUATOR"},
    {2, L"CTRLHEALTH"},
    {3, L"IDC_BTN_DEVIATION"},
    {3, L"POSNALERT"},
    {1, L"MAINONLINEDIAGMENU"},
    {2, L"IDD_DIAGNOSTIC_DATALOGGER"},
    {1, L"MAINOFFLINEDIAGMENU"},
    {2, L"IDD_DIAGNOSTIC_RAMP_TEST"},
    {3, L"IDC_BTN_COMPARE"},
    {2, L"IDD_DIAGNOSTIC_STEP_TEST"},
    {3, L"IDC_BTN_COMPARE"},
    {2, L"IDD_DIAGNOSTIC_HDRL"},
    {3, L"IDC_BTN_COMPARE"},
    {2, L"PARTTEST"},
    {3, L"IDC_BTN_COMPARE"},
    {1, L"IDC_BUTTON_CALIBRATOR"},
    {2, L"EDT_ALM_CAL1"},
    {2, L"EDT_ALM_CAL2"},
    {2, L"CALERRORS"},
    {1, L"IDC_BUTTON_CONFIGURATOR"},
    {2, L"IDC_BUTTON_CFGMGT"},
    {2, L"IDC_STATICLOCALGRP"},
    {2, L"CONTROLMENU"},
    {3, L"IDC_BUTTON_CUTOFF"},
    {3, L"IDC_BUTTON_SOFTLIMITS"},
    {3, L"POSGAINMENU"},
    {3, L"IDC_STATICSTABLITYLBL"},
    {3, L"IDC_BUTTON_CUS_CHAR"},
    {4, L"IDD_CONFIG_CUST_CHAR"},
    {2, L"IDC_BUTTON_INFO"},
    {3, L"IDC_STATICACTUATOR"},
    {3, L"IDC_BUTTON_INFO_BODY"},
    {3, L"IDC_BUTTON_INFO_TRIM"},
    {3, L"IDC_BUTTON_INFO_HART"},
    {2, L"IDD_CONFIG_CUST_UNITS"},
};

constexpr int kStatusBarId = 59393;
constexpr int kConnectionPane = 0;
constexpr int kLockPane = 2;
constexpr int kMessagePane = 8;

class DiagnosticView : public Test, public test::CPageDriver {
protected:
    explicit DiagnosticView(const test::DriverOptions& options = {}) : CPageDriver(options) {}

    /// The view of the entry that the tree has selected; None when it has none.
    ViewId SelectedView()
    {
        const HWND tree = Tree();
        TVITEMW record{.mask = TVIF_PARAM, .hItem = TreeView_GetSelection(tree)};
        return record.hItem && TreeView_GetItem(tree, &record) ? static_cast<ViewId>(record.lParam) : None;
    }

    /// The longest tree, with every branch open, so that the last pages' entries lie below the window.
    void OpenEveryBranch()
    {
        Frame().SetItem(ItemName::kAddTech);
        AwaitDtm();
        const HWND tree = Tree();
        const std::function<void(HTREEITEM)> expand = [&](HTREEITEM item) {
            for (; item; item = TreeView_GetNextSibling(tree, item)) {
                TreeView_Expand(tree, item, TVE_EXPAND);
                expand(TreeView_GetChild(tree, item));
            }
        };
        expand(TreeView_GetRoot(tree));
    }

    std::vector<std::pair<int, std::wstring>> TreeLines()
    {
        std::vector<std::pair<int, std::wstring>> lines;
        const HWND tree = Tree();
        const std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
            for (; item; item = TreeView_GetNextSibling(tree, item)) {
                wchar_t text[256] = {};
                TVITEMW record{.mask = TVIF_TEXT, .hItem = item, .pszText = text, .cchTextMax = std::size(text)};
                TreeView_GetItem(tree, &record);
                lines.emplace_back(depth, text);
                walk(TreeView_GetChild(tree, item), depth + 1);
            }
        };
        walk(TreeView_GetRoot(tree), 0);
        return lines;
    }

    std::vector<std::pair<int, std::wstring>> Expected(std::span<const Entry> entries)
    {
        std::vector<std::pair<int, std::wstring>> lines;
        for (const Entry& entry : entries)
            lines.emplace_back(entry.depth, entry.key == kRootName ? kRootName : TextOf(entry.key));
        return lines;
    }

    std::wstring StatusPane(int pane)
    {
        const HWND bar = FindDescendant(Host().Control().Handle(), nullptr, kStatusBarId);
        wchar_t text[256] = {};
        ::SendMessageW(bar, SB_GETTEXTW, pane, reinterpret_cast<LPARAM>(text));
        return text;
    }

    std::wstring DtmName() { return testbed::XmlValue(Frame().AskText(&IDTMBaseServices::GetDTMInfo), L"//@name"); }
};

class OfflineDiagnosticView : public DiagnosticView {
protected:
    OfflineDiagnosticView() : DiagnosticView({.online = false}) {}
};

class ObserverDiagnosticView : public DiagnosticView {
protected:
    ObserverDiagnosticView() : DiagnosticView({.userLevel = testbed::UserLevel::Observer}) {}
};

TEST_F(OfflineDiagnosticView, ShowsTheDataSetsTreeAndHeader)
{
    EXPECT_EQ(TreeLines(), Expected(kOfflineTree));
    EXPECT_EQ(CurrentView(), Root);
    EXPECT_EQ(HeaderLine(IDC_FIRST_LINE), DtmName());
    EXPECT_EQ(StatusPane(kConnectionPane), L"Disconnected");
    EXPECT_EQ(StatusPane(kLockPane), L"Data set locked") << "the control holds the data set for itself";
}

TEST_F(DiagnosticView, ShowsTheDevicesTreeAndHeaderOnEveryConnection)
{
    for (int connection = 0; connection < 2; ++connection) {
        EXPECT_EQ(TreeLines(), Expected(kOnlineTree)) << "connection " << connection;
        EXPECT_EQ(CurrentView(), Dashboard);
        EXPECT_THAT(HeaderLine(IDC_FIRST_LINE),
                    StartsWith(DtmName() + L"           " + TextOf(L"DEVTAGID") + L" FV-101"));
        EXPECT_EQ(StatusPane(kConnectionPane), L"Connected");
        EXPECT_EQ(StatusPane(kLockPane), L"Device locked");

        ASSERT_TRUE(Frame().Disconnect());
        AwaitDtm();
        EXPECT_EQ(TreeLines(), Expected(kOfflineTree));
        EXPECT_EQ(CurrentView(), Root);
        EXPECT_EQ(HeaderLine(IDC_FIRST_LINE), DtmName());
        EXPECT_EQ(HeaderLine(IDC_SECOND_LINE), L"");
        EXPECT_EQ(HeaderLine(IDC_THIRD_LINE), L"");
        EXPECT_EQ(StatusPane(kConnectionPane), L"Disconnected");
        EXPECT_EQ(StatusPane(kLockPane), L"Data set locked");
        Connect();
    }
}

// Each field joins the header when the device has answered it; until then the model holds only what it was created
// with, which is not the device's.
TEST_F(DiagnosticView, DescribesActuatorAndBodyWithWhatTheDeviceHasAnswered)
{
    EXPECT_EQ(HeaderLine(IDC_SECOND_LINE), L"");
    EXPECT_EQ(HeaderLine(IDC_THIRD_LINE), L"");

    // The actuator page reads the five values of its line and the flow direction, but neither model nor body size.
    Show(ActuatorInformation);
    const std::wstring actuator = HeaderLine(IDC_SECOND_LINE);
    EXPECT_THAT(actuator, StartsWith(TextOf(L"HEADACTINFO") + L" --> " + TextOf(L"IDC_STATICSIZE") + L" "));
    for (const wchar_t* caption : {L"IDC_STATICMAN", L"IDC_STATICTRTYPE", L"IDC_STATICSPRTYPE", L"IDC_STATICFAILPOS"})
        EXPECT_THAT(actuator, HasSubstr(L", " + TextOf(caption) + L" ")) << caption;
    const std::wstring flowOnly = HeaderLine(IDC_THIRD_LINE);
    EXPECT_THAT(flowOnly, StartsWith(TextOf(L"HEADBODINFO") + L" --> " + TextOf(L"IDC_STATICBODFLOWDIR") + L" "));
    EXPECT_THAT(flowOnly, Not(HasSubstr(TextOf(L"IDC_STATICMODEL"))));
    EXPECT_THAT(flowOnly, Not(HasSubstr(TextOf(L"IDC_STATICBODSIZE"))));

    Show(BodyInformation);
    const std::wstring body = HeaderLine(IDC_THIRD_LINE);
    EXPECT_THAT(body, StartsWith(TextOf(L"HEADBODINFO") + L" --> " + TextOf(L"IDC_STATICMODEL") + L" "));
    EXPECT_THAT(body, HasSubstr(L", " + TextOf(L"IDC_STATICBODSIZE") + L" "));
    EXPECT_THAT(body, HasSubstr(L",  " + TextOf(L"IDC_STATICBODFLOWDIR") + L" "));
    EXPECT_EQ(HeaderLine(IDC_SECOND_LINE), actuator);
    SavePicture(L"HeaderOfActuatorAndBody");

    // A new connection starts with nothing answered.
    ASSERT_TRUE(Frame().Disconnect());
    AwaitDtm();
    Connect();
    EXPECT_EQ(HeaderLine(IDC_THIRD_LINE), L"");
}

/// A value of a field of the two lines that the positioner holds, unlike the one that the model was created with.
struct MountedValue {
    ParameterId id;
    std::uint8_t value;
    const wchar_t* captionKey;
};

constexpr MountedValue kMountedActuator[] = {
    {Param::ACT_Size, 3, L"ACT_Size_3_EnumDescr"},
    {Param::ACT_Manufact_Id, 3, L"ACT_Manufact_Id_3_EnumDescr"},
    {Param::ACT_Type_LR, 2, L"ACT_Type_LR_2_EnumDescr"},
    {Param::ACT_Spring_Type, 2, L"ACT_Spring_Type_2_EnumDescr"},
    {Param::ValveFailDirection, 3, L"DC_Fail_Position_3_EnumDescr"},
};
constexpr MountedValue kMountedBody[] = {
    {Param::VALVE_Model, 3, L"VALVE_Model_3_EnumDescr"},
    {Param::VALVE_Body_Size, 3, L"VALVE_Body_Size_3_EnumDescr"},
    {Param::ValveFlowDirection, 8, L"VALVE_Flow_Dir_1_EnumDescr"},
};

class MountedDiagnosticView : public DiagnosticView {
protected:
    MountedDiagnosticView()
    {
        for (const auto values :
             {std::span<const MountedValue>(kMountedActuator), std::span<const MountedValue>(kMountedBody)})
            for (const MountedValue& mounted : values)
                Device().Set(mounted.id, mounted.value);
    }

    /// The field's caption and the caption of the positioner's value.
    std::wstring FieldText(const wchar_t* labelKey, const MountedValue& mounted) const
    {
        return TextOf(labelKey) + L" " + TextOf(mounted.captionKey);
    }
    std::wstring ActuatorLine() const
    {
        return TextOf(L"HEADACTINFO") + L" --> " + FieldText(L"IDC_STATICSIZE", kMountedActuator[0]) + L", " +
               FieldText(L"IDC_STATICMAN", kMountedActuator[1]) + L", " +
               FieldText(L"IDC_STATICTRTYPE", kMountedActuator[2]) + L", " +
               FieldText(L"IDC_STATICSPRTYPE", kMountedActuator[3]) + L", " +
               FieldText(L"IDC_STATICFAILPOS", kMountedActuator[4]);
    }
    std::wstring BodyLine() const
    {
        return TextOf(L"HEADBODINFO") + L" --> " + FieldText(L"IDC_STATICMODEL", kMountedBody[0]) + L", " +
               FieldText(L"IDC_STATICBODSIZE", kMountedBody[1]) + L",  " +
               FieldText(L"IDC_STATICBODFLOWDIR", kMountedBody[2]);
    }
};

// The upload reads the tag and every value of the two lines, into the data set: the header shows them from there, and
// a page that reads them to the live values later shows the same.
TEST_F(MountedDiagnosticView, AfterAnUploadShowsWhatTheUploadRead)
{
    Device().SetText(Param::tag, L"UPLOADED");
    ASSERT_TRUE(Frame().Upload());
    AwaitDtm();
    EXPECT_EQ(HeaderLine(IDC_FIRST_LINE), DtmName() + L"           " + TextOf(L"DEVTAGID") + L" UPLOADED");
    EXPECT_EQ(HeaderLine(IDC_SECOND_LINE), ActuatorLine());
    EXPECT_EQ(HeaderLine(IDC_THIRD_LINE), BodyLine());
    SavePicture(L"HeaderAfterAnUpload");

    Show(ActuatorInformation);
    Show(BodyInformation);
    EXPECT_EQ(HeaderLine(IDC_SECOND_LINE), ActuatorLine());
    EXPECT_EQ(HeaderLine(IDC_THIRD_LINE), BodyLine());
}

// What a failed upload read is what the positioner answered all the same, although it puts the data set back: the
// header shows that answer, not the older one of a page's read.
TEST_F(MountedDiagnosticView, AfterAFailedUploadShowsWhatTheUploadRead)
{
    constexpr unsigned kLastUploadCommand = 244; // reads the last value of the upload
    constexpr MountedValue kResized{Param::ACT_Size, 2, L"ACT_Size_2_EnumDescr"};
    Show(ActuatorInformation); // the five values of the actuator's line, and the flow direction
    Leave();
    ASSERT_EQ(HeaderLine(IDC_SECOND_LINE), ActuatorLine());
    Device().Set(kResized.id, kResized.value);
    Device().Inject({testbed::FaultKind::CommunicationError, 0, kLastUploadCommand, 0, testbed::Fault::kAlways});
    EXPECT_FALSE(Frame().Upload());
    AwaitDtm();
    Device().ClearFaults();

    std::wstring actuator = ActuatorLine();
    const std::wstring size = FieldText(L"IDC_STATICSIZE", kMountedActuator[0]);
    actuator.replace(actuator.find(size), size.size(), FieldText(L"IDC_STATICSIZE", kResized));
    EXPECT_EQ(HeaderLine(IDC_SECOND_LINE), actuator);
    EXPECT_EQ(HeaderLine(IDC_THIRD_LINE), BodyLine());
}

// A window that a frame opens after its upload, with an edit of the data set waiting, and a second one beside it: each
// shows in its header what the upload read from the positioner, not the edit, and still so once a page reached through
// the tree has read again.
TEST_F(MountedDiagnosticView, WindowsOpenedAfterAnUploadShowWhatItRead)
{
    ReopenWindow([&] {
        ASSERT_TRUE(Frame().Upload());
        AwaitDtm();
        EXPECT_EQ(Frame().AskText(&IDTMParameterAccess::SetEngineeringValue, static_cast<long>(Memory::Configuration),
                                  static_cast<long>(Param::ACT_Size), std::wstring(L"2")),
                  L"");
    });
    const auto expectTheUploadsAnswers = [&](const char* where) {
        EXPECT_EQ(HeaderLine(IDC_SECOND_LINE), ActuatorLine()) << where;
        EXPECT_EQ(HeaderLine(IDC_THIRD_LINE), BodyLine()) << where;
    };
    expectTheUploadsAnswers("the window opened after the upload");
    OpenSecondWindow();
    SwitchWindow();
    expectTheUploadsAnswers("the window beside it");
    ShowThroughTree(BodyInformation);
    expectTheUploadsAnswers("after the body's page has read");
    EXPECT_EQ(Device().Get(Param::ACT_Size), kMountedActuator[0].value);
}

/// A change of the actuator's size in the model that does not reach the positioner.
enum class ModelChange { DataSetEdit, CommittedDataSetEdit, LivePut };

void PrintTo(ModelChange change, std::ostream* out)
{
    constexpr const char* kNames[] = {"DataSetEdit", "CommittedDataSetEdit", "LivePut"};
    *out << kNames[static_cast<int>(change)];
}

class MountedViewAfterAChange : public MountedDiagnosticView, public WithParamInterface<ModelChange> {};

// The header shows the positioner's answer whatever the model holds since: an edit of the data set, waiting or
// committed, or a value that a window has put into the live values and not written. A later answer of another field
// words the lines anew, and still from the answers.
TEST_P(MountedViewAfterAChange, TheHeaderKeepsShowingWhatThePositionerAnswered)
{
    ASSERT_TRUE(Frame().Upload());
    AwaitDtm();
    if (GetParam() == ModelChange::LivePut) {
        Show(ActuatorInformation); // the latest answers of the actuator's line go to the live values
        Leave();
    }
    ASSERT_EQ(HeaderLine(IDC_SECOND_LINE), ActuatorLine());

    const auto set = [&](MemoryId memory) {
        EXPECT_EQ(Frame().AskText(&IDTMParameterAccess::SetEngineeringValue, static_cast<long>(memory),
                                  static_cast<long>(Param::ACT_Size), std::wstring(L"2")),
                  L"");
    };
    switch (GetParam()) {
    case ModelChange::DataSetEdit: set(Memory::Configuration); break;
    case ModelChange::CommittedDataSetEdit:
        set(Memory::Configuration);
        EXPECT_TRUE(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Configuration),
                                static_cast<long>(RequestType::CommitEditSession), std::wstring()));
        break;
    case ModelChange::LivePut: set(Memory::Diagnosis); break;
    }
    AwaitDtm();
    Show(BodyInformation); // reads the body's size, and not the actuator's

    EXPECT_EQ(HeaderLine(IDC_SECOND_LINE), ActuatorLine());
    EXPECT_EQ(HeaderLine(IDC_THIRD_LINE), BodyLine());
    EXPECT_EQ(Device().Get(Param::ACT_Size), kMountedActuator[0].value);
}

INSTANTIATE_TEST_SUITE_P(Changes, MountedViewAfterAChange,
                         Values(ModelChange::DataSetEdit, ModelChange::CommittedDataSetEdit, ModelChange::LivePut),
                         [](const TestParamInfo<ModelChange>& info) { return PrintToString(info.param); });

TEST_F(ObserverDiagnosticView, OffersOnlyTheRootAndTheDashboard)
{
    EXPECT_EQ(TreeLines(), Expected(kObserverTree));
    Frame().SetItem(ItemName::kAddTech);
    AwaitDtm();
    EXPECT_EQ(TreeLines(), Expected(kObserverTree)) << "no page that writes to the device";
}

TEST_F(DiagnosticView, TogglesTheTechnicianEntriesBehindTheirSiblingsAndAddsEachCardEntryOnce)
{
    using Lines = std::vector<std::pair<int, std::wstring>>;
    const Lines online = Expected(kOnlineTree);
    const auto with = [&](std::initializer_list<std::pair<const wchar_t*, Entry>> behind) {
        Lines lines = online;
        for (const auto& [sibling, entry] : behind) {
            const auto at = std::ranges::find(lines, std::pair{2, TextOf(sibling)});
            lines.emplace(at + 1, entry.depth, TextOf(entry.key));
        }
        return lines;
    };
    const Lines technician = with({{L"IDD_DIAGNOSTIC_DATALOGGER", {2, L"IDD_TECHSENSORS"}},
                                   {L"IDC_BUTTON_EVENTS", {2, L"IDD_TECHANNUNCIATOR"}},
                                   {L"IDD_CONFIG_CUST_UNITS", {2, L"IDD_CONFIG_CUST_EDIT_VAR"}}});
    const auto after = [&](const wchar_t* key) {
        Frame().SetItem(key);
        AwaitDtm();
        return TreeLines();
    };

    EXPECT_EQ(after(ItemName::kAddTech), technician);
    EXPECT_EQ(after(ItemName::kAddTech), online) << "the second request takes them away again";

    // The cards' parent entries are in no tree, so their pages go to the top level, once each.
    Lines cards = online;
    cards.emplace_back(0, TextOf(L"AO_IDD_CALIBRATION_ANALOG_OUT"));
    EXPECT_EQ(after(ItemName::kAddAo), cards);
    EXPECT_EQ(after(ItemName::kAddAo), cards);
    cards.emplace_back(0, TextOf(L"IDC_RADIO_DO"));
    EXPECT_EQ(after(ItemName::kAddDo2), cards);
    cards.erase(cards.end() - 2);
    EXPECT_EQ(after(ItemName::kRemoveAo), cards);
    EXPECT_EQ(after(ItemName::kRemoveDo), cards) << "the other card's output stays";
    EXPECT_EQ(after(ItemName::kRemoveDo2), online);
}

// However long the tree grows, its pane shows each entry whole beside the scroll bar: online with the entries that the
// technician and the cards add, and offline. Where every entry fits, the pane keeps the width that it starts with; it
// does not narrow again when a shorter tree follows, so that the page beside it does not jump.
TEST_F(DiagnosticView, TheTreesPaneShowsEveryEntryWholeBesideItsScrollBar)
{
    constexpr LONG kStartWidth = 200;
    constexpr int kSmallFrameHeight = 420; // too short for either tree with its branches open
    LONG largestNeeded = kStartWidth;
    const HWND frame = ::GetAncestor(Tree(), GA_ROOT);
    RECT bounds{};
    ::GetWindowRect(frame, &bounds);
    ::SetWindowPos(frame, nullptr, 0, 0, win::Width(bounds), kSmallFrameHeight,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const auto expectEveryEntryWhole = [&](const char* which) {
        SCOPED_TRACE(which);
        const HWND tree = Tree();
        LONG widest = 0;
        std::wstring widestText;
        HTREEITEM widestItem = nullptr;
        const std::function<void(HTREEITEM)> measure = [&](HTREEITEM item) {
            for (; item; item = TreeView_GetNextSibling(tree, item)) {
                TreeView_Expand(tree, item, TVE_EXPAND);
                RECT text{};
                ASSERT_TRUE(TreeView_GetItemRect(tree, item, &text, TRUE));
                wchar_t label[256] = {};
                TVITEMW record{TVIF_TEXT, item};
                record.pszText = label;
                record.cchTextMax = std::size(label);
                TreeView_GetItem(tree, &record);
                if (const LONG right = text.right + ::GetScrollPos(tree, SB_HORZ); right > widest) {
                    widest = right;
                    widestText = label;
                    widestItem = item;
                }
                measure(TreeView_GetChild(tree, item));
            }
        };
        measure(TreeView_GetRoot(tree));
        ASSERT_TRUE(::GetWindowLongW(tree, GWL_STYLE) & WS_VSCROLL) << "a tree too short to scroll";
        const LONG needed = widest + ::GetSystemMetrics(SM_CXVSCROLL);
        const LONG pane = win::Width(win::CWindow(tree).Bounds());
        EXPECT_GE(pane, needed) << testing::PrintToString(widestText) << " is cut";
        largestNeeded = std::max(largestNeeded, needed);
        EXPECT_LE(pane, largestNeeded) << "wider than the entries need";
        TreeView_EnsureVisible(tree, widestItem);
        SavePicture(L"TreeBesideItsScrollBar-" + std::wstring(which, which + std::strlen(which)));
    };
    for (const wchar_t* item : {ItemName::kAddTech, ItemName::kAddAo, ItemName::kAddAo2})
        Frame().SetItem(item);
    AwaitDtm();
    expectEveryEntryWhole("online");
    ASSERT_TRUE(Frame().Disconnect());
    AwaitDtm();
    expectEveryEntryWhole("offline");
}

// A page reached by a button or a link, not through the tree, is shown in the tree too, where the user can see it.
TEST_F(DiagnosticView, SelectsThePageShownInTheTreeAndBringsItIntoSight)
{
    const HWND tree = Tree();
    RECT client{};
    ::GetClientRect(tree, &client);
    const auto inSight = [&](HTREEITEM item) {
        RECT rect{};
        *reinterpret_cast<HTREEITEM*>(&rect) = item;
        return ::SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)) && rect.top >= client.top &&
               rect.bottom <= client.bottom;
    };
    const auto find = [&](const std::wstring& label) {
        const std::function<HTREEITEM(HTREEITEM)> search = [&](HTREEITEM item) -> HTREEITEM {
            for (; item; item = TreeView_GetNextSibling(tree, item)) {
                wchar_t text[256] = {};
                TVITEMW record{.mask = TVIF_TEXT, .hItem = item, .pszText = text, .cchTextMax = std::size(text)};
                TreeView_GetItem(tree, &record);
                if (label == text)
                    return item;
                if (const HTREEITEM below = search(TreeView_GetChild(tree, item)))
                    return below;
            }
            return nullptr;
        };
        return search(TreeView_GetRoot(tree));
    };
    OpenEveryBranch();

    const std::pair<ViewId, std::wstring> pages[] = {{CustomCharacterization, TextOf(L"IDD_CONFIG_CUST_CHAR")},
                                                     {EditVariable, TextOf(L"IDD_CONFIG_CUST_EDIT_VAR")},
                                                     {Root, kRootName}};
    bool scrolled = false;
    for (const auto& [view, label] : pages) {
        const HTREEITEM item = find(label);
        ASSERT_NE(item, nullptr) << static_cast<int>(view);
        scrolled = scrolled || !inSight(item);
        Show(view);
        EXPECT_EQ(TreeView_GetSelection(tree), item) << static_cast<int>(view);
        EXPECT_TRUE(inSight(item)) << static_cast<int>(view);
        EXPECT_TRUE(::GetWindowLongW(tree, GWL_STYLE) & WS_VISIBLE) << "the tree is drawn again";
    }
    EXPECT_TRUE(scrolled) << "no page's entry was out of sight before it was shown";
}

/// The pixels of the window's client area as they stand on the screen, row after row.
std::vector<COLORREF> OnScreen(HWND window)
{
    const RECT client = win::CWindow(window).ClientRect();
    const win::CClientDC screen(window);
    const win::Bitmap picture(::CreateCompatibleBitmap(screen, client.right, client.bottom));
    ::BitBlt(win::CMemoryDC(picture.get()), 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB};
    std::vector<COLORREF> pixels(static_cast<std::size_t>(client.right) * static_cast<std::size_t>(client.bottom));
    ::GetDIBits(screen, picture.get(), 0, client.bottom, pixels.data(), &info, DIB_RGB_COLORS);
    return pixels;
}

/// Paints over all that stood where the window is, its frame included, and has it painted again as when it is
/// uncovered: its frame waits for the paint of its client area, which draws it as it begins.
void Uncover(HWND window)
{
    RECT whole{};
    ::GetWindowRect(window, &whole);
    ::OffsetRect(&whole, -whole.left, -whole.top);
    const HDC dc = ::GetWindowDC(window);
    ::FillRect(dc, &whole, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    ::ReleaseDC(window, dc);
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
    ::SendMessageW(window, WM_PAINT, 0, 0);
}

// As pages come and go, the page, the tree that scrolls to its entry and the status bar that names it are painted
// where they changed: once what waits to be painted has been, the screen shows what painting it all afresh shows.
TEST_F(DiagnosticView, LeavesNothingOfThePreviousPageOnTheScreen)
{
    OpenEveryBranch();
    const HWND window = Host().Handle();
    for (const ViewId view :
         {ZeroSupplyCalibration, Cutoff, EditVariable, Root, ActuatorHealth, CustomCharacterization, Dashboard}) {
        Show(view);
        ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const std::vector<COLORREF> shown = OnScreen(window);
        ::RedrawWindow(window, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        const std::vector<COLORREF> afresh = OnScreen(window);
        ASSERT_EQ(shown.size(), afresh.size());
        const auto stale = std::ranges::mismatch(shown, afresh);
        EXPECT_TRUE(stale.in1 == shown.end())
            << "view " << static_cast<int>(view) << ": pixel " << (stale.in1 - shown.begin()) << " of a row of "
            << win::CWindow(window).ClientRect().right;
    }
}

// The tree paints its entries without drawing its scroll bars again; the vertical one still comes as the open entries
// outgrow the window and goes as they fit in it again, and the screen shows the tree as painting it all afresh does.
TEST_F(DiagnosticView, TheTreesScrollBarComesAndGoesWithItsOpenEntries)
{
    Frame().SetItem(ItemName::kAddTech);
    AwaitDtm();
    const HWND tree = Tree();
    const auto openRows = [&] {
        int rows = 0;
        for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextVisible(tree, item))
            ++rows;
        return rows;
    };
    const std::function<void(HTREEITEM, UINT)> expand = [&](HTREEITEM item, UINT action) {
        for (; item; item = TreeView_GetNextSibling(tree, item)) {
            expand(TreeView_GetChild(tree, item), action);
            TreeView_Expand(tree, item, action);
        }
    };
    bool scrolled = false;
    for (const UINT action : {TVE_EXPAND, TVE_COLLAPSE, TVE_EXPAND, TVE_COLLAPSE}) {
        expand(TreeView_GetRoot(tree), action);
        Show(action == TVE_EXPAND ? CustomCharacterization : Root); // a paint of the entries whose selection moves
        ::RedrawWindow(tree, nullptr, nullptr, RDW_UPDATENOW);
        const bool outgrown = openRows() > static_cast<int>(TreeView_GetVisibleCount(tree));
        scrolled = scrolled || outgrown;
        EXPECT_EQ((::GetWindowLongW(tree, GWL_STYLE) & WS_VSCROLL) != 0, outgrown) << openRows() << " rows open";
        const std::vector<COLORREF> shown = OnScreen(Host().Handle());
        ::RedrawWindow(tree, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        EXPECT_TRUE(std::ranges::equal(shown, OnScreen(Host().Handle()))) << openRows() << " rows open";
    }
    EXPECT_TRUE(scrolled) << "the open entries fitted in the window";
}

// A frame that must be drawn while the entries paint, as when the tree is uncovered, gets its scroll bar drawn too.
TEST_F(DiagnosticView, TheTreeDrawsItsScrollBarWhenItsFrameIsPaintedWithItsEntries)
{
    Frame().SetItem(ItemName::kAddTech);
    AwaitDtm();
    const HWND tree = Tree();
    const std::function<void(HTREEITEM)> expand = [&](HTREEITEM item) {
        for (; item; item = TreeView_GetNextSibling(tree, item)) {
            expand(TreeView_GetChild(tree, item));
            TreeView_Expand(tree, item, TVE_EXPAND);
        }
    };
    expand(TreeView_GetRoot(tree));
    ::RedrawWindow(tree, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    ASSERT_NE(::GetWindowLongW(tree, GWL_STYLE) & WS_VSCROLL, 0) << "the open entries fitted in the window";
    const std::vector<COLORREF> painted = OnScreen(Host().Handle());

    Uncover(tree);
    EXPECT_TRUE(std::ranges::equal(painted, OnScreen(Host().Handle())));
}

/// Counts the messages that one window of this thread is sent or takes from its queue while it lives.
class CMessageCount {
public:
    explicit CMessageCount(HWND window)
        : m_sent(::SetWindowsHookExW(WH_CALLWNDPROC, &Sent, nullptr, ::GetCurrentThreadId())),
          m_taken(::SetWindowsHookExW(WH_GETMESSAGE, &Taken, nullptr, ::GetCurrentThreadId()))
    {
        s_window = window;
        s_counts = &m_counts;
    }
    ~CMessageCount()
    {
        ::UnhookWindowsHookEx(m_sent);
        ::UnhookWindowsHookEx(m_taken);
        s_counts = nullptr;
    }
    CMessageCount(const CMessageCount&) = delete;
    CMessageCount& operator=(const CMessageCount&) = delete;

    int operator[](UINT message) const { return m_counts.contains(message) ? m_counts.at(message) : 0; }
    void Clear() { m_counts.clear(); }

private:
    static LRESULT CALLBACK Sent(int code, WPARAM wParam, LPARAM lParam)
    {
        if (const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam); code == HC_ACTION && s_counts)
            Count(sent->hwnd, sent->message);
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK Taken(int code, WPARAM wParam, LPARAM lParam)
    {
        if (const auto* taken = reinterpret_cast<const MSG*>(lParam);
            code == HC_ACTION && wParam == PM_REMOVE && s_counts)
            Count(taken->hwnd, taken->message);
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static void Count(HWND window, UINT message)
    {
        if (window == s_window)
            ++(*s_counts)[message];
    }

    static inline HWND s_window = nullptr;
    static inline std::map<UINT, int>* s_counts = nullptr;
    std::map<UINT, int> m_counts;
    HHOOK m_sent;
    HHOOK m_taken;
};

// A page whose opening moves the tree's selection within sight, or clears it, has the tree paint the rows that
// changed, once, and leaves its scroll bar as it stands: the bar is drawn again only where its frame must be, as when
// the tree is uncovered. Taking the bars out of the style and back, as the rows paint, changes it twice; drawing the
// frame with them would change it twice more. The screen shows what painting it all afresh shows.
TEST_F(DiagnosticView, APageOpenedBesideALongTreePaintsItsRowsWithoutItsScrollBar)
{
    OpenEveryBranch();
    const HWND tree = Tree();
    Show(Root);
    ::RedrawWindow(tree, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    ASSERT_NE(::GetWindowLongW(tree, GWL_STYLE) & WS_VSCROLL, 0) << "the open entries fitted in the window";
    ASSERT_LT(win::Width(win::CWindow(tree).ClientRect()), win::Width(win::CWindow(tree).ScreenRect()))
        << "the scroll bar takes no room";

    struct Opening {
        ViewId view;
        const char* selection;
    };
    constexpr Opening kOpenings[] = {
        {Dashboard, "moves to an entry in sight"},
        {ZeroSupplyCalibration, "is cleared: the page has no entry"},
        {AlarmAnnunciator, "comes back to an entry in sight"},
        {Root, "goes back to the root"},
    };
    CMessageCount count(tree);
    for (const auto& [view, selection] : kOpenings) {
        count.Clear();
        Show(view);
        ::RedrawWindow(Host().Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_EQ(SelectedView(), view == ZeroSupplyCalibration ? None : view) << selection;
        // The page's reads let messages in, and a busy machine may leave the queue empty, so that the tree paints
        // once during them and once more after; each paint costs only the two style changes of its measuring, never
        // a redraw of its bars.
        const int paints = count[WM_PAINT];
        EXPECT_THAT(paints, AllOf(Ge(1), Le(2)))
            << "view " << static_cast<int>(view) << ": the selection " << selection;
        EXPECT_EQ(count[WM_STYLECHANGED], 2 * paints) << "view " << static_cast<int>(view) << ": the selection "
                                                      << selection << "; " << count[WM_NCPAINT] << " frame paints";
        const std::vector<COLORREF> shown = OnScreen(Host().Handle());
        ::RedrawWindow(tree, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        EXPECT_TRUE(std::ranges::equal(shown, OnScreen(Host().Handle()))) << "view " << static_cast<int>(view);
    }
}

/// The window whose frame is measured anew as the window system first asks it to draw its frame; none once it has been.
HWND s_remeasured = nullptr;

LRESULT CALLBACK RemeasureAtFramePaint(int code, WPARAM wParam, LPARAM lParam)
{
    if (const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        code == HC_ACTION && s_remeasured && sent->hwnd == s_remeasured && sent->message == WM_NCPAINT)
        ::SetWindowPos(std::exchange(s_remeasured, nullptr), nullptr, 0, 0, 0, 0,
                       SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The tree may show or hide a bar as its entries paint, and the window system then measures its frame anew: the frame
// keeps the room of the vertical bar that stands, so that no entry is painted where the bar is drawn.
TEST_F(DiagnosticView, TheTreesFrameMeasuredAsItsEntriesPaintKeepsRoomForItsScrollBar)
{
    OpenEveryBranch();
    const HWND tree = Tree();
    ::RedrawWindow(tree, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    ASSERT_NE(::GetWindowLongW(tree, GWL_STYLE) & WS_VSCROLL, 0) << "the open entries fitted in the window";
    const LONG clientWidth = win::Width(win::CWindow(tree).ClientRect());
    ASSERT_LT(clientWidth, win::Width(win::CWindow(tree).ScreenRect())) << "the scroll bar takes no room";
    const std::vector<COLORREF> painted = OnScreen(Host().Handle());

    // The frame that the window system asks for as the entries paint is measured anew first.
    s_remeasured = tree;
    const HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &RemeasureAtFramePaint, nullptr, ::GetCurrentThreadId());
    Uncover(tree);
    ::UnhookWindowsHookEx(hook);
    ASSERT_EQ(s_remeasured, nullptr) << "no frame was drawn as the entries painted";
    EXPECT_EQ(win::Width(win::CWindow(tree).ClientRect()), clientWidth);
    EXPECT_TRUE(std::ranges::equal(painted, OnScreen(Host().Handle())));
}

class TreeOverflow : public DiagnosticView, public WithParamInterface<bool> {
protected:
    TreeOverflow() : DiagnosticView({.online = GetParam()}) {}
};

// However little the open entries overflow the tree, a pixel too, it shows its vertical scroll bar, with which the
// technician reaches the last entry; where they fit, it shows none. So it stands when the window is resized, when a
// page's opening paints the rows whose selection moves, when the tree is uncovered, when entries close and open
// again, by the program or by the user, and when the last entry's page is shown by other means than the tree.
TEST_P(TreeOverflow, TheTreeScrollsWhereverItsEntriesOverflowItByAPixelOrMore)
{
    OpenEveryBranch();
    Show(Root);
    const HWND tree = Tree();
    const HWND frame = ::GetAncestor(tree, GA_ROOT);
    const int rowHeight = TreeView_GetItemHeight(tree);
    const auto entriesHeight = [&] {
        int rows = 0;
        for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextVisible(tree, item))
            ++rows;
        return rows * rowHeight;
    };
    const int entries = entriesHeight();
    const HTREEITEM last = TreeView_GetLastVisible(tree);
    TVITEMW lastRecord{.mask = TVIF_PARAM, .hItem = last};
    ASSERT_TRUE(TreeView_GetItem(tree, &lastRecord));
    const auto lastView = static_cast<ViewId>(lastRecord.lParam);
    const ViewId inSight = GetParam() ? Dashboard : DataLogger;

    const auto treeHeight = [&] { return static_cast<int>(win::CWindow(tree).ClientRect().bottom); };
    const auto hasBar = [&] { return (::GetWindowLongW(tree, GWL_STYLE) & WS_VSCROLL) != 0; };
    const auto lastWhollyInSight = [&] {
        RECT line{};
        return TreeView_GetItemRect(tree, last, &line, FALSE) && line.top >= 0 && line.top + rowHeight <= treeHeight();
    };
    const auto paintedAfresh = [&] {
        ::RedrawWindow(tree, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        return OnScreen(Host().Handle());
    };
    const auto key = [&](WPARAM code) {
        ::SendMessageW(tree, WM_KEYDOWN, code, 0);
        ::SendMessageW(tree, WM_KEYUP, code, 0);
    };

    for (const int overflow : {-7, 0, 1, 2, 13}) {
        SCOPED_TRACE("the entries overflow the tree by " + std::to_string(overflow) + " px");
        const bool overflows = overflow > 0;
        RECT bounds{};
        ::GetWindowRect(frame, &bounds);
        ::SetWindowPos(frame, nullptr, 0, 0, win::Width(bounds),
                       win::Height(bounds) + entries - overflow - treeHeight(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_EQ(treeHeight(), entries - overflow);
        ASSERT_EQ(::GetWindowLongW(tree, GWL_STYLE) & WS_HSCROLL, 0) << "a horizontal bar takes of the height";
        // Beside a vertical bar that comes as it paints, the tree may show and hide a horizontal one, which leaves it
        // to be painted once more, in the window system's next turn.
        ::RedrawWindow(frame, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        for (int turn = 0; turn < 2 && ::GetUpdateRect(tree, nullptr, FALSE); ++turn)
            ::RedrawWindow(tree, nullptr, nullptr, RDW_UPDATENOW);
        EXPECT_EQ(hasBar(), overflows) << "resized";
        std::vector<COLORREF> shown = OnScreen(Host().Handle());
        EXPECT_TRUE(std::ranges::equal(shown, paintedAfresh())) << "resized";

        Show(inSight);
        ::RedrawWindow(Host().Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_EQ(hasBar(), overflows) << "a page opened";
        shown = OnScreen(Host().Handle());
        const std::vector<COLORREF> afresh = paintedAfresh();
        EXPECT_TRUE(std::ranges::equal(shown, afresh)) << "a page opened";

        Uncover(tree);
        EXPECT_TRUE(std::ranges::equal(afresh, OnScreen(Host().Handle()))) << "uncovered";

        Show(Root);
        TreeView_Expand(tree, TreeView_GetRoot(tree), TVE_COLLAPSE);
        EXPECT_FALSE(hasBar()) << "the root closed";
        key(VK_RIGHT);
        EXPECT_EQ(entriesHeight(), entries);
        EXPECT_EQ(hasBar(), overflows) << "the user opened the root";
        key(VK_LEFT);
        EXPECT_FALSE(hasBar()) << "the user closed the root";
        TreeView_Expand(tree, TreeView_GetRoot(tree), TVE_EXPAND);
        EXPECT_EQ(hasBar(), overflows) << "the root opened";

        ::SendMessageW(tree, WM_VSCROLL, SB_BOTTOM, 0);
        EXPECT_TRUE(lastWhollyInSight()) << "scrolled to the end";
        SavePicture(L"TreeOverflowingBy" + std::to_wstring(overflow) + (GetParam() ? L"" : L"-offline"));
        ::SendMessageW(tree, WM_VSCROLL, SB_TOP, 0);
        Show(lastView);
        EXPECT_TRUE(lastWhollyInSight()) << "the last entry's page shown";
        Show(Root);
    }
}

INSTANTIATE_TEST_SUITE_P(, TreeOverflow, Values(true, false),
                         [](const TestParamInfo<bool>& online) { return online.param ? "Online" : "Offline"; });

// A page is made where it will stand; where that is smaller than the page, it scrolls to all of its content, and where
// the window grows again, the scroll bars go.
TEST_F(DiagnosticView, APageInAPaneSmallerThanItselfScrollsToAllOfIt)
{
    const HWND window = Host().Handle();
    RECT whole{};
    ::GetWindowRect(window, &whole);
    const auto resize = [&](int width, int height) {
        ::SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    const auto scrollBars = [&] { return Page().Style() & (WS_HSCROLL | WS_VSCROLL); };

    Show(Root);
    resize(700, 400);
    Show(ConfigurationTransfer);
    EXPECT_EQ(scrollBars(), static_cast<DWORD>(WS_HSCROLL | WS_VSCROLL));
    const HWND bottomButton = Item(IDC_PRINT_PARAMETERS).Handle();
    RECT button{};
    ::GetWindowRect(bottomButton, &button);
    const RECT pane = Page().ClientRect();
    POINT corner{pane.right, pane.bottom};
    ::ClientToScreen(Page().Handle(), &corner);
    EXPECT_GT(button.bottom, corner.y) << "the last row of buttons is below the pane at first";
    Page().Send(WM_VSCROLL, SB_BOTTOM);
    Page().Send(WM_HSCROLL, SB_BOTTOM);
    ::GetWindowRect(bottomButton, &button);
    EXPECT_LE(button.bottom, corner.y) << "scrolled down, the buttons are in sight";
    EXPECT_LE(button.right, corner.x);

    resize(whole.right - whole.left, whole.bottom - whole.top);
    EXPECT_EQ(scrollBars(), 0U);
    Show(Root);
    Show(ConfigurationTransfer);
    EXPECT_EQ(scrollBars(), 0U) << "made again in the whole pane";
}

// A positioner may carry two analog output cards; the technician must see which one a page calibrates.
TEST_F(DiagnosticView, NamesEachOutputCardInTheTreeAndTheStatusBar)
{
    for (const wchar_t* card : {ItemName::kAddAo, ItemName::kAddAo2})
        Frame().SetItem(card);
    AwaitDtm();
    const auto lines = TreeLines();
    ASSERT_GE(lines.size(), 2U);
    const std::wstring card1 = lines[lines.size() - 2].second;
    const std::wstring card2 = lines.back().second;
    EXPECT_THAT(card1, EndsWith(L" 1"));
    EXPECT_THAT(card2, EndsWith(L" 2"));
    EXPECT_EQ(card1.substr(0, card1.size() - 1), card2.substr(0, card2.size() - 1));

    for (const auto& [view, label] : {std::pair{AnalogOutCalibration, card1}, {AnalogOut2Calibration, card2}}) {
        Show(view);
        EXPECT_EQ(StatusPane(kMessagePane), label);
    }
}

// The status bar names the page that is open, as a title does: "Valve Health", not a sentence about it. The root and
// the menus leave it empty.
TEST_F(DiagnosticView, NamesEveryPageInTheStatusBarWithATitle)
{
    constexpr std::wstring_view kJoiningWords[] = {L"&",  L"a",  L"an", L"and", L"for", L"in",
                                                   L"of", L"on", L"or", L"the", L"to",  L"with"};
    const auto isTitle = [&](const std::wstring& text) {
        if (text.empty())
            return true;
        if (text.find_first_of(L":;!?") != text.npos || text.back() == L'.')
            return false;
        std::wistringstream words(text);
        for (std::wstring word; words >> word;) {
            if (!std::iswupper(word.front()) && !std::iswdigit(word.front()) &&
                std::ranges::find(kJoiningWords, word) == std::end(kJoiningWords))
                return false;
        }
        return true;
    };
    for (const wchar_t* card : {ItemName::kAddAo, ItemName::kAddAo2, ItemName::kAddTech})
        Frame().SetItem(card);
    AwaitDtm();
    for (const ViewId view : kDeviceViews) {
        ShowWithoutTicks(view);
        const std::wstring text = StatusPane(kMessagePane);
        EXPECT_TRUE(isTitle(text)) << static_cast<int>(view) << ": " << testing::PrintToString(text);
    }
}

// Views that pass the user on to the first page of their branch, and so show no title of their own.
constexpr ViewId kPassingViews[] = {Root,
                                    AlarmMenu,
                                    HealthMenu,
                                    OnlineDiagnosticsMenu,
                                    OfflineDiagnosticsMenu,
                                    CalibrationMenu,
                                    ConfigurationMenu,
                                    CustomConfigurationMenu,
                                    InformationMenu};

class StatusTitles : public DiagnosticView, public WithParamInterface<bool> {
protected:
    StatusTitles() : DiagnosticView({.online = GetParam()}) {}
};

// The status bar calls the open page what the tree entry that leads there calls it, in either tree and with every
// entry that the DTM may add; also the page that a menu passes the user on to.
TEST_P(StatusTitles, NameEachPageInTheWordsOfItsTreeEntry)
{
    for (const wchar_t* request : {ItemName::kAddAo, ItemName::kAddAo2, ItemName::kAddTech})
        Frame().SetItem(request);
    AwaitDtm();
    const auto entries = TreeEntries();
    ASSERT_GE(entries.size(), std::size(kOfflineTree));
    const auto title = [&](ViewId view) -> std::wstring {
        if (std::ranges::find(kPassingViews, view) != std::end(kPassingViews))
            return L"";
        // Offline the curve page stands in the tree under the name of the characterization branch, which online holds
        // the branch's own page and the curve page below it, by the curve page's name.
        if (!GetParam() && view == CustomCharacterization)
            return TextOf(L"IDD_CONFIG_CUST_CHAR");
        const auto entry = std::ranges::find(entries, view, &std::pair<ViewId, std::wstring>::first);
        return entry != entries.end() ? entry->second : L"(no tree entry)";
    };
    for (const auto& [view, label] : entries) {
        ShowWithoutTicks(view);
        EXPECT_EQ(StatusPane(kMessagePane), title(view)) << static_cast<int>(view);
        if (view == Root || std::ranges::find(kPassingViews, view) == std::end(kPassingViews))
            continue;
        // The menu's tick passes the user on.
        Settle();
        EXPECT_NE(CurrentView(), view);
        EXPECT_EQ(StatusPane(kMessagePane), title(CurrentView()))
            << static_cast<int>(view) << " -> " << static_cast<int>(CurrentView());
    }
}

INSTANTIATE_TEST_SUITE_P(, StatusTitles, Values(true, false),
                         [](const TestParamInfo<bool>& online) { return online.param ? "Online" : "Offline"; });

class TreeSelection : public DiagnosticView, public WithParamInterface<bool> {
protected:
    TreeSelection() : DiagnosticView({.online = GetParam()}) {}
};

// The tree marks the page that is shown, and no other: a page without an entry of its own, such as the calibrations
// that the data set's tree leaves out or the zero supply that the stroke calibration leads to, leaves no entry marked,
// whichever page was shown before it. The pages come in the order of the frame program's tour, which showed it.
TEST_P(TreeSelection, MarksThePageShownAndNoOther)
{
    for (const wchar_t* request : {ItemName::kAddAo, ItemName::kAddAo2, ItemName::kAddTech})
        Frame().SetItem(request);
    AwaitDtm();
    const auto entries = TreeEntries();
    int withoutEntry = 0;
    for (const ViewId view : kDeviceViews) {
        Show(view); // a menu passes the user on
        const ViewId shown = CurrentView();
        const bool hasEntry =
            std::ranges::find(entries, shown, &std::pair<ViewId, std::wstring>::first) != entries.end();
        withoutEntry += !hasEntry;
        EXPECT_EQ(SelectedView(), hasEntry ? shown : None)
            << static_cast<int>(view) << " -> " << static_cast<int>(shown);
    }
    EXPECT_GT(withoutEntry, 0) << "no page without an entry was shown";
}

INSTANTIATE_TEST_SUITE_P(, TreeSelection, Values(true, false),
                         [](const TestParamInfo<bool>& online) { return online.param ? "Online" : "Offline"; });

// The alerts on the position go by one name: that of the frame around them on their page.
TEST_F(DiagnosticView, NamesThePositionAlertsAsTheirPageDoes)
{
    Show(TravelAlerts);
    const std::wstring name = TextOf(L"IDC_BUTTON_INFO_ALERTS");
    EXPECT_THAT(ShownTexts(), Contains(name));
    EXPECT_THAT(TreeEntries(), Contains(std::pair{TravelAlerts, name}));
    EXPECT_EQ(StatusPane(kMessagePane), name);
    // And so do the texts that speak of them elsewhere: the illustration, the advice, the links that lead there.
    for (const wchar_t* key :
         {L"IDC_ILABELILLUSTRATIONTRAVALERT", L"PSN_LOW_LIMIT_ALERTRES", L"PSN_HIGH_LIMIT_ALERTRES",
          L"IDC_BUTTON_INFO_ALERTSLINK", L"IDC_ILABELXCONFIGPA", L"IDC_GB_POSALERT"}) {
        std::wstring text = TextOf(key);
        std::ranges::transform(text, text.begin(), [](wchar_t c) { return std::towlower(c); });
        EXPECT_THAT(text, HasSubstr(L"position alert")) << testing::PrintToString(key);
    }
}

TEST_F(OfflineDiagnosticView, AddsNoTechnicianEntriesToTheDataSetsTree)
{
    Frame().SetItem(ItemName::kAddTech);
    AwaitDtm();
    EXPECT_EQ(TreeLines(), Expected(kOfflineTree));
}

TEST_F(DiagnosticView, ClosesWhenTheFrameClosesIt)
{
    const HWND window = Host().Control().Handle();
    const std::size_t unlocks = Frame().Count(testbed::EventKind::UnlockDataSet);
    Host().Close();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(Frame().Count(testbed::EventKind::UnlockDataSet), unlocks + 1) << "the control gave back its data set";
}

TEST_F(DiagnosticView, AsksTheDtmToCloseIt)
{
    const HWND window = Host().Control().Handle();
    const std::wstring invokeId = Host().InvokeId();
    Frame().SetItem(ItemName::kRequestClose);
    const auto request = Frame().WaitFor(testbed::EventKind::CloseControl);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->subject, invokeId);
    EXPECT_TRUE(testbed::PumpUntil([&] { return !::IsWindow(window); }));
    EXPECT_FALSE(Host().IsOpen());
}

// A container may initialise the control before it gives it a window; the control starts once it has both.
TEST(ControlStart, WaitsForItsWindowWhenInitComesFirst)
{
    testbed::CFrame frame;
    testbed::CControlHost host;
    host.Embed();
    EXPECT_TRUE(host.Init(frame.Dtm().Get(), frame.NewInvokeId(),
                          testbed::FunctionCallDocument(testbed::Function::Configuration)));
    host.Activate();
    EXPECT_TRUE(testbed::PumpUntil([&] { return host.CurrentView() == Root; }));
    const HWND tree = FindDescendant(host.Control().Handle(), WC_TREEVIEWW);
    EXPECT_EQ(TreeView_GetCount(tree), std::size(kOfflineTree));
    EXPECT_THAT(host.failures, IsEmpty());
}

// The keyboard

/// What the system posts beside the key-down of F1; the window's default handling turns it into WM_HELP.
constexpr UINT kF1Message = 0x004D;

/// Keys as the frame's message loop receives them; the pane navigator sees them there.
void Key(UINT key, bool shift = false)
{
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    ::SetKeyboardState(keys);
    const HWND focus = ::GetFocus();
    ::PostMessageW(focus, WM_KEYDOWN, key, 1);
    if (key == VK_F1)
        ::PostMessageW(focus, kF1Message, 0, 0); // as the system does for the key from the keyboard
    ::PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
    testbed::PumpMessages();
    keys[VK_SHIFT] = 0;
    ::SetKeyboardState(keys);
}

// The keyboard focus belongs to the active window of the desktop: a window that another test process opens would take
// it, so these tests run alone.
class KeyboardSerial : public DiagnosticView {
protected:
    KeyboardSerial()
    {
        Show(Cutoff);
        ::SetFocus(Tree());
    }

    int FocusId() { return ::GetDlgCtrlID(::GetFocus()); }
};

TEST_F(KeyboardSerial, TabGoesThroughThePageAndOnToTheOtherPanes)
{
    // Each entry with its arrows, in the order of the page's items.
    for (const int id : {IDC_UPPER_VALUE, IDC_UPPER_SPIN, IDC_LOWER_VALUE, IDC_LOWER_SPIN}) {
        Key(VK_TAB);
        EXPECT_EQ(FocusId(), id);
    }
    for (const int id : {IDC_LOWER_VALUE, IDC_UPPER_SPIN, IDC_UPPER_VALUE}) {
        Key(VK_TAB, true);
        EXPECT_EQ(FocusId(), id);
    }
    Key(VK_TAB, true);
    EXPECT_EQ(::GetFocus(), Tree()) << "from the page's first item back to the tree";

    Key(VK_TAB, true);
    const HWND actionArea = ::GetFocus();
    EXPECT_NE(actionArea, Tree());
    EXPECT_FALSE(::IsChild(Page().Handle(), actionArea)) << "the pane after the page";
    Key(VK_TAB);
    EXPECT_EQ(::GetFocus(), Tree());
}

// A page without an entry leaves none marked also when the tree gets the focus; a key that moves in the tree then
// opens the first entry in sight, and the next one moves on from there.
TEST_F(KeyboardSerial, TheTreeMarksNoOtherPageWhenItGetsTheFocus)
{
    Show(ZeroSupplyCalibration);
    const HWND tree = Tree();
    ::SetFocus(Page().Handle());
    ::SetFocus(tree);
    testbed::PumpMessages();
    EXPECT_EQ(SelectedView(), None);
    EXPECT_EQ(CurrentView(), ZeroSupplyCalibration);

    const HTREEITEM first = TreeView_GetFirstVisible(tree);
    ASSERT_NE(first, nullptr);
    for (const HTREEITEM expected : {first, TreeView_GetNextVisible(tree, first)}) {
        Key(VK_DOWN);
        EXPECT_EQ(TreeView_GetSelection(tree), expected);
        EXPECT_EQ(CurrentView(), SelectedView());
    }
}

TEST_F(KeyboardSerial, EnterAndEscapeInAnEntryChangeNothingInTheDevice)
{
    ::SetFocus(Item(IDC_LOWER_VALUE).Handle());
    Item(IDC_LOWER_VALUE).SetText(L"3");
    Key(VK_RETURN);
    Key(VK_ESCAPE);
    AwaitDtm();
    EXPECT_THAT(Device().Writes(), IsEmpty()) << "a page writes on Apply alone";
    EXPECT_EQ(CurrentView(), Cutoff);
    EXPECT_TRUE(Host().IsOpen());
}

TEST_F(KeyboardSerial, EnterPressesOnlyTheButtonThatHasTheFocus)
{
    // Passing over Apply on the way back to an entry must not leave it the page's default.
    ::SetFocus(Item(IDC_LOWER_SPIN).Handle());
    Key(VK_TAB);
    ASSERT_EQ(FocusId(), IDC_APPLY);
    Key(VK_TAB, true);
    Key(VK_TAB, true);
    ASSERT_EQ(FocusId(), IDC_LOWER_VALUE);
    Item(IDC_LOWER_VALUE).SetText(L"3");
    Key(VK_RETURN);
    AwaitDtm();
    EXPECT_THAT(Device().Writes(), IsEmpty());

    ::SetFocus(Item(IDC_LOWER_SPIN).Handle());
    Key(VK_TAB);
    Key(VK_RETURN);
    Settle();
    EXPECT_THAT(Device().Writes(), Not(IsEmpty())) << "Enter on Apply applies";
}

using DiagnosticViewSerial = DiagnosticView; // types into the focus, as the tests of the keyboard do

// A field of a generic view sends what was typed on Enter, and Escape takes nothing back nor sends anything.
TEST_F(DiagnosticViewSerial, EnterSendsWhatWasTypedInAGenericField)
{
    constexpr ViewId kIdentificationView{9001};
    ShowWithoutTicks(kIdentificationView);
    AwaitDtm();
    const HWND tag = FindDescendant(Host().Control().Handle(), WC_EDITW);
    ASSERT_TRUE(::IsWindowVisible(tag));
    ::SetFocus(tag);
    ::SendMessageW(tag, EM_SETSEL, 0, -1);
    for (const wchar_t character : std::wstring(L"NEW"))
        ::SendMessageW(tag, WM_CHAR, character, 0);
    Key(VK_ESCAPE);
    AwaitDtm();
    EXPECT_THAT(Device().Writes(), IsEmpty());
    EXPECT_EQ(::GetFocus(), tag);

    Key(VK_RETURN);
    AwaitDtm();
    EXPECT_THAT(Device().Writes(), ElementsAre(Field("text", &testbed::VariableWrite::text, L"NEW")));
}

/// Stands between the control and the DTM, and notes the help that the control asks the DTM to open.
class CHelpWatch : public com::Object<com::Dual<IDTMBaseServices, kSatellite1Library>> {
public:
    explicit CHelpWatch(const com::Ptr<IDtm>& dtm) : m_dtm(dtm), m_services(dtm.Require<IDTMBaseServices>()) {}

    STDMETHODIMP CloseRequest(BSTR invokeId) override { return m_services->CloseRequest(invokeId); }
    STDMETHODIMP GetText(BSTR key, BSTR* text) override { return m_services->GetText(key, text); }
    STDMETHODIMP LockDataSet(VARIANT_BOOL* locked) override { return m_services->LockDataSet(locked); }
    STDMETHODIMP UnlockDataSet(VARIANT_BOOL* unlocked) override { return m_services->UnlockDataSet(unlocked); }
    STDMETHODIMP GetVersionInfo(BSTR* information) override { return m_services->GetVersionInfo(information); }
    STDMETHODIMP GetDTMInfo(BSTR* document) override { return m_services->GetDTMInfo(document); }
    STDMETHODIMP GetItem(BSTR key, VARIANT* value) override { return m_services->GetItem(key, value); }
    STDMETHODIMP SetItem(BSTR key, VARIANT value, VARIANT_BOOL* handled) override
    {
        if (com::ToString(key) == ItemName::kShowHelp) {
            topics.push_back(value.vt == VT_UI4 ? static_cast<int>(value.ulVal) : -1);
            *handled = VARIANT_FALSE; // no help content ships
            return S_OK;
        }
        return m_services->SetItem(key, value, handled);
    }
    STDMETHODIMP RegisterActiveXControl(BSTR progId, BSTR invokeId, IDispatch* control, VARIANT_BOOL lock,
                                        VARIANT_BOOL* result) override
    {
        return m_services->RegisterActiveXControl(progId, invokeId, control, lock, result);
    }
    STDMETHODIMP UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock, VARIANT_BOOL* result) override
    {
        return m_services->UnregisterActiveXControl(invokeId, unlock, result);
    }

    /// The help contexts asked for, as unsigned 32-bit numbers; -1 for one of another type.
    std::vector<int> topics;

protected:
    // Everything else is the DTM's own.
    IUnknown* FindInterface(REFIID iid) override
    {
        if (IUnknown* own = Object::FindInterface(iid))
            return own;
        com::Ptr<IUnknown> other;
        m_dtm->QueryInterface(iid, other.OutVoid());
        return other.Get(); // the DTM lives as long as this
    }

private:
    com::Ptr<IDtm> m_dtm;
    com::Ptr<IDTMBaseServices> m_services;
};

class Help : public Test {
protected:
    Help()
    {
        host.Embed();
        host.Activate();
        // The control takes its DTM as an IUnknown and asks it for what it needs.
        EXPECT_TRUE(host.Init(reinterpret_cast<IDtm*>(watch->Unknown()), frame.NewInvokeId(),
                              testbed::FunctionCallDocument(testbed::Function::Configuration)));
        frame.Script().onCloseControl = [this](const std::wstring&) {
            host.Close();
            return true;
        };
        EXPECT_TRUE(testbed::PumpUntil([&] { return host.CurrentView() == Root; }));
    }

    testbed::CFrame frame;
    com::Ptr<CHelpWatch> watch = com::Make<CHelpWatch>(frame.Dtm());
    testbed::CControlHost host;
};

TEST_F(Help, F1OpensTheHelpOfThePageThatIsShown)
{
    ::SetFocus(FindDescendant(host.Control().Handle(), WC_TREEVIEWW));
    Key(VK_F1);
    EXPECT_THAT(watch->topics, ElementsAre(static_cast<int>(Root))) << "from the tree";

    ASSERT_TRUE(host.ShowView(ConfigurationTransfer));
    const HWND page = testbed::CPageProbe(host.Control().Handle()).Page().Handle();
    ::SetFocus(::GetNextDlgTabItem(page, nullptr, FALSE));
    ASSERT_TRUE(::IsChild(page, ::GetFocus()));
    Key(VK_F1);
    EXPECT_THAT(watch->topics, ElementsAre(static_cast<int>(Root), static_cast<int>(ConfigurationTransfer)))
        << "from a page";
}

TEST_F(Help, BothAnalogOutputCalibrationsShareOneTopic)
{
    constexpr int kAnalogOutputCalibrationTopic = 264;
    for (const ViewId view : {AnalogOutCalibration, AnalogOut2Calibration}) {
        ASSERT_TRUE(host.ShowView(view));
        ::SetFocus(testbed::CPageProbe(host.Control().Handle()).Page().Handle());
        Key(VK_F1);
    }
    EXPECT_THAT(watch->topics, ElementsAre(kAnalogOutputCalibrationTopic, kAnalogOutputCalibrationTopic));
}

} // namespace
