// A window that hosts the DTM's user interface as any OLE container would, and can answer in the user's place.
#pragma once

#include "common/ViewId.h"
#include "platform/window/CWindowBase.h"
#include "platform/window/ScriptHost.h"
#include "testbed/frame/CFrame.h"

#include <deque>
#include <functional>

namespace testbed {

// CControlHost host;                                  a top-level window of 1200 by 800 pixels
// host.Open(frame, Function::OnlineParameterize);     the frame must outlive the open control
// host.ShowView(ViewId::Gains);
class CControlHost : public win::CWindowBase {
public:
    /// With a parent the host is a child window, which the caller places.
    explicit CControlHost(HWND parent = nullptr);
    ~CControlHost() override;

    /// Creates the control that the DTM names for the function, activates it and initialises it; gives Init's answer.
    /// Until it is closed, the host also closes it when the DTM asks the frame to.
    bool Open(CFrame& frame, Function function);
    /// PrepareToRelease, deactivation and release; nothing when no control is open.
    void Close();
    bool IsOpen() const { return static_cast<bool>(m_object); }

    // The steps of Open, for a caller that wants another order or another DTM.
    void Embed(REFCLSID classId = CLSID_DiagnosticView);
    void Activate();
    bool Init(IDtm* dtm, const std::wstring& invokeId, const std::wstring& functionCall);

    const com::Ptr<IOleObject>& Object() const { return m_object; }
    const std::wstring& InvokeId() const { return m_invokeId; }
    win::CWindow Control() const;

    /// Shows a view whether or not the tree holds it; false when the control has no such page.
    bool ShowView(ViewId view) const;
    ViewId CurrentView() const;

    /// While this is set the control opens no file dialog: each takes the first of fileAnswers, and is cancelled by an
    /// empty answer or by none.
    bool scriptFileDialogs = false;
    /// Answers here are used even while scriptFileDialogs is not set.
    std::deque<std::wstring> fileAnswers;
    /// Runs while a scripted file dialog is open, as the messages that a real one dispatches would.
    std::function<void()> whileFileDialogOpen;
    /// The names that the scripted file dialogs proposed.
    std::vector<std::wstring> proposedFileNames;
    /// When set, reports go there as pictures and not to the printer.
    std::wstring printFolder;
    /// The exceptions that the control's guards have stopped.
    std::vector<std::string> failures;

protected:
    win::Result OnMessage(const win::Message& message) override;

private:
    void FitControl() const;
    win::ScriptAnswer OnScriptRequest(const win::Message& message);
    win::ScriptAnswer AnswerFileDialog(OPENFILENAMEW& dialog);

    com::Ptr<IOleClientSite> m_site;
    com::Ptr<IOleObject> m_object;
    std::wstring m_invokeId;
    /// Lets the frame's script see whether this host still exists.
    std::shared_ptr<CControlHost*> m_self = std::make_shared<CControlHost*>(this);
};

} // namespace testbed
