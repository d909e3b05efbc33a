// The frame program's window: a menu, the DTM's control and a status bar, around one DTM and one simulated positioner.
#pragma once

#include "testbed/frame/CControlHost.h"
#include "testbed/frame/CTraceReader.h"
#include "testbed/frame_app/CExchangeTrace.h"
#include "testbed/frame_app/Options.h"
#include "testbed/positioner/CPositionerChannel.h"

namespace testbed {

class CFrameWindow : public win::CWindowBase {
public:
    /// Opens a new data set and its control, connected unless the options say otherwise.
    explicit CFrameWindow(const Options& options);
    ~CFrameWindow() override;

    CFrame& Frame() { return *m_frame; }
    CControlHost& Host() { return *m_host; }
    /// What the DTM has traced since the first data set was opened.
    CTraceReader& DtmTrace() { return *m_dtmTrace; }
    CPositioner& Device() { return m_channel->Device(); }

    /// Waits until the DTM has done what is queued and the control has heard of it.
    void AwaitDtm();
    /// Takes the channel away from the DTM; false when the DTM did not let it go.
    bool Disconnect();
    /// Closes the control and releases the DTM.
    void CloseDataSet();

protected:
    win::Result OnMessage(const win::Message& message) override;

private:
    struct Command {
        int id;
        std::function<void()> run;
        std::function<bool()> isPossible = [] { return true; };
    };

    void DefineCommands();
    void Run(const std::function<void()>& command);
    void UpdateMenu() const;
    void Arrange() const;
    void Housekeep();

    void OpenDataSet(const DataSet& dataSet);
    void LoadFile();
    void SaveFile();
    void OpenControl(Function function);
    void Connect();
    void Report(const std::wstring& action, bool succeeded) const;

    void OnEvent(const FrameEvent& event);
    Button ShowDialog(const UserMessage& message) const;
    void ShowConnection() const;
    void ShowStatus(int pane, const std::wstring& text) const;
    /// A silence that ends by itself, so that a retry question that is open meanwhile can be answered after it.
    void FallSilentForAWhile();
    void AnswerAgain();

    const bool m_unattended;
    com::Ptr<CPositionerChannel> m_channel;
    CExchangeTrace m_trace;
    std::optional<CTraceReader> m_dtmTrace;
    std::unique_ptr<CFrame> m_frame;
    std::optional<CControlHost> m_host;
    win::CWindow m_statusBar;
    win::CWindow m_progress;
    std::vector<Command> m_commands;
    const std::chrono::seconds m_silence;
    /// When the silence of FallSilentForAWhile ends; the housekeeping timer ends it, and runs while a dialog is open.
    std::optional<std::chrono::steady_clock::time_point> m_silenceEnds;
    /// As the DTM last told the frame.
    bool m_online = false;
    /// Commands dispatch messages while they wait for the DTM, and none may start inside another.
    bool m_running = false;
};

} // namespace testbed
