/*
 * Answers named items that are read and carries out named items that are set, mostly by looking
 * the key up in constant tables. SetItem tries its own keys first, then Relay, ShowMessage and
 * Store in turn. A key that nobody takes makes SetItem throw, whereas GetItem returns nothing.
 * Store keeps the dialog title that ShowMessage uses later, so the title has to be set before the
 * message that needs it.
 */
#include "dtm/core/CItemService.h"

#include "common/CConversions.h"
#include "common/ItemName.h"
#include "dtm/base/CDTMBase.h"
#include "dtm/core/CDeviceModes.h"
#include "dtm/core/COwedWrites.h"
#include "dtm/core/CRequestQueue.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CUserDialog.h"
#include "dtm/runtime/Paths.h"
#include "dtm/runtime/ShowHelp.h"

#include <algorithm>

namespace {

using namespace ItemName;

// What `text` means depends on the table: a path below the module's directory, an id for the
// language support, or the name of a help file.
struct KeyedText {
    const wchar_t* key;
    const wchar_t* text;
};

constexpr KeyedText kPictures[] = {
    {kCompanyLogoPath, L".\\Image\\CompanyLogo.bmp"},
    {kCorvistanePath, L".\\Image\\CorvistaneLogo.bmp"},
    {kDeviceImagePath, L".\\Image\\Device.bmp"},
};

constexpr KeyedText kLanguageTexts[] = {
    {kDeviceCategory, L"ID_CATEGORY_OF_DEVICE"},
    {kManufacturer, L"ID_MANUFACTURER"},
};

constexpr wchar_t kEnglishHelpFile[] = L"Tarno 610 Help-en.chm";
// Keyed by the text that GetLanguage returns: "1036" finds the French file, and a language without
// a row, such as "1033", gets the English one.
constexpr KeyedText kTranslatedHelpFiles[] = {
    {L"1031", L"Tarno 610 Help-de.chm"},
    {L"3082", L"Tarno 610 Help-es.chm"},
    {L"1036", L"Tarno 610 Help-fr.chm"},
};

constexpr std::int16_t kHelpStartContext = 0;
/// This page has no topic of its own and shares another's.
constexpr std::int16_t kRedirectedHelpContext = 31;
constexpr std::int16_t kRedirectionTarget = 35;

// `handled` is only what SetItem returns for the key: a row with false is relayed to the user
// interfaces just the same.
struct RelayRow {
    const wchar_t* key;
    NotificationId notification;
    const wchar_t* text; ///< null: the request's own value
    bool handled;
};

constexpr RelayRow kRelays[] = {
    {kAddTech, Notification::AddTechnicianPages, L"", false},
    {kAddAo, Notification::AddAnalogOutput, L"", false},
    {kRemoveAo, Notification::RemoveAnalogOutput, L"", false},
    {kAddDo, Notification::AddDigitalOutput, L"", false},
    {kRemoveDo, Notification::RemoveDigitalOutput, L"", false},
    {kAddAo2, Notification::AddAnalogOutput2, L"", false},
    {kRemoveAo2, Notification::RemoveAnalogOutput2, L"", false},
    {kAddDo2, Notification::AddDigitalOutput2, L"", false},
    {kRemoveDo2, Notification::RemoveDigitalOutput2, L"", false},
    {kResetComm, Notification::ResetCommunication, L"", false},
    {kRegisterDtm, Notification::RegisterDtm, L"1", true},
    {kRequestClose, Notification::RequestClose, L"1", true},
    {kFreeWindow, Notification::FreeWindow, nullptr, true},
};

struct MessageRow {
    const wchar_t* key;
    MessageType type;
    const wchar_t* title; ///< null: the title that the user interface has set
    MessageButtons buttons;
    std::optional<NotificationId> answer;
    bool handled;
};

constexpr MessageRow kMessages[] = {
    {kUserDialog, MessageType::Question, nullptr, MessageButtons::YesNo, Notification::DialogAnswered, false},
    {kCommunicationErrorDialog, MessageType::Question, L"", MessageButtons::YesNo,
     Notification::CommunicationDialogAnswered, false},
    {kConfirmDialog, MessageType::Question, L"", MessageButtons::Ok, Notification::DialogAnswered, true},
    {kErrorDialog, MessageType::Exclamation, L"", MessageButtons::Ok, Notification::ErrorDialogAnswered, true},
    {kConfirmCalDialog, MessageType::Question, L"", MessageButtons::YesNo, Notification::CalibrationDialogAnswered,
     true},
    {kInformationDialog, MessageType::Exclamation, L"Private Dialog Information", MessageButtons::Ok, {}, false},
};

// Compares characters, not pointers, since `key` is a std::wstring. The first match wins, so a
// second row with the same key would never be found. The result points into the table itself and
// is null when no row matches.
template <class Row, std::size_t Count>
const Row* Find(const Row (&rows)[Count], const std::wstring& key)
{
    const Row* found = std::ranges::find_if(rows, [&](const Row& row) { return key == row.key; });
    return found != std::end(rows) ? found : nullptr;
}

bool ShowHelpTopic(const com::Variant& value)
{
    const KeyedText* translated = Find(kTranslatedHelpFiles, GetLanguageSupport().GetLanguage());
    const std::wstring file =
        CombinePath(GetModuleDirectory(GetOwnModule()), translated ? translated->text : kEnglishHelpFile);
    const auto context = static_cast<std::int16_t>(value.As(VT_I8).llVal);
    // Context 31 opens topic 35. When ShowHelp returns false, the same file is tried once more at
    // context 0, so the result is false only when both attempts fail.
    return ShowHelp(file, context == kRedirectedHelpContext ? kRedirectionTarget : context) ||
           ShowHelp(file, kHelpStartContext);
}

} // namespace

