// A window that opens on a device that is online already, as a frame opens one after it has connected, heard nothing
// of the connection. It offers every page of the device all the same, names the tag as the window that saw the
// connection does, and a tag heard later never takes the user off the page that they work on.
#include "common/CParameterListBuilder.h"
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/framework/Resource.h"
#include "gui/pages/configuration/CConfig_Cust_CharIds.h"
#include "testbed/frame/FrameDocuments.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;

// The root, the dashboard and the 46 entries below them.
constexpr std::size_t kOnlineTreeEntries = 48;
constexpr int kTypedPoint = 5;
constexpr double kDevicesPoint = 25;

/// A device that the driver's first window has seen connect.
class OnlineWindows : public Test, public test::CPageDriver {
public:
    OnlineWindows()
    {
        Device().Set(Param::CurveCstY_0 + kTypedPoint, kDevicesPoint);
        connectedTree = TreeEntries();
    }

    /// The window opens with the channel kept, and nobody has asked for the tag since the connection.
    void OpenAfterTheConnection()
    {
        ReopenWindow([this] {
            Require(Frame().Disconnect(), "The DTM did not give the channel back");
            AwaitDtm();
            Require(Frame().Connect(&Channel()), "The DTM did not take the channel");
            AwaitDtm();
        });
    }

protected:
    static void Require(bool holds, const char* otherwise)
    {
        if (!holds)
            throw std::runtime_error(otherwise);
    }

    std::wstring DtmName() { return testbed::XmlValue(Frame().AskText(&IDTMBaseServices::GetDTMInfo), L"//@name"); }

    void ExpectTheWholeTreeAndTheTag()
    {
        EXPECT_THAT(TreeEntries(), SizeIs(kOnlineTreeEntries));
        EXPECT_EQ(TreeEntries(), connectedTree);
        EXPECT_THAT(HeaderLine(IDC_FIRST_LINE),
                    StartsWith(DtmName() + L"           " + TextOf(L"DEVTAGID") + L" FV-101"));
    }

    void ReadTheTagFromTheFrame()
    {
        Require(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                            static_cast<long>(RequestType::ReadList),
                            CParameterListBuilder().AddParameter(Param::tag).GetXml()),
                "The DTM refused the frame's read");
        AwaitDtm();
    }

    /// The HART information page of a window beside this one reads the tag as it opens.
    void ReadTheTagInAnotherWindow(bool besideOne)
    {
        if (!besideOne)
            OpenSecondWindow();
        SwitchWindow();
        Show(ViewId::HartInformation);
        SwitchWindow();
        AwaitDtm();
    }

    /// What the window that saw the connection offers.
    std::vector<std::pair<ViewId, std::wstring>> connectedTree;
};

/// How the window comes to be opened on the online device.
struct Opening {
    const char* name;
    void (*open)(OnlineWindows&);
};

void PrintTo(const Opening& opening, std::ostream* out)
{
    *out << opening.name;
}

class WindowOpenedOnline : public OnlineWindows, public WithParamInterface<Opening> {};

void Reopened(OnlineWindows& test)
{
    test.ReopenWindow();
}

void BesideTheFirst(OnlineWindows& test)
{
    test.OpenSecondWindow();
    test.SwitchWindow();
}

void AfterTheConnection(OnlineWindows& test)
{
    test.OpenAfterTheConnection();
}

constexpr Opening kOpenings[] = {
    {"ClosedAndOpenedAgain", Reopened},
    {"BesideTheFirst", BesideTheFirst},
    {"AfterTheConnection", AfterTheConnection},
};

TEST_P(WindowOpenedOnline, OffersEveryPageNamesTheTagAndKeepsThePageThatTheUserWorksOn)
{
    ASSERT_THAT(connectedTree, SizeIs(kOnlineTreeEntries)) << "the window that saw the connection";
    GetParam().open(*this);

    ExpectTheWholeTreeAndTheTag();
    EXPECT_EQ(CurrentView(), ViewId::Dashboard) << "like the window that saw the connection";
    if (GetParam().open == AfterTheConnection) {
        Tick(10); // the dashboard reads its set-up first, then its live values
        SavePicture(L"WindowOpenedAfterTheConnection");
    }

    ShowThroughTree(ViewId::CustomCharacterization);
    ASSERT_EQ(Text(IDC_OUTPUT(kTypedPoint)), L"25");
    Type(IDC_OUTPUT(kTypedPoint), L"40");

    ReadTheTagFromTheFrame();
    EXPECT_EQ(CurrentView(), ViewId::CustomCharacterization) << "after the frame's read";
    EXPECT_EQ(Text(IDC_OUTPUT(kTypedPoint)), L"40") << "after the frame's read";

    ReadTheTagInAnotherWindow(GetParam().open == BesideTheFirst);
    EXPECT_EQ(CurrentView(), ViewId::CustomCharacterization) << "after another window's read";
    EXPECT_EQ(Text(IDC_OUTPUT(kTypedPoint)), L"40") << "after another window's read";
    ExpectTheWholeTreeAndTheTag();

    // Its pages are the device's: what the user typed goes to the positioner.
    Press(IDC_APPLY);
    EXPECT_DOUBLE_EQ(Device().Get(Param::CurveCstY_0 + kTypedPoint), 40);
}

INSTANTIATE_TEST_SUITE_P(Openings, WindowOpenedOnline, ValuesIn(kOpenings),
                         [](const TestParamInfo<Opening>& info) { return std::string(info.param.name); });

// When the window's own read of the tag gets no answer, it offers the dashboard alone until a tag is heard; that one
// builds its tree, and leaves the page that the window shows by then, and what was typed in it, as they are.
TEST_F(OnlineWindows, TheTagHeardLateLeavesThePageThatItShows)
{
    Device().Inject({.kind = testbed::FaultKind::CommunicationError, .variable = Param::tag});
    OpenSecondWindow();
    SwitchWindow();
    ASSERT_THAT(TreeEntries(), SizeIs(2)) << "the root and the dashboard, while no tag is known";

    // Not through the tree, which has no entry for it yet: as a page that another one leads to.
    Show(ViewId::CustomCharacterization);
    Type(IDC_OUTPUT(kTypedPoint), L"40");
    ReadTheTagFromTheFrame();

    ExpectTheWholeTreeAndTheTag();
    EXPECT_EQ(CurrentView(), ViewId::CustomCharacterization);
    EXPECT_EQ(Text(IDC_OUTPUT(kTypedPoint)), L"40");
}

} // namespace
