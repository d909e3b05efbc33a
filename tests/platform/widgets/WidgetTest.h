// A dialog with placeholders, and the user's hands.
#pragma once

#include "platform/widgets/CWidget.h"
#include "platform/widgets/drawing/CPicture.h"
#include "platform/window/CMemoryDC.h"
#include "platform/window/ScriptHost.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <fstream>

namespace widgets {

// Parent of the widgets that answers what they send upwards: the colour and font they ask for, and
// the script requests by which they fetch a folder or report an exception.
class CHostWindow : public win::CWindowBase {
public:
    std::wstring printFolder;
    /// Counts the exceptions that the widgets' handlers report, which otherwise fail the test.
    int* reportedFailures = nullptr;

protected:
    win::Result OnMessage(const win::Message& message) override
    {
        // The brush and the font returned here are stock objects, which the system owns, so they
        // are never deleted.
        if (message.id == WM_CTLCOLORSTATIC)
            return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
        if (message.id == WM_GETFONT)
            return reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT));
        if (message.id == WM_ERASEBKGND) {
            win::FillSolid(reinterpret_cast<HDC>(message.wParam), ClientRect(), palette::kPage);
            return TRUE;
        }
        if (message.id != win::ScriptMessage())
            return CWindowBase::OnMessage(message);
        // The kind of request decides how lParam is read: for Failure it is narrow text, for the
        // others a wide buffer that receives printFolder.
        if (static_cast<win::ScriptRequest>(message.wParam) != win::ScriptRequest::Failure)
            lstrcpyW(reinterpret_cast<wchar_t*>(message.lParam), printFolder.c_str());
        else if (reportedFailures)
            ++*reportedFailures;
        else
            ADD_FAILURE() << reinterpret_cast<const char*>(message.lParam);
        return static_cast<LRESULT>(win::ScriptAnswer::Accepted);
    }
};

class WidgetTest : public testing::Test {
protected:
    WidgetTest()
    {
        m_host.CreateWindowOfClass(L"WidgetHost", nullptr, {0, 0, 900, 760}, WS_POPUP | WS_VISIBLE);
        win::MakeScriptHost(m_host.Handle());
    }

    // The number is raised before it is used, so the first placeholder of a test gets 101.
    int AddPlaceholder(const RECT& bounds, DWORD style = 0)
    {
        win::CreateChild(WC_BUTTONW, m_host.Handle(), bounds, BS_GROUPBOX | style, ++m_lastId);
        return m_lastId;
    }

    template <class Widget>
    Widget& Add(int x, int y, int width, int height, DWORD style = 0)
    {
        return Place<Widget>(m_host.Handle(), AddPlaceholder(win::MakeRect(x, y, width, height), style));
    }

    // Releasing the button sends no MK_LBUTTON, because by then it is no longer down; a move
    // carries it and so counts as dragging.
    static void Mouse(const win::CWindow& window, UINT message, POINT at)
    {
        window.Send(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(at.x, at.y));
    }

    static void Drag(const win::CWindow& window, POINT from, POINT to)
    {
        Mouse(window, WM_LBUTTONDOWN, from);
        Mouse(window, WM_MOUSEMOVE, to);
        Mouse(window, WM_LBUTTONUP, to);
    }

    static void Click(const win::CWindow& window, POINT at) { Drag(window, at, at); }

    // The keys are sent directly and pass through no message loop, so TranslateMessage makes no
    // WM_CHAR of them.
    static void Press(const win::CWindow& window, WPARAM key)
    {
        window.Send(WM_KEYDOWN, key);
        window.Send(WM_KEYUP, key);
    }

    static CPicture PictureOf(const win::CWindow& window)
    {
        CPicture picture({window.ClientRect().right, window.ClientRect().bottom}, palette::kPage);
        // The temporary device context lasts until the end of this statement, so the bitmap is no
        // longer selected into it when the picture is returned.
        window.Send(WM_PRINT, win::CMemoryDC(picture.Handle()).Handle(), PRF_CLIENT | PRF_CHILDREN | PRF_NONCLIENT);
        return picture;
    }

    CHostWindow m_host;
    int m_lastId = 100;
};

inline std::wstring TempFile(const wchar_t* name)
{
    return (test::TempFolder() / name).wstring();
}

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::wstring& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The temporary stream is closed at the end of the statement, so the bytes can be read back at
// once; an existing file is replaced.
inline void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    std::ofstream(path.c_str(), std::ios::binary) << bytes;
}

} // namespace widgets
