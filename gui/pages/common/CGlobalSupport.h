// What the pages of one control share: their DTM, its parameters and texts, and a little state.
#pragma once

#include "common/ParameterId.h"
#include "common/RequestNumber.h"
#include "common/RequestType.h"
#include "common/ViewId.h"
#include "gui/pages/common/AlarmCode.h"
#include "gui/pages/common/CDeviceAnswers.h"
#include "gui/pages/common/CErrorClassTable.h"
#include "gui/pages/common/CRestoringWrites.h"
#include "gui/pages/common/Colours.h"
#include "idl/Interfaces.h"
#include "platform/window/CWindow.h"
#include "platform/window/Palette.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace widgets {
class CAnalogDisplay;
class CArrowLed;
class CEditBox;
class CGrid;
class CImageDisplay;
class CKnob;
class CLabel;
class CLed;
class CLinearGauge;
class CPanel;
class CPlot;
class CSliderSwitch;
class CSpinEdit;
class CThermometer;
class CToggleSwitch;
} // namespace widgets

class CEnumParameterDescriptor;
class CPage;
class IDirectParameterAccess;
class IParameterDescription;
class ITextResource;

/// Each control has its own, so that a page can reach no valve but that of its own DTM.
class CGlobalSupport {
public:
    struct State {
        bool nonObserver = false;
        bool onlineParameterize = false;
        bool onlineNavigation = false; ///< the online part of the tree has been built
        bool treeBuilt = false;
        bool calibrationDone = false;        ///< a stroke calibration has run since the control was opened
        bool releasingCommunication = false; ///< the frame is taking the channel back; the DTM takes no request
        std::uint16_t communicationErrors = 0;
        std::wstring deviceTag;
    };

    struct Choice {
        std::uint32_t value;
        std::wstring caption;
    };

    /// The invoke identifier is the one under which the control registered with the DTM.
    CGlobalSupport(IDirectParameterAccess& descriptions, com::Ptr<IDTMParameterAccess> dtm, ITextResource& texts,
                   std::wstring invokeId);
    CGlobalSupport(const CGlobalSupport&) = delete;
    CGlobalSupport& operator=(const CGlobalSupport&) = delete;

    State state;
    bool IsOnlineParameterize() const { return state.onlineParameterize; }

    // Start-up and folders

    void TestAppDataWrite();
    void ExchangeLanguage();
    std::wstring GetLanguageText() const { return std::to_wstring(m_language); }
    /// Ends with a backslash.
    static std::wstring GetInstallFolder();
    const std::wstring& GetTempFolder() const { return m_tempFolder; }

    // Requests to the DTM, all for the positioner's memory

    /// The key is an ItemName. False when the DTM failed the call.
    bool SendModeCommand(const std::wstring& key, const std::wstring& value = {});
    /// Tells the DTM that the page has put the positioner in the mode of this kind of owed write, or ended it. A start
    /// gives each value that the DTM records to write back at a release, what the positioner had before; throws
    /// std::invalid_argument for one that it leaves out.
    bool SendModeCommand(OwedWriteKind::Id kind, bool on, const std::vector<ParameterValue>& given = {});
    /// A number for this window's next request, by which the DTM tells this window alone when the request fails and
    /// when it ends; nothing when the DTM gives none.
    [[nodiscard]] std::optional<RequestNumber> NewRequestNumber() const;
    /// Makes the request under a number of NewRequestNumber's: its end may come before the call returns. False when
    /// the DTM has not queued it.
    [[nodiscard]] bool RequestTransfer(RequestNumber number, RequestType type, const std::wstring& argument);
    /// A request that nobody waits for: nobody is told of its end. False when the DTM has not queued it.
    bool RequestTransfer(RequestType type, const std::wstring& argument = {});
    /// The argument of a drop of the queued reads that names this window's latest single reads, so that the DTM drops
    /// them and leaves those of another window, whose page waits for them.
    std::wstring OwnReads() const { return OwnRequestsArgument({m_reads.begin(), m_reads.end()}); }
    /// An item of the DTM that answers with "handled": false also when the DTM failed the call.
    [[nodiscard]] bool AskItem(const wchar_t* key, const std::wstring& value = {}) const;
    /// The text of an item of the DTM; empty when the DTM has none.
    std::wstring GetItemText(const wchar_t* key) const;
    /// Changes the DTM's model only. Answers the reason when the value is refused.
    [[nodiscard]] std::optional<std::wstring> SetEngineeringValue(ParameterId id, const std::wstring& value) const;
    /// What the pages that have been left owe the positioner, as far as the window tells of it.
    CRestoringWrites& Restores() { return m_restores; }
    /// What the device last answered of each value: where a field shows the device rather than the model.
    const CDeviceAnswers& DeviceAnswers() const { return m_deviceAnswers; }

