// The response codes of the positioner, and the sets in which its commands answer with them.
#pragma once

#include "dtm/catalogues/CommandRow.h"

namespace ResponseCodes {

using enum EResponseCodeType;

// Defines the positioner's response codes as constant rows and groups them into the sets that its
// commands can answer with. A code's meaning depends on the command: 2, 5, 7 and 8 each have two
// rows that differ in class or text, and a set picks the one that fits. Within a set no code
// stands twice, and the codes ascend. Each set begins with kSuccess and ends with kNotImplemented,
// so a new one should hold both.
inline constexpr ResponseCodeRow kSuccess{0, Success, L"no_command_specific_errors"};
inline constexpr ResponseCodeRow kInvalidSelection{2, MiscWarning, L"invalid_selection"};
// Same code and text as kInvalidSelection, but classed as a data entry error instead of a warning.
inline constexpr ResponseCodeRow kInvalidAddress{2, DataEntryError, L"invalid_selection"};
inline constexpr ResponseCodeRow kTooLarge{3, DataEntryError, L"passed_parameter_too_large"};
inline constexpr ResponseCodeRow kTooSmall{4, DataEntryError, L"passed_parameter_too_small"};
inline constexpr ResponseCodeRow kTooFewBytes{5, ProcessError, L"Too Few Data Bytes"};
inline constexpr ResponseCodeRow kTooFewBytesReceived{5, MiscError, L"too_few_data_bytes_recieved"};
inline constexpr ResponseCodeRow kDeviceError{6, MiscError, L"xmtr_specific_command_error"};
inline constexpr ResponseCodeRow kWriteProtected{7, ModeError, L"in_write_protect_mode"};
inline constexpr ResponseCodeRow kUnspecificError{7, ProcessError, L"no_command_specific_errors"};
inline constexpr ResponseCodeRow kUpdateFailure{8, MiscWarning, L"update_failure"};
// Shares code 8 with kUpdateFailure. Only kStatusRead uses this row; the live and slot reads take
// the other.
inline constexpr ResponseCodeRow kUpdateInProgress{8, MiscWarning, L"update_in_progress"};
inline constexpr ResponseCodeRow kAccessRestricted{16, ModeError, L"access_restricted"};
inline constexpr ResponseCodeRow kBusy{32, MiscError, L"Device is Busy"};
inline constexpr ResponseCodeRow kNotImplemented{64, MiscError, L"Command not implemented"};

inline constexpr ResponseCodeRow kFixedRead[] = {kSuccess, kDeviceError, kAccessRestricted, kNotImplemented};
// Holds kFixedRead with kUpdateFailure added. The rows are written out again, so a change to one
// set does not reach the other.
inline constexpr ResponseCodeRow kLiveRead[] = {kSuccess, kDeviceError, kUpdateFailure, kAccessRestricted,
                                                kNotImplemented};
inline constexpr ResponseCodeRow kAddressWrite[] = {
    kSuccess, kInvalidAddress, kTooFewBytesReceived, kDeviceError, kWriteProtected, kAccessRestricted, kNotImplemented};
inline constexpr ResponseCodeRow kSlotRead[] = {kSuccess,       kInvalidSelection, kTooFewBytes,   kDeviceError,
                                                kUpdateFailure, kAccessRestricted, kNotImplemented};
inline constexpr ResponseCodeRow kReadByTag[] = {kSuccess, kTooFewBytesReceived, kDeviceError, kAccessRestricted,
                                                 kNotImplemented};
inline constexpr ResponseCodeRow kLabelWrite[] = {kSuccess,        kTooFewBytesReceived, kDeviceError,
                                                  kWriteProtected, kAccessRestricted,    kNotImplemented};
inline constexpr ResponseCodeRow kStatusRead[] = {kSuccess, kDeviceError, kUpdateInProgress, kAccessRestricted,
                                                  kNotImplemented};
inline constexpr ResponseCodeRow kSelectionWrite[] = {kSuccess,     kInvalidSelection, kTooFewBytes,
                                                      kDeviceError, kUnspecificError,  kAccessRestricted,
                                                      kBusy,        kNotImplemented};
inline constexpr ResponseCodeRow kBurstRead[] = {kSuccess, kAccessRestricted, kBusy, kNotImplemented};
// The only set without kAccessRestricted: code 16 has no row here.
inline constexpr ResponseCodeRow kTuningRead[] = {kSuccess, kDeviceError, kUnspecificError, kNotImplemented};
// Adds the two limit codes, 3 and 4, to what kSelectionWrite holds, because a number can be too
// large or too small where a selection can only be invalid.
inline constexpr ResponseCodeRow kValueWrite[] = {kSuccess,     kInvalidSelection, kTooLarge,        kTooSmall,
                                                  kTooFewBytes, kDeviceError,      kUnspecificError, kAccessRestricted,
                                                  kBusy,        kNotImplemented};
inline constexpr ResponseCodeRow kPressureRead[] = {kSuccess, kAccessRestricted, kNotImplemented};
inline constexpr ResponseCodeRow kRecordRead[] = {kSuccess, kDeviceError, kAccessRestricted, kBusy, kNotImplemented};

// Commands 200 and 201, which read and write lists of device variables by their index.
inline constexpr ResponseCodeRow kListRead[] = {kSuccess,          kInvalidAddress, kTooFewBytesReceived, kDeviceError,
                                                kAccessRestricted, kBusy,           kNotImplemented};
// Code 7 means write protection here, whereas in kValueWrite it is kUnspecificError.
inline constexpr ResponseCodeRow kListWrite[] = {
    kSuccess,     kInvalidAddress, kTooLarge,         kTooSmall, kTooFewBytesReceived,
    kDeviceError, kWriteProtected, kAccessRestricted, kBusy,     kNotImplemented};

} // namespace ResponseCodes
