// The control's side of a device method, between a controller and a DTM that only record what they are asked.

#include "common/NotificationId.h"
#include "common/xml/Document.h"
#include "gui/framework/IApplicationView.h"
#include "gui/framework/IFdtControlFactory.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/areas/IActionArea.h"
#include "gui/framework/events/CComboBoxSetEvent.h"
#include "gui/framework/events/CCommandEvent.h"
#include "gui/framework/events/CValueSetEvent.h"
#include "gui/shell/CMethodProxy.h"
#include "idl/Interfaces.h"
#include "platform/com/Bstr.h"
#include "platform/com/Object.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;

// The DTM's end of the talk. CancelMethod and SetMethodResponse succeed and keep what reaches
// them; the other methods answer E_NOTIMPL, so a proxy that came to rely on one of them would meet
// a failure, not a made-up result.
class CRecordingAccess : public com::Object<com::Dual<IDTMParameterAccess, kSatellite2Library>> {
public:
    HRESULT STDMETHODCALLTYPE GetLayoutDescription(long, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetViewData(long, long, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetViewDataForControls(long, BSTR, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetEngineeringValue(long, long, BSTR, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RequestTransfer(long, long, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetUserInterfaceMode(BSTR, long*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetParameterDescription(long, long, long*, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved(long, long, long) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CancelMethod(BSTR, VARIANT_BOOL* done) override
    {
        // A count and not a flag, so that a test can tell one cancel from two.
        ++cancelled;
        *done = VARIANT_TRUE;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetMethodResponse(BSTR response, VARIANT_BOOL* done) override
    {
        // Copied into a string of its own, since the BSTR stays the caller's and may be freed once
        // the call returns.
        responses.push_back(com::ToString(response));
        *done = VARIANT_TRUE;
        return S_OK;
    }

    // In the order they came; LastResponse reads the last one.
    std::vector<std::wstring> responses;
    int cancelled = 0;
};

class MockActionArea : public IActionArea {
public:
    MOCK_METHOD(bool, AddAction, (int, const std::wstring&, bool), (override));
    MOCK_METHOD(bool, RemoveAction, (int), (override));
    MOCK_METHOD(void, EnableAction, (int, bool), (override));
    MOCK_METHOD(void, EnableAll, (bool), (override));
    MOCK_METHOD(bool, SetBitmap, (const std::wstring&), (override));
    MOCK_METHOD(bool, SetText, (const std::wstring&, const LOGFONTW&, COLORREF), (override));
};

// Calls without a default from the fixture return what gMock gives: false, a null pointer or an
// empty value.
class MockController : public IUIController {
public:
    MOCK_METHOD(bool, HandleEvent, (CUIEventBase&), (override));
    MOCK_METHOD(void, ShowHelp, (ViewId, DWORD), (override));
    MOCK_METHOD(void, ActivateView, (ViewId), (override));
    MOCK_METHOD(ViewId, GetCurrentViewId, (), (const, override));
    MOCK_METHOD(IApplicationView*, FindView, (ViewId), (const, override));
    MOCK_METHOD(HWND, GetViewParentWindow, (), (const, override));
    MOCK_METHOD(RECT, GetViewBounds, (), (const, override));
    MOCK_METHOD(bool, RegisterView, (ViewId, std::unique_ptr<IApplicationView>), (override));
    MOCK_METHOD(void, RemoveView, (ViewId), (override));
    MOCK_METHOD(void, RemoveAllViews, (), (override));
    MOCK_METHOD(void, LoadLayout, (const std::wstring&), (override));
    MOCK_METHOD(void, SetControlFactory, (std::unique_ptr<IFdtControlFactory>), (override));
    MOCK_METHOD(void, SetViewData, (ViewId, const std::wstring&), (override));
    MOCK_METHOD(void, NotifyViewDataChanged, (ViewId, const std::wstring&), (override));
    MOCK_METHOD(void, RefreshViews, (ViewId, int), (override));
    MOCK_METHOD(void, UpdateViewsEnabled, (), (override));
    MOCK_METHOD(IActionArea*, GetActionArea, (), (override));
    MOCK_METHOD(IIdentificationArea*, GetIdentificationArea, (), (override));
    MOCK_METHOD(INavigationArea*, GetNavigationArea, (), (override));
    MOCK_METHOD(IStatusArea*, GetStatusArea, (), (override));
    MOCK_METHOD(IToolbarArea*, GetToolbarArea, (), (override));
    MOCK_METHOD(void, HideActionArea, (bool), (override));
    MOCK_METHOD(void, HideToolbar, (bool), (override));
    MOCK_METHOD(void, HideNavigationPane, (bool), (override));
    MOCK_METHOD(bool, IsNavigationPaneHidden, (), (const, override));
    MOCK_METHOD(bool, SetSplitterPosition, (int), (override));
    MOCK_METHOD(bool, IsDataSetLocked, (), (const, override));
    MOCK_METHOD(void, SetDataSetLocked, (bool), (override));
    MOCK_METHOD(bool, IsPrivateDialogEnabled, (), (const, override));
    MOCK_METHOD(void, SetPrivateDialogEnabled, (bool), (override));
    MOCK_METHOD(std::wstring, GetUserLevel, (), (const, override));
    MOCK_METHOD(void, SetUserLevel, (const std::wstring&), (override));
    MOCK_METHOD(bool, IsEditAllowed, (), (const, override));
};

// Two values share the tag "speed" and the second already holds "first", so a test can see which
// of them an answer changes. The layout's viewId 7 is there to be replaced before the page is
// loaded.
constexpr wchar_t kPage[] = LR"(<MethodPage><UILayoutDescription><GenericView viewId="7"/></UILayoutDescription>
<ControlData/><Response clicked=""><Value tag="speed" value=""/><Value tag="speed" value="first"/>
<Value tag="mode" value=""/></Response></MethodPage>)";

// Joins the proxy to the mocks. ActivateView stores the page in m_current and GetCurrentViewId
// reads it back, so the proxy sees the effect of its own page changes, and a test can move to
// another page by setting m_current.
class MethodProxy : public Test {
protected:
    MethodProxy()
    {
        ON_CALL(m_controller, GetCurrentViewId).WillByDefault([this] { return m_current; });
        ON_CALL(m_controller, ActivateView).WillByDefault([this](ViewId view) { m_current = view; });
        ON_CALL(m_controller, GetActionArea).WillByDefault(Return(&m_actions));
        // Comes after the defaults, so whatever the proxy asks of the controller from here on is
        // answered by them. The members, m_current included, are initialised by then.
        m_proxy.Init(m_controller, m_access);
    }

    // Takes a temporary, so a test can build the event in the call; the result tells whether the
    // proxy took it.
    bool Take(CUIEventBase&& event) { return m_proxy.ReadAnswer(event); }
    // The name given here is what the response carries in its "clicked" attribute.
    bool Press(const wchar_t* button) { return Take(CCommandEvent({ViewId::MethodPage, 1, button})); }
    // Needs at least one response, as back() on an empty vector is undefined; check the size
    // first.
    xml::Document LastResponse() const { return xml::Document::Parse(m_access->responses.back()); }

    NiceMock<MockController> m_controller;
    NiceMock<MockActionArea> m_actions;
    com::Ptr<CRecordingAccess> m_access = com::Make<CRecordingAccess>();
    // Declared after the mocks and the access, hence destroyed before them.
    CMethodProxy m_proxy;
    ViewId m_current = ViewId::Gains;
};

// Sends the same page twice before the method ends. At the second one MethodPage is already the
// current view, so a proxy that noted the page to return to each time would end on MethodPage and
// not on Gains.
TEST_F(MethodProxy, ShowsEachPageAfreshAndReturnsToThePageItCameFrom)
{
    EXPECT_CALL(m_controller, RemoveView(ViewId::MethodPage)).Times(2);
    // kPage says viewId 7, so this matches only if the proxy has put 999999 in its place before
    // loading.
    EXPECT_CALL(m_controller, LoadLayout(HasSubstr(L"viewId=\"999999\""))).Times(2);
    m_proxy.OnCommand(Notification::MethodPage, kPage);
    m_proxy.OnCommand(Notification::MethodPage, kPage);
    EXPECT_EQ(m_current, ViewId::MethodPage);
    EXPECT_TRUE(m_proxy.IsOpen());

    // From here on EnableAll(true) has to come exactly once; a call with false would match no
    // expectation and fail the test.
    EXPECT_CALL(m_actions, EnableAll(true));
    m_proxy.OnCommand(Notification::MethodEnded, {});
    EXPECT_EQ(m_current, ViewId::Gains);
    EXPECT_FALSE(m_proxy.IsOpen());
}

TEST_F(MethodProxy, RecordsTheAnswersByTagAndSendsThemWithTheButton)
{
    m_proxy.OnCommand(Notification::MethodPage, kPage);
    EXPECT_TRUE(Take(CTextDataSetEvent({ViewId::MethodPage, 2, L"speed"}, L"fast", true)));
    // Taken as an event of the page, but with false as its last argument the text is not recorded:
    // the answer below still says "fast".
    EXPECT_TRUE(Take(CTextDataSetEvent({ViewId::MethodPage, 2, L"speed"}, L"wrong", false)));
    // An empty choice with index -1 is not an answer, so "mode" keeps its value until the next
    // event sets it.
    EXPECT_FALSE(Take(CComboBoxSetEvent({ViewId::MethodPage, 3, L"mode"}, {.empty = true}, -1)));
    // The number is recorded as text, 5 becoming "5".
    EXPECT_TRUE(Take(CBitEnumSetEvent({ViewId::MethodPage, 4, L"mode"}, 5, true)));
    // Answers are only collected so far; nothing goes to the DTM before a button is pressed.
    EXPECT_THAT(m_access->responses, IsEmpty());

    EXPECT_TRUE(Press(L"next"));
    ASSERT_THAT(m_access->responses, SizeIs(1));
    const xml::Document answer = LastResponse();
    EXPECT_EQ(answer.Root().TextAt(L"//@clicked"), L"next");
    std::vector<std::wstring> values;
    for (const xml::Node& value : answer.Root().SelectAll(L"//Value"))
        values.push_back(value.Attribute(L"value"));
    EXPECT_THAT(values, ElementsAre(L"fast", L"first", L"5")); // only the first of a tag is answered
}

// Three states in turn in which an event must be refused: another page current, the method page
// current without a page received, and a page received that cannot be read.
TEST_F(MethodProxy, TakesNothingWhileAnotherPageIsShownOrWithoutAPage)
{
    EXPECT_FALSE(Press(L"next")); // another page is shown
    m_current = ViewId::MethodPage;
    EXPECT_FALSE(Press(L"next")); // no method has shown one
    // The text breaks off inside the first tag. The proxy must survive it without an exception,
    // and as there is no response to fill in, text and button are both refused although MethodPage
    // is current.
    m_proxy.OnCommand(Notification::MethodPage, L"<MethodPage");
    EXPECT_FALSE(Take(CTextDataSetEvent({ViewId::MethodPage, 2, L"speed"}, L"fast", true)));
    EXPECT_FALSE(Press(L"next"));
    EXPECT_THAT(m_access->responses, IsEmpty());

    m_proxy.Close();
    // The unreadable page still ends in exactly one CancelMethod at the DTM.
    EXPECT_EQ(m_access->cancelled, 1);
    EXPECT_FALSE(m_proxy.IsOpen());
}

} // namespace
