// What a DTM tells its user interfaces through IUpdateUI::Update, and the text that goes with it.
#pragma once

#include <cstdint>

using NotificationId = std::int32_t;

namespace Notification {
inline constexpr NotificationId DtmInfoChanged = 1; // a DTMInfo element with the one attribute that changed
inline constexpr NotificationId FrameMessage = 3;   // the message; for the explorer's user interface only

// The text of these four is a DialogAnswer.
inline constexpr NotificationId DialogAnswered = 50;
inline constexpr NotificationId CalibrationDialogAnswered = 52;
inline constexpr NotificationId ErrorDialogAnswered = 55;
inline constexpr NotificationId CommunicationDialogAnswered = 70;

inline constexpr NotificationId RegisterDtm = 60;
inline constexpr NotificationId RequestClose = 75;
inline constexpr NotificationId ParameterChanged = 100; // the parameter's identifier

inline constexpr NotificationId AddTechnicianPages = 111;
inline constexpr NotificationId AddAnalogOutput = 112;
inline constexpr NotificationId RemoveAnalogOutput = 113;
inline constexpr NotificationId AddDigitalOutput = 114;
inline constexpr NotificationId RemoveDigitalOutput = 115;
inline constexpr NotificationId AddAnalogOutput2 = 116;
inline constexpr NotificationId RemoveAnalogOutput2 = 117;
inline constexpr NotificationId AddDigitalOutput2 = 118;
inline constexpr NotificationId RemoveDigitalOutput2 = 119;
inline constexpr NotificationId ResetCommunication = 120;

inline constexpr NotificationId DownloadRequested = 500;
inline constexpr NotificationId UploadRequested = 501;
inline constexpr NotificationId DownloadEnded = 502; // "Success", "Error" or "Canceled"
inline constexpr NotificationId UploadEnded = 503;   // likewise
inline constexpr wchar_t kTransferSucceeded[] = L"Success";

inline constexpr NotificationId CommunicationError = 550; // empty, or the device's communication status
inline constexpr NotificationId ResponseCode = 551;       // a ResponseCodeInfo element
inline constexpr NotificationId WriteSeveralFailed = 552;
inline constexpr NotificationId WriteSeveralSucceeded = 553;
inline constexpr NotificationId OwedWritesChanged = 560; // what the DTM keeps of the owed writes has changed
/// The RequestNumber of a user interface's request not all of whose values will come. It follows the 550 or 551 that
/// says why, once for each request, and comes before the request's RequestEnded.
inline constexpr NotificationId RequestFailed = 561;
/// The RequestNumber of a user interface's request that the DTM has done with: carried out, failed or dropped. It
/// comes after every notification that the request brought, once for each request.
inline constexpr NotificationId RequestEnded = 562;
/// The identifier of a parameter whose value the device's answer set in the data set, which only an upload or a
/// download exchanges into: what ParameterChanged is for the memory of the device's live values. The two differ so
/// that a window that shows the live values does not take the data set's answer for one of its own.
inline constexpr NotificationId DataSetParameterChanged = 563;

inline constexpr NotificationId ReleasingCommunication = 888;
inline constexpr NotificationId OnlineStateChanged = 999; // an OnlineChange
inline constexpr NotificationId FreeWindow = 2222;        // the identifier of the view

inline constexpr NotificationId MethodPage = 5000; // a MethodPage document
inline constexpr NotificationId MethodEnded = 5001;
} // namespace Notification

/// The button with which the user answered one of the frame's dialogs.
enum class DialogAnswer { None = 0, Abort = 1, Retry = 2, Ignore = 3, Ok = 4, Cancel = 5, Yes = 6, No = 7 };

enum class OnlineChange { CommunicationSet = 0, OnlineAfterRestart = 1, CommunicationReleased = 2 };
