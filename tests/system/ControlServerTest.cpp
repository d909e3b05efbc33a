// Trn610GUI.dll as a COM server: its registration, and its control in a container of the system's own.

#include "platform/com/Library.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CTraceReader.h"
#include "testbed/frame/FrameDocuments.h"
#include "tests/support/CProcess.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <commctrl.h>

using namespace testbed;
using namespace testing;

namespace {

// The same class id comes back below in two other forms: as CLSID_DiagnosticView, and without
// braces from GetActiveXGuid.
constexpr wchar_t kClassKey[] = L"CLSID\\{A124D2EF-8365-4EC4-8958-102F830A8529}";
constexpr wchar_t kTypeLibraryKey[] = L"TypeLib\\{38422FEB-66F7-4B67-9F6E-5791A5386BD4}\\1.0";
constexpr wchar_t kProgId[] = L"Trn610GUI.DiagnosticView";

// Runs regsvr32 silently and gives its exit code, 0 for success. The options "/u" remove the
// registration and empty ones write it; the quotes keep a path with spaces in one piece.
DWORD Regsvr32(const std::wstring& options)
{
    const std::wstring path = test::RegisteredFolder() / L"Trn610GUI.dll";
    return test::CProcess(L"regsvr32 /s " + options + L" \"" + path + L"\"").ExitCode();
}

// Reads a string under HKEY_CLASSES_ROOT; without a name it is the key's default value. A missing
// key, an unset value, another type and a text too long for the buffer all give nullopt.
std::optional<std::wstring> Registered(const std::wstring& key, const wchar_t* name = nullptr)
{
    wchar_t text[1024] = {};
    // RegGetValueW counts in bytes, not characters: 2048 for the 1024 characters here.
    DWORD size = sizeof text;
    if (::RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return text;
}

// Travels through EnumChildWindows as its LPARAM, so it must live until the enumeration returns.
struct ClassSearch {
    const wchar_t* className;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectOfClass(HWND child, LPARAM record)
{
    auto& search = *reinterpret_cast<ClassSearch*>(record);
    wchar_t name[64] = {};
    ::GetClassNameW(child, name, std::size(name));
    // Window class names do not distinguish case, so neither does the comparison.
    if (::lstrcmpiW(name, search.className) == 0)
        search.found.push_back(child);
    // FALSE would end the enumeration at this window.
    return TRUE;
}

/// The descendants of a window that are of a class, in the order of the window tree.
std::vector<HWND> Descendants(HWND window, const wchar_t* className)
{
    ClassSearch search{className, {}};
    ::EnumChildWindows(window, &CollectOfClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The text of the tree's first root item, or an empty one while the tree has none. The message
// carries a pointer to a local buffer, so the tree must belong to this process.
std::wstring RootEntry(HWND tree)
{
    wchar_t text[128] = {};
    TVITEMW item{.mask = TVIF_TEXT, .hItem = TreeView_GetRoot(tree), .pszText = text, .cchTextMax = std::size(text)};
    return item.hItem && TreeView_GetItem(tree, &item) ? text : L"";
}

} // namespace

TEST(ControlServerSerial, Regsvr32RemovesAndRestoresTheRegistration)
{
    const std::wstring classKey = kClassKey;
    // A failure up to the next Regsvr32 call is only noted, so that the test still goes on to
    // restore the registration.
    EXPECT_EQ(Regsvr32(L"/u"), 0u);
    for (const std::wstring& key : {classKey, std::wstring(kProgId), std::wstring(kProgId) + L".1",
                                    std::wstring(kTypeLibraryKey), std::wstring(L"AppID\\Trn610GUI.DLL")})
        EXPECT_EQ(Registered(key), std::nullopt) << key;
    CLSID classId{};
    EXPECT_NE(::CLSIDFromProgID(kProgId, &classId), S_OK);

    ASSERT_EQ(Regsvr32(L""), 0u);
    EXPECT_EQ(Registered(classKey), L"DiagnosticView Class");
    EXPECT_EQ(Registered(std::wstring(kProgId) + L"\\CurVer"), L"Trn610GUI.DiagnosticView.1");
    EXPECT_EQ(Registered(classKey + L"\\ProgID"), L"Trn610GUI.DiagnosticView.1");
    EXPECT_EQ(Registered(classKey + L"\\VersionIndependentProgID"), kProgId);
    EXPECT_EQ(Registered(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    // Only the end is compared, since the folder depends on where the DLL was registered. A
    // missing value becomes an empty text, which fails the match.
    EXPECT_THAT(Registered(classKey + L"\\InprocServer32").value_or(L""), EndsWith(L"\\Trn610GUI.dll"));
    // Recompose on resize, can't link inside, activate when visible, inside out, set client site first.
    constexpr DWORD kMiscStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE | OLEMISC_ACTIVATEWHENVISIBLE |
                                  OLEMISC_INSIDEOUT | OLEMISC_SETCLIENTSITEFIRST;
    // The registry holds the flags as decimal text: 1 + 16 + 256 + 128 + 131072 gives "131473".
    // The subkey 1 is DVASPECT_CONTENT.
    EXPECT_EQ(Registered(classKey + L"\\MiscStatus\\1"), std::to_wstring(kMiscStatus));
    EXPECT_NE(Registered(classKey + L"\\Control"), std::nullopt);
    EXPECT_EQ(Registered(classKey + L"\\TypeLib"), L"{38422FEB-66F7-4B67-9F6E-5791A5386BD4}");
    EXPECT_EQ(Registered(kTypeLibraryKey), L"Trn610GUI 1.0 Type Library");
    EXPECT_EQ(Registered(L"AppID\\Trn610GUI.DLL", L"AppID"), L"{A1A69264-FECC-4CFA-BCCC-2B6C50EFEDB1}");
    EXPECT_EQ(::CLSIDFromProgID(kProgId, &classId), S_OK);
    EXPECT_EQ(classId, CLSID_DiagnosticView);
}

TEST(ControlServerSerial, WhileTheControlIsNotRegisteredTheDtmNamesNoClassForIt)
{
    const CFrame frame;
    const CTraceReader trace;
    const std::wstring call = FunctionCallDocument(Function::Configuration);
    ASSERT_EQ(Regsvr32(L"/u"), 0u);
    // Both answers are taken while the class is unregistered and checked only after it is back.
    const std::wstring classId = frame.AskText(&IDtmActiveXInformation::GetActiveXGuid, call);
    const std::wstring progId = frame.AskText(&IDtmActiveXInformation::GetActiveXProgId, call);
    ASSERT_EQ(Regsvr32(L""), 0u);

    EXPECT_EQ(classId, L"");
    EXPECT_EQ(progId, kProgId);
    // Exactly one error for the two questions: the ProgID is answered without a complaint.
    EXPECT_THAT(trace.Errors(), ElementsAre(HasSubstr("The ActiveX ProgId is not valid")));
    // The same DTM finds the class once it is registered again, so the earlier failure was not
    // remembered.
    EXPECT_EQ(frame.AskText(&IDtmActiveXInformation::GetActiveXGuid, call), L"A124D2EF-8365-4EC4-8958-102F830A8529");
}

// The system's own ActiveX host window creates the control by its ProgID, activates it in place and keeps it; the
// frame then initialises it with a DTM, as it would in any container.
TEST(ControlServer, ComesUpInPlaceInTheSystemsOwnHostWindow)
{
    const com::Library atl(L"atl.dll");
    ASSERT_TRUE(atl);
    const auto init = atl.Find<BOOL WINAPI()>("AtlAxWinInit");
    const auto getControl = atl.Find<HRESULT WINAPI(HWND, IUnknown**)>("AtlAxGetControl");
    ASSERT_NE(init, nullptr);
    ASSERT_NE(getControl, nullptr);
    // Registers the window class AtlAxWin, without which CreateWindowExW below fails.
    ASSERT_TRUE(init());

    CFrame frame;
    // The window text is what tells AtlAxWin which control to create.
    const HWND host = ::CreateWindowExW(0, L"AtlAxWin", kProgId, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0,
                                        0, 1000, 700, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(host, nullptr);
    com::Ptr<IUnknown> unknown;
    ASSERT_EQ(getControl(host, unknown.Out()), S_OK);
    ASSERT_TRUE(unknown);

    // In place: the control's window is the host's child and fills it.
    HWND window = nullptr;
    ASSERT_EQ(unknown.Require<IOleWindow>()->GetWindow(&window), S_OK);
    ASSERT_TRUE(::IsWindow(window));
    EXPECT_EQ(::GetParent(window), host);
    EXPECT_TRUE(::IsWindowVisible(window));
    RECT hostArea{}, controlArea{};
    ::GetClientRect(host, &hostArea);
    ::GetClientRect(window, &controlArea);
    // Client areas start at 0,0, so equal right and bottom edges mean equal width and height.
    EXPECT_EQ(controlArea.right, hostArea.right);
    EXPECT_EQ(controlArea.bottom, hostArea.bottom);

    const auto control = unknown.Require<IDtmActiveXControl>();
    VARIANT_BOOL accepted = VARIANT_FALSE;
    ASSERT_EQ(control->Init(com::Bstr(frame.NewInvokeId()), com::Bstr(FunctionCallDocument(Function::Configuration)),
                            frame.Dtm().Get(), &accepted),
              S_OK);
    EXPECT_EQ(accepted, VARIANT_TRUE);

    const auto trees = Descendants(window, WC_TREEVIEWW);
    // Fatal, because trees[0] is used from here on.
    ASSERT_THAT(trees, SizeIs(1));
    // The tree may be filled by messages that are handled only after Init has returned, hence the
    // pumping.
    EXPECT_TRUE(PumpUntil([&] { return RootEntry(trees[0]) == L"Tarno610"; }));
    // #32770 is the system's dialog class, which the control's pages have.
    EXPECT_THAT(Descendants(window, L"#32770"), Contains(Truly([](HWND page) { return ::IsWindowVisible(page); })))
        << "the first page is shown";

    // The host passes its new size on, and the control lays itself out in it.
    ::MoveWindow(host, 0, 0, 800, 500, TRUE);
    ::GetClientRect(host, &hostArea);
    // The control's area is read anew at each try. It is compared with the host's client area, not
    // with 800 by 500, which includes the border and caption.
    EXPECT_TRUE(PumpUntil([&] {
        ::GetClientRect(window, &controlArea);
        return controlArea.right == hostArea.right && controlArea.bottom == hostArea.bottom;
    }));
    RECT treeArea{};
    ::GetWindowRect(trees[0], &treeArea);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&treeArea), 2);
    // The tree's rectangle was mapped from the screen into the control's window. The control fills
    // the host, so the host's bottom edge is a limit in the same coordinates.
    EXPECT_LE(treeArea.bottom, hostArea.bottom);

    ASSERT_EQ(control->PrepareToRelease(&accepted), S_OK);
    EXPECT_EQ(accepted, VARIANT_TRUE);
    ::DestroyWindow(host);
    // The control's window goes with its parent, although the test still holds references to the
    // control.
    EXPECT_FALSE(::IsWindow(window));
}
