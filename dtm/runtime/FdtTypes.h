// The enumerations of the FDT schemas and their texts.
#pragma once

#include <string>
#include <string_view>

// The values are positions in the text table, so a new enumerator needs its text at the same place
// there.
enum class CommunicationError : int {
    // Has the empty text.
    None = 0,
    Abort,
    NoConnection,
    InvalidCommunicationReference,
    NotSupportedFeature,
    Busy,
    NoParallelServices,
    Timeout,
    NoPendingRequest,
    DtmSpecific,
    UnknownError,
    SequenceTimeExpired,
};
// A zero-initialised value is Exclamation, although a value out of range is written as
// Information.
enum class MessageType : int { Exclamation = 0, Information, Question, Stop };
// Zero is AbortRetryIgnore, while a value out of range is written as Ok.
enum class MessageButtons : int { AbortRetryIgnore = 0, Ok, OkCancel, RetryCancel, YesNo, YesNoCancel };
enum class MessageButton : int { Abort = 0, Retry, Ignore, Ok, Cancel, Yes, No };
// Each button is one higher than in MessageButton, because NoButton takes 0: Ok is 4 here and 3
// there. A plain cast between the two would name the wrong button.
enum class MessageResult : int { NoButton = 0, Abort, Retry, Ignore, Ok, Cancel, Yes, No };
enum class OperationPhase : int { NotSupported = 0, Engineering, Commissioning, Runtime, Service };
// The order matters for the texts: Observer is 0 and PlanningEngineer is 3.
enum class UserLevel : int { Observer = 0, Operator, Maintenance, PlanningEngineer };
enum class DataSetState : int { Default = 0, ValidModified, InvalidModified, AllDataLoaded };
enum class FdtVersion : int { V1_2 = 0, V1_2_1 };
enum class DeviceGraphicState : int { Device = 0, Diagnosis, Oem };
enum class DocumentClassification : int { Help = 0, TechnicalDocumentation, OrderingInformation, Miscellaneous };
enum class CommunicationType : int { Supported = 0, Required };
enum class DataSetFormatKind : int { Full = 0, Partial };
// None converts to the empty text; the named applications run from 1 to 16.
enum class ApplicationId : int {
    None = 0,
    AdjustSetValue,
    AssetManagement,
    AuditTrail,
    Configuration,
    Diagnosis,
    Force,
    Management,
    Observe,
    OfflineCompare,
    OfflineParameterize,
    OnlineCompare,
    OnlineParameterize,
    Identify,
    Calibration,
    MainOperation,
    NetworkManagement,
};
// None converts to the empty text; the named types run from 1, Byte, to 20, DtmSpecific.
enum class FdtDataType : int {
    None = 0,
    Byte,
    Float,
    Double,
    Int,
    Unsigned,
    Enumerator,
    BitEnumerator,
    Index,
    Ascii,
    PackedAscii,
    Password,
    BitString,
    HexString,
    Date,
    Time,
    DateAndTime,
    Duration,
    Binary,
    Structured,
    DtmSpecific,
};

// A value outside its enumeration gives the schema's default where there is one, else the empty text.
std::wstring CommunicationErrorToText(CommunicationError value);
// The default is messageInformation.
std::wstring MessageTypeToText(MessageType value);
// The default is buttonsOk.
std::wstring MessageButtonsToText(MessageButtons value);
// Has no default.
std::wstring MessageButtonToText(MessageButton value);
// The default is notSupported.
std::wstring OperationPhaseToText(OperationPhase value);
// The default is observer.
std::wstring UserLevelToText(UserLevel value);
// The default is the text "default".
std::wstring DataSetStateToText(DataSetState value);
// The default is "Fdt 1.2".
std::wstring FdtVersionToText(FdtVersion value);
// This and the functions that follow have no default.
std::wstring DeviceGraphicStateToText(DeviceGraphicState value);
std::wstring DocumentClassificationToText(DocumentClassification value);
std::wstring CommunicationTypeToText(CommunicationType value);
std::wstring DataSetFormatKindToText(DataSetFormatKind value);
std::wstring ApplicationIdToText(ApplicationId value);
std::wstring DataTypeToText(FdtDataType value);

// Case matters; an unknown text gives the enumeration's first value.
MessageResult MessageResultFromText(std::wstring_view text);
OperationPhase OperationPhaseFromText(std::wstring_view text);
UserLevel UserLevelFromText(std::wstring_view text);
DataSetState DataSetStateFromText(std::wstring_view text);