std::optional<std::wstring> CItemService::GetItem(const std::wstring& key)
{
    // The table's paths are joined to the module's directory, so they do not depend on the current
    // directory of the host process.
    if (const KeyedText* picture = Find(kPictures, key))
        return CombinePath(GetModuleDirectory(GetOwnModule()), picture->text);
    if (const KeyedText* text = Find(kLanguageTexts, key))
        return GetLanguageSupport().GetText(text->text);
    if (key == kLangId)
        return GetLanguageSupport().GetLanguage();
    if (key == kOwedWrites)
        return OwedWrite::Write(m_owed.Kept());
    return std::nullopt;
}

bool CItemService::SetItem(const std::wstring& key, const com::Variant& value)
{
    if (key == kShowHelp)
        return ShowHelpTopic(value);
    if (key == kRestartGui) {
        m_onRestart();
        return false;
    }
    if (key == kHandOwedWrites) {
        // Whatever the state: what cannot go out now goes out at the next connection. A document that breaks a rule
        // is refused whole, before anything of it is sent or kept.
        return m_owed.Queue(m_queue, m_owed.Hand(m_owedRules.Read(value.Str())));
    }
    if (key == kSendOwedWrites)
        return m_owed.Queue(m_queue, m_owed.SendAgain());
    if (key == kTakeBackOwedWrite)
        return m_owed.TakeBack(static_cast<ParameterId>(CConversions::to_uint(value.Str())));
    if (key == kTellOwedWrite)
        return m_owed.Tell(CConversions::to_uint(value.Str()));
    // The test is on the optional, not on the bool inside it: a handler that returns false has
    // still taken the key, and the next one is not tried.
    for (const auto handler : {&CItemService::Relay, &CItemService::ShowMessage, &CItemService::Store}) {
        if (const std::optional<bool> handled = (this->*handler)(key, value))
            return *handled;
    }
    throw CBaseException(Here(), ErrorCode::ItemNotFound);
}

std::optional<bool> CItemService::Relay(const std::wstring& key, const com::Variant& value)
{
    const RelayRow* relay = Find(kRelays, key);
    if (!relay)
        return std::nullopt;
    m_dtm.GetUIManager().NotifyAll(relay->notification, relay->text ? relay->text : value.Str());
    return relay->handled;
}

// With the title set to "Valve 7", kUserDialog is headed "Valve 7  DTM"; the other rows bring
// their own title.
std::optional<bool> CItemService::ShowMessage(const std::wstring& key, const com::Variant& value)
{
    const MessageRow* message = Find(kMessages, key);
    if (!message)
        return std::nullopt;
    // A question defaults to the answer that does nothing.
    const MessageResult pressed = CUserDialog(m_dtm).ShowDialog(
        message->type, message->title ? message->title : m_dialogTitle + L"  DTM", value.Str(), message->buttons,
        message->buttons == MessageButtons::YesNo ? MessageButton::No : MessageButton::Ok);
    // The choice goes out as the decimal number of its MessageResult, and only once the dialog has
    // been answered. A row without `answer`, such as kInformationDialog, tells nobody.
    if (message->answer)
        m_dtm.GetUIManager().NotifyAll(*message->answer, std::to_wstring(static_cast<int>(pressed)));
    return message->handled;
}

std::optional<bool> CItemService::Store(const std::wstring& key, const com::Variant& value)
{
    if (key == kMaxNumberOfWorkerQueueItems) {
        m_queue.SetLimit(CConversions::to_uint(value.Str()));
        return false;
    }
    // Record gets the requests that the queue holds at this moment, so a write that a mode's end
    // relies on has to be queued before that end is set here.
    if (key == kSetLanguage)
        m_dtm.Callback_SetLanguage(value.Str());
    else if (key == kSetTitle)
        m_dialogTitle = value.Str();
    else if (CDeviceModes::IsModeKey(key))
        m_modes.Record(key, value.Str(), m_queue.Held(), [this](ParameterId id) { return ModelValue(id); });
    else
        return std::nullopt;
    return true;
}

// Record calls this for a value that a write leaves to the model. A failed read gives an empty
// text, because an exception would break off the recording; Record cannot tell the two apart from
// a parameter whose text is empty.
std::wstring CItemService::ModelValue(ParameterId id) const
{
    try {
        return m_parameters.GetMemory(Memory::Diagnosis).GetPrimitiveParameter(id).GetValueText();
    } catch (const CBaseException&) {
        return {};
    } catch (const std::exception&) {
        return {};
    }
}