    // What the DTM's model holds. These throw for a parameter that it does not describe as such.

    const IParameterDescription& GetDescription(ParameterId id, MemoryId memory = Memory::Diagnosis) const;
    // Of the live values, or of the memory given.

    /// Locale-free, for any kind of parameter.
    std::wstring GetNumericText(ParameterId id, MemoryId memory = Memory::Diagnosis) const;
    std::wstring GetStringValue(ParameterId id, MemoryId memory = Memory::Diagnosis) const;
    /// Year, month and day, as in "2026-03-07".
    std::wstring GetDateValue(ParameterId id, MemoryId memory = Memory::Diagnosis) const
    {
        return GetNumericText(id, memory);
    }
    double GetDoubleValue(ParameterId id, MemoryId memory = Memory::Diagnosis) const;
    std::uint8_t GetUInt8Value(ParameterId id, MemoryId memory = Memory::Diagnosis) const;
    std::uint16_t GetUInt16Value(ParameterId id, MemoryId memory = Memory::Diagnosis) const;
    std::uint32_t GetUInt32Value(ParameterId id) const;
    std::uint8_t GetEnumValue(ParameterId id, MemoryId memory = Memory::Diagnosis) const
    {
        return GetUInt8Value(id, memory);
    }
    std::uint8_t GetBitEnumValue(ParameterId id, MemoryId memory = Memory::Diagnosis) const
    {
        return GetUInt8Value(id, memory);
    }
    int GetValueType(ParameterId id) const;
    /// Never throws; says so in its answer instead.
    std::wstring GetParameterTooltip(ParameterId id) const;
    /// Nothing for a parameter that the DTM does not describe, or not now.
    std::optional<std::wstring> FindParameterTooltip(ParameterId id) const;

    /// The caption of the present choice, in the live values or in the memory given.
    std::wstring GetEnumText(ParameterId id, MemoryId memory = Memory::Diagnosis) const;
    std::wstring GetEnumChoice(ParameterId id, std::uint8_t value) const;
    int GetChoiceIndex(ParameterId id) const;
    std::vector<Choice> GetChoices(ParameterId id) const;
    /// Nothing when no choice has that caption.
    std::optional<std::uint32_t> GetChoiceValueByCaption(const std::wstring& caption, ParameterId id) const;
    /// The actuator sizes (ACT_Size) or valve models (VALVE_Model) of one maker, then "other" and "not configured".
    std::vector<Choice> GetChoiceGroup(ParameterId id, unsigned group) const;

    // Texts

    /// Empty for the empty key.
    std::wstring Text(const std::wstring& key) const;
    void ShowAlarmText(AlarmCode code, win::CWindow window) const;
    void ShowAlarmResolution(AlarmCode code, win::CWindow window) const;

    /// In the user's notation, without trailing zeros. One to three decimals round half up; all others round down.
    static std::wstring FormatNumber(double value, int decimals);
    // In the user's notation; nothing for a text that is no number of that type.
    static std::optional<double> TextToDouble(const std::wstring& text);
    static std::optional<std::uint16_t> TextToUInt16(const std::wstring& text);
    static std::optional<std::int16_t> TextToInt16(const std::wstring& text);

    static std::wstring ReplaceText(std::wstring text, const std::wstring& find, const std::wstring& replacement);
    /// "12 - Text" without its number.
    static std::wstring TrimErrorText(const std::wstring& caption);
    static std::wstring GetTravelUnitText(std::uint8_t unitCode);

    // Widgets. Each takes the place and the identifier of a PLACE item, and ends with the page's window.

