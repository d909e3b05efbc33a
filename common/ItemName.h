// The keys of IDTMBaseServices::GetItem and SetItem, by which the control asks things of the DTM.
#pragma once

namespace ItemName {

// GetItem; every answer is a text.
inline constexpr wchar_t kCompanyLogoPath[] = L"CompanyLogoPath";
inline constexpr wchar_t kCorvistanePath[] = L"CorvistanePath";
inline constexpr wchar_t kDeviceImagePath[] = L"DeviceImagePath";
inline constexpr wchar_t kDeviceCategory[] = L"DeviceCategory";
inline constexpr wchar_t kManufacturer[] = L"Manufacturer";
inline constexpr wchar_t kLangId[] = L"LangId";
/// What the positioner is owed, as an OwedWrite document whose writes carry their identities.
inline constexpr wchar_t kOwedWrites[] = L"OwedWrites";
/// Asked with the window's invoke identifier (NewRequestItem): a new RequestNumber, in decimal, for that window to name
/// its next request by (NumberedArgument); nothing for a window that is not registered. It is good for one request: an
/// argument that names a number that the DTM did not issue, or one used already, is read as it stands.
inline constexpr wchar_t kNewRequest[] = L"NewRequest";
/// Asked as "DeviceAnswer", a space and a parameter identifier in decimal (DeviceAnswerItem): what the device last
/// answered of that value, whichever memory the answer went to and whatever was put, edited or put back since, as the
/// parameter's kind of description in decimal, a space and its ControlData; nothing when the device has not answered
/// it.
inline constexpr wchar_t kDeviceAnswer[] = L"DeviceAnswer";

// SetItem. Several of these answer "not handled" although they were carried out: only the HRESULT tells of failure.
inline constexpr wchar_t kShowHelp[] = L"ShowHelp";       ///< value: the help context number
inline constexpr wchar_t kSetLanguage[] = L"SetLanguage"; ///< value: an LCID in decimal
inline constexpr wchar_t kMaxNumberOfWorkerQueueItems[] = L"MaxNumberOfWorkerQueueItems";
inline constexpr wchar_t kRestartGui[] = L"RESTARTGUI";
/// value: an OwedWrite document of what a page that is left owes the positioner, which the DTM keeps and sends until
/// the positioner has taken it; handled when it could be sent at once. The DTM refuses the whole document unless each
/// write is of a kind that OwedWriteKind lists
inline constexpr wchar_t kHandOwedWrites[] = L"HandOwedWrites";
/// value: a parameter identifier; the page looks after it again, so the write that holds it is no longer owed and its
/// mode stays on. Handled when one was owed
inline constexpr wchar_t kTakeBackOwedWrite[] = L"TakeBackOwedWrite";
/// value: empty; sends again what is owed and not on its way, as the user's retry asks. Handled when it could
inline constexpr wchar_t kSendOwedWrites[] = L"SendOwedWrites";
/// value: the identity of an owed write; handled only for the first user interface that asks, which tells the user
inline constexpr wchar_t kTellOwedWrite[] = L"TellOwedWrite";

// Messages that the frame shows; the value is the text, and the button pressed comes back as a notification.
inline constexpr wchar_t kSetTitle[] = L"SetTitle"; ///< the title of the following kUserDialog messages
inline constexpr wchar_t kUserDialog[] = L"UserDialog";
inline constexpr wchar_t kCommunicationErrorDialog[] = L"CommunicationErrorDialog";
inline constexpr wchar_t kConfirmDialog[] = L"ConfirmDialog";
inline constexpr wchar_t kErrorDialog[] = L"ErrorDialog";
inline constexpr wchar_t kConfirmCalDialog[] = L"ConfirmCalDialog";
inline constexpr wchar_t kInformationDialog[] = L"InformationDialog"; ///< sends no notification

// Special modes of the positioner, recorded so that the DTM can end them when communication is released.
inline constexpr wchar_t kSetTrending[] = L"SetTrending"; ///< this and the next five take kOn or kOff
inline constexpr wchar_t kSetCalibration[] = L"SetCalibration";
inline constexpr wchar_t kSetCmdCalibration[] = L"SetCmdCalibration";
inline constexpr wchar_t kSetSignature[] = L"SetSignature";
inline constexpr wchar_t kSetOutputCardOutOfService[] = L"SetAOOutOfService"; ///< the first output card; kOn or kOff
inline constexpr wchar_t kSetOutputCard2OutOfService[] = L"SetAO2OutOfService";
inline constexpr wchar_t kSetHdrlOn[] = L"SetHDRLOn"; ///< value: the command source to return to
inline constexpr wchar_t kSetHdrlOff[] = L"SetHDRLOff";
inline constexpr wchar_t kSetOriginalCommand[] = L"SetOriginalCommand"; ///< value: the command to return to
inline constexpr wchar_t kOn[] = L"ON";
inline constexpr wchar_t kOff[] = L"OFF";

// Relayed as a notification to every open control, the sender included.
inline constexpr wchar_t kAddTech[] = L"ADDTECH";
inline constexpr wchar_t kAddAo[] = L"ADDAO";
inline constexpr wchar_t kRemoveAo[] = L"REMOVEAO";
inline constexpr wchar_t kAddDo[] = L"ADDDO";
inline constexpr wchar_t kRemoveDo[] = L"REMOVEDO";
inline constexpr wchar_t kAddAo2[] = L"ADDAO2";
inline constexpr wchar_t kRemoveAo2[] = L"REMOVEAO2";
inline constexpr wchar_t kAddDo2[] = L"ADDDO2";
inline constexpr wchar_t kRemoveDo2[] = L"REMOVEDO2";
inline constexpr wchar_t kResetComm[] = L"RESETCOMM";
inline constexpr wchar_t kRegisterDtm[] = L"RegisterDTM";
inline constexpr wchar_t kRequestClose[] = L"RequestClose";
inline constexpr wchar_t kFreeWindow[] = L"FREEWINDOW"; ///< value: the window number, relayed with it

} // namespace ItemName
