// The dashboard: what the valve is commanded to do and does, the switches it runs with, and the one place where the
// user may command it directly.
#pragma once

#include "gui/pages/common/CNumberField.h"

#include <array>
#include <optional>

namespace widgets {
class CEditBox;
class CLinearGauge;
class CSliderSwitch;
class CThermometer;
} // namespace widgets

class CDashboard : public CDevicePage {
public:
    explicit CDashboard(CGlobalSupport& support);

private:
    struct SwitchRow {
        ParameterId saved;
        std::uint8_t bit;
        widgets::CEditBox* value = nullptr;
        widgets::CEditBox* mark = nullptr;
    };

    void OnInitDialog() override;
    void CreateWidgets();

    void OnActivate() override;
    void Open() override;
    void Poll() override;
    void ReadStatus() override;
    int StatusInterval() const override { return 5; }
    void OnStatusRead() override;
    void EnableButtons(bool enable) override;
    void OnRefused() override;
    void OnCommunicationError() override;
    /// Everything here is live: a stopped dashboard shows nothing, as before its first read.
    void OnRetryDeclined() override { ShowUnread(); }

    /// One of the reads that begin a visit, and a retry, before the live reads take over.
    struct StartRead {
        const wchar_t* name;
        DeviceRequest request;
        void (CDashboard::*show)();
    };
    static const std::vector<StartRead>& StartReads();

    // Steps
    void ReadStart();
    void ReadSource();
    void WriteSource();
    void WriteCommand();
    /// Shows the name of the request in the Transmit box and, once its answer has arrived, in the Receive box.
    void SendNamed(const wchar_t* name, const DeviceRequest& request, Step onAnswer);

    // Answers
    void ShowSetup();
    void ShowSwitchSettings();
    void ShowUnits();
    void ShowModes();
    void ShowLiveValues();
    void ShowSourceWritten();
    void ShowCommandWritten();

    /// Until the first read of a visit, or of a retry, nothing shows a value, and nothing is offered that would write
    /// one: the last visit's would pass for it. Blanks only what shows something.
    void ShowUnread();
    /// The switch shows the positioner's source as last read, unless the user's own choice is being asked or written.
    void ShowCommandSource();
    void EndSourceChoice();
    /// The entry shows nothing until the next live read brings the command that the valve follows.
    void AwaitCommand();
    void ShowSwitchDifferences(std::uint8_t instant, std::uint8_t saved) const;
    void ShowControlStates(bool tightShutoff, bool locked) const;
    void SetBox(widgets::CEditBox* box, double value) const;

    void OnSourceSwitched(int position);
    void OnPointerMoved(int pointer);
    void OnPointerReleased();
    /// The digital command may be set only while the positioner follows it, and only by a user who may write.
    bool MayCommand() const;
    /// A switch to digital takes the analog command along, and the model may hold one from long ago: of an earlier
    /// visit or window, or from before a communication error. So the switch waits until the page has read it since it
    /// last began to read.
    bool MaySwitch() const;

    widgets::CLinearGauge* m_commandGauge = nullptr;
    widgets::CLinearGauge* m_positionGauge = nullptr;
    widgets::CSliderSwitch* m_sourceSwitch = nullptr;
    widgets::CThermometer* m_thermometer = nullptr;
    widgets::CEditBox* m_temperature = nullptr;
    widgets::CEditBox* m_commandValue = nullptr;
    widgets::CEditBox* m_positionValue = nullptr;
    widgets::CEditBox* m_deviation = nullptr;
    widgets::CEditBox* m_analogCommand = nullptr;
    widgets::CEditBox* m_tightShutoff = nullptr;
    widgets::CEditBox* m_stability = nullptr;
    widgets::CEditBox* m_switchesDiffer = nullptr;
    widgets::CEditBox* m_transmit = nullptr;
    widgets::CEditBox* m_receive = nullptr;
    std::array<SwitchRow, 7> m_switches;
    CNumberField m_command;
    bool m_commandNeedsValue = true;
    /// The source that the user has switched to, from the switch until the page has done with it.
    std::optional<int> m_chosenSource;
    bool m_analogCommandRead = false;
    bool m_buttonsEnabled = false;
    /// ShowUnread has run since the last Open, so that the next one, the first after an activation, need not again.
    bool m_blankedForOpen = false;
    /// How many of the StartReads this visit, or this retry, has shown.
    std::size_t m_startReadsDone = 0;
};