    using Key = const wchar_t*;
    static widgets::CLed& CreateLedRound(CPage& page, int id, Key tipKey = L"");
    static widgets::CArrowLed& CreateLedArrow(CPage& page, int id, Key tipKey = L"");
    static widgets::CEditBox& CreateEditBox(CPage& page, int id, Key tipKey = L"");
    static widgets::CSpinEdit& CreateSpinEdit(CPage& page, int id, Key tipKey = L"");
    static widgets::CKnob& CreateKnob(CPage& page, int id, Key tipKey = L"");
    static widgets::CAnalogDisplay& CreateAnalogDisplay(CPage& page, int id, Key tipKey = L"");
    static widgets::CThermometer& CreateThermometer(CPage& page, int id, Key tipKey = L"");
    static widgets::CLinearGauge& CreateLinearGauge(CPage& page, int id, Key tipKey = L"");
    static widgets::CToggleSwitch& CreateSwitchToggle(CPage& page, int id, Key tipKey = L"");
    static widgets::CSliderSwitch& CreateSwitchSlider(CPage& page, int id, Key tipKey = L"");
    /// For curves over time and X-Y curves alike.
    static widgets::CPlot& CreatePlot(CPage& page, int id);
    static widgets::CGrid& CreateFlexGrid(CPage& page, int id);
    static widgets::CLabel& CreateLabel(CPage& page, int id, Key captionKey, Key tipKey = L"");
    static widgets::CLabel& CreateColourLabel(CPage& page, int id, Key captionKey, bool bold, COLORREF textColour);
    /// Arial 10, bold as asked, in the text colour of every label on the given background (a system colour as OLE
    /// writes it too, button face for none), framed as asked.
    static widgets::CLabel& AddCaptionLabel(CPage& page, int id, Key captionKey, Key tipKey, bool bold,
                                            COLORREF background, bool border);
    /// The one look of a heading above boxes, an illustration or a part of a page: Arial 10, bold.
    static widgets::CLabel& CreateHeading(CPage& page, int id, Key captionKey,
                                          COLORREF textColour = win::palette::kText);
    /// Underlined, and while it is active blue and clickable: a click shows the target. A link whose target the
    /// navigation tree does not hold, as offline, leads nowhere and stays grey (CLabel::SetLinkActive).
    static widgets::CLabel& CreateLinkLabel(CPage& page, int id, Key captionKey, Key tipKey, ViewId target,
                                            bool active);
    /// The same link, active, in a colour of its own until the page first sets it active or inactive.
    static widgets::CLabel& CreateLabelColoured(CPage& page, int id, Key captionKey, Key tipKey, ViewId target);
    static widgets::CPanel& CreatePanel(CPage& page, int id, Key captionKey);
    /// The picture is a file in the installation's Image folder.
    static widgets::CImageDisplay& CreateImageDisplay(CPage& page, int id, const std::wstring& picture);

    // The positioner's condition, as of the last refresh

    void RefreshAlarmStatus();
    void RefreshCommandSource();
    const std::wstring& AlarmStatusText() const { return m_alarmStatusText; }
    COLORREF AlarmStatusColour() const { return m_alarmStatusColour; }
    const std::wstring& CommandSourceText() const { return m_commandSourceText; }
    /// The positioner follows the digital command only.
    bool IsDigitalCommand() const;
    std::uint8_t GetErrorClass(std::uint8_t error) const { return m_errorClasses.Find(error); }

private:
    const CEnumParameterDescriptor& GetEnumDescription(ParameterId id, MemoryId memory = Memory::Diagnosis) const;

    IDirectParameterAccess& m_descriptions;
    com::Ptr<IDTMParameterAccess> m_dtm;
    CDeviceAnswers m_deviceAnswers{m_dtm};
    const std::wstring m_invokeId;
    ITextResource& m_texts;
    CErrorClassTable m_errorClasses;
    std::wstring m_tempFolder;
    /// The latest single reads that this window made; the DTM's queue holds fewer requests than this.
    static constexpr std::size_t kReadsKept = 64;
    std::deque<RequestNumber> m_reads;
    std::uint16_t m_language = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    bool m_writeProtected = false;
    std::wstring m_alarmStatusText;
    COLORREF m_alarmStatusColour = Colour::kGreen;
    std::wstring m_commandSourceText;
    CRestoringWrites m_restores{*this};
};

/// The bit of ControlEnable that makes the positioner follow the digital command only.
inline constexpr std::uint8_t kDigitalCommandBit = 0x01;
