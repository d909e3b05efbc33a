#include "testbed/frame/CControlHost.h"

#include "common/ControlMessages.h"
#include "testbed/frame/CControlSite.h"

#include <commdlg.h>

namespace testbed {
namespace {

constexpr RECT kFrameBounds = win::MakeRect(0, 0, 1200, 800);

} // namespace

CControlHost::CControlHost(HWND parent)
{
    CreateWindowOfClass(L"TestbedControlHost", parent, kFrameBounds,
                        WS_VISIBLE | WS_CLIPCHILDREN | (parent ? WS_CHILD : WS_OVERLAPPEDWINDOW));
    win::MakeScriptHost(m_hwnd);
    m_site = com::Make<CControlSite>(m_hwnd);
}

CControlHost::~CControlHost()
{
    Close();
}

bool CControlHost::Open(CFrame& frame, Function function)
{
    const std::wstring call = FunctionCallDocument(function);
    CLSID classId{};
    com::Check(::CLSIDFromProgID(frame.AskText(&IDtmActiveXInformation::GetActiveXProgId, call).c_str(), &classId));
    Embed(classId);
    Activate();

    // Several hosts may serve one frame, so a request for another control passes on.
    auto& onClose = frame.Script().onCloseControl;
    onClose = [host = std::weak_ptr(m_self), others = onClose](const std::wstring& invokeId) {
        const auto self = host.lock();
        if (!self || !(*self)->IsOpen() || (*self)->InvokeId() != invokeId)
            return others && others(invokeId);
        (*self)->Close();
        return true;
    };
    return Init(frame.Dtm().Get(), frame.NewInvokeId(), call);
}

void CControlHost::Embed(REFCLSID classId)
{
    Close();
    m_object = com::CreateInstance<IOleObject>(classId);
    com::Check(m_object->SetClientSite(m_site.Get()));
    com::Check(m_object.Require<IPersistStreamInit>()->InitNew());
}

void CControlHost::Activate()
{
    const RECT client = ClientRect();
    com::Check(m_object->DoVerb(OLEIVERB_UIACTIVATE, nullptr, m_site.Get(), 0, m_hwnd, &client));
}

bool CControlHost::Init(IDtm* dtm, const std::wstring& invokeId, const std::wstring& functionCall)
{
    m_invokeId = invokeId;
    VARIANT_BOOL result = VARIANT_FALSE;
    com::Check(
        m_object.Require<IDtmActiveXControl>()->Init(com::Bstr(invokeId), com::Bstr(functionCall), dtm, &result));
    return result == VARIANT_TRUE;
}

void CControlHost::Close()
{
    const com::Ptr<IOleObject> object = std::move(m_object);
    if (!object)
        return;
    VARIANT_BOOL ignored = VARIANT_FALSE;
    if (const auto control = object.As<IDtmActiveXControl>())
        control->PrepareToRelease(&ignored);
    object->Close(OLECLOSE_NOSAVE);
    object->SetClientSite(nullptr);
    Invalidate();
}

win::CWindow CControlHost::Control() const
{
    HWND window = nullptr;
    if (const auto inPlace = m_object.As<IOleWindow>())
        inPlace->GetWindow(&window);
    return win::CWindow(window);
}

bool CControlHost::ShowView(ViewId view) const
{
    Control().Send(ControlMessage::ShowView(), view);
    return CurrentView() == view;
}

ViewId CControlHost::CurrentView() const
{
    const win::CWindow control = Control();
    return control.Exists() ? static_cast<ViewId>(control.Send(ControlMessage::GetCurrentView())) : ViewId::None;
}

void CControlHost::FitControl() const
{
    const RECT client = ClientRect();
    if (const auto inPlace = m_object.As<IOleInPlaceObject>())
        inPlace->SetObjectRects(&client, &client);
}

win::ScriptAnswer CControlHost::AnswerFileDialog(OPENFILENAMEW& dialog)
{
    if (fileAnswers.empty() && !scriptFileDialogs)
        return win::ScriptAnswer::NotScripted;
    proposedFileNames.emplace_back(dialog.lpstrFile);
    if (whileFileDialogOpen)
        whileFileDialogOpen();
    if (fileAnswers.empty())
        return win::ScriptAnswer::Cancelled;
    ::lstrcpynW(dialog.lpstrFile, fileAnswers.front().c_str(), static_cast<int>(dialog.nMaxFile));
    fileAnswers.pop_front();
    return *dialog.lpstrFile ? win::ScriptAnswer::Accepted : win::ScriptAnswer::Cancelled;
}

win::ScriptAnswer CControlHost::OnScriptRequest(const win::Message& message)
{
    switch (static_cast<win::ScriptRequest>(message.wParam)) {
    case win::ScriptRequest::OpenFile:
    case win::ScriptRequest::SaveFile: return AnswerFileDialog(message.Record<OPENFILENAMEW>());
    case win::ScriptRequest::PrintFolder:
        if (printFolder.empty())
            break;
        ::lstrcpynW(&message.Record<wchar_t>(), printFolder.c_str(), MAX_PATH);
        return win::ScriptAnswer::Accepted;
    case win::ScriptRequest::Failure: failures.emplace_back(&message.Record<char>()); break;
    }
    return win::ScriptAnswer::NotScripted;
}

win::Result CControlHost::OnMessage(const win::Message& message)
{
    if (message.id == win::ScriptMessage())
        return static_cast<LRESULT>(OnScriptRequest(message));
    switch (message.id) {
    case WM_SIZE: FitControl(); return 0;
    case WM_SETFOCUS: Control().Focus(); return 0;
    case WM_ERASEBKGND: {
        const RECT client = ClientRect();
        return ::FillRect(reinterpret_cast<HDC>(message.wParam), &client, ::GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DESTROY: Close(); break;
    }
    return CWindowBase::OnMessage(message);
}

} // namespace testbed
