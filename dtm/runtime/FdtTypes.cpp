/*
 * Converts the FDT enumerations to their document texts, and four of them back. Each public
 * function picks a table and perhaps a fallback, then leaves the work to ToText or FromText. Since
 * an enumerator's value is its position in the table, a table and its enumeration must change
 * together; a mismatch still compiles but gives wrong texts.
 */
#include "dtm/runtime/FdtTypes.h"

#include <algorithm>
#include <span>

namespace {

// Each table is indexed by the enumeration's value.
constexpr std::wstring_view kCommunicationErrorTexts[] = {L"",
                                                          L"abort",
                                                          L"noConnection",
                                                          L"invalidCommunicationReference",
                                                          L"notSupportedFeature",
                                                          L"busy",
                                                          L"noParallelServices",
                                                          L"timeout",
                                                          L"noPendingRequest",
                                                          L"dtmSpecific",
                                                          L"unknownError",
                                                          L"sequenceTimeExpired"};
// Position 1, messageInformation, is also what a value outside the table becomes.
constexpr std::wstring_view kMessageTypeTexts[] = {L"messageExclamation", L"messageInformation", L"messageQuestion",
                                                   L"messageStop"};
constexpr std::wstring_view kMessageButtonsTexts[] = {
    L"buttonsAbortRetryIgnore", L"buttonsOk",    L"buttonsOkCancel",
    L"buttonsRetryCancel",      L"buttonsYesNo", L"buttonsYesNoCancel"};
// There is no entry for "no button" here, so positions are one lower than in kMessageResultTexts:
// buttonOk is 3 here and 4 there.
constexpr std::wstring_view kMessageButtonTexts[] = {L"buttonAbort",  L"buttonRetry", L"buttonIgnore", L"buttonOk",
                                                     L"buttonCancel", L"buttonYes",   L"buttonNo"};
// Position 0 serves both directions: it replaces a value out of range and answers an unknown text.
constexpr std::wstring_view kOperationPhaseTexts[] = {L"notSupported", L"engineering", L"commissioning", L"runtime",
                                                      L"service"};
constexpr std::wstring_view kUserLevelTexts[] = {L"observer", L"operator", L"maintenance", L"planningEngineer"};
constexpr std::wstring_view kDataSetStateTexts[] = {L"default", L"validModified", L"invalidModified", L"allDataLoaded"};
// These texts contain a blank, which is part of what is written.
constexpr std::wstring_view kFdtVersionTexts[] = {L"Fdt 1.2", L"Fdt 1.2.1"};
constexpr std::wstring_view kDeviceGraphicStateTexts[] = {L"device", L"diagnosis", L"oem"};
constexpr std::wstring_view kDocumentClassificationTexts[] = {L"help", L"technicalDocumentation",
                                                              L"orderingInformation", L"miscellaneous"};
constexpr std::wstring_view kCommunicationTypeTexts[] = {L"supported", L"required"};
constexpr std::wstring_view kDataSetFormatKindTexts[] = {L"full", L"partial"};
// The empty first entry belongs to None. The order follows the enumeration and not the alphabet:
// fdtIdentify is 13, after fdtOnlineParameterize at 12, so sorting the entries would give wrong
// texts.
constexpr std::wstring_view kApplicationIdTexts[] = {L"",
                                                     L"fdtAdjustSetValue",
                                                     L"fdtAssetManagement",
                                                     L"fdtAuditTrail",
                                                     L"fdtConfiguration",
                                                     L"fdtDiagnosis",
                                                     L"fdtForce",
                                                     L"fdtManagement",
                                                     L"fdtObserve",
                                                     L"fdtOfflineCompare",
                                                     L"fdtOfflineParameterize",
                                                     L"fdtOnlineCompare",
                                                     L"fdtOnlineParameterize",
                                                     L"fdtIdentify",
                                                     L"fdtCalibration",
                                                     L"fdtMainOperation",
                                                     L"fdtNetworkManagement"};
// Rows hold six entries, so they start at 0, 6, 12 and 18: enumerator is 6, bitString 12 and
// binary 18.
constexpr std::wstring_view kDataTypeTexts[] = {
    L"",           L"byte",          L"float",      L"double", L"int",         L"unsigned",
    L"enumerator", L"bitEnumerator", L"index",      L"ascii",  L"packedAscii", L"password",
    L"bitString",  L"hexString",     L"date",       L"time",   L"dateAndTime", L"duration",
    L"binary",     L"structured",    L"dtmSpecific"};
// Used only for reading, to turn the text of an answer into a MessageResult.
constexpr std::wstring_view kMessageResultTexts[] = {L"nobutton", L"buttonAbort",  L"buttonRetry", L"buttonIgnore",
                                                     L"buttonOk", L"buttonCancel", L"buttonYes",   L"buttonNo"};

using Texts = std::span<const std::wstring_view>;

// A negative value becomes a huge index in the conversion, so the single comparison catches both
// ends. For the two FDT versions, 1 gives "Fdt 1.2.1", while 2 and -1 give the empty text.
template <class Enum>
std::wstring ToText(Texts texts, Enum value)
{
    const auto index = static_cast<std::size_t>(value);
    return std::wstring(index < texts.size() ? texts[index] : L"");
}

// Swaps a value out of range for the fallback and then looks it up as usual. MessageType 7 lies
// beyond the four entries and gives messageInformation. The fallback must itself lie inside the
// table, or the result is empty after all.
template <class Enum>
std::wstring ToText(Texts texts, Enum value, Enum fallback)
{
    return ToText(texts, static_cast<std::size_t>(value) < texts.size() ? value : fallback);
}

// The position of the exact match becomes the value: "runtime" is found at 3 and gives
// OperationPhase::Runtime. Without a match the result is value 0, so a caller cannot tell an
// unknown text from the first entry.
template <class Enum>
Enum FromText(Texts texts, std::wstring_view text)
{
    const auto found = std::ranges::find(texts, text);
    return found != texts.end() ? static_cast<Enum>(found - texts.begin()) : Enum{};
}

} // namespace

// None and a value out of range both give the empty text, so the result does not tell them apart.
std::wstring CommunicationErrorToText(CommunicationError value)
{
    return ToText(kCommunicationErrorTexts, value);
}

std::wstring MessageTypeToText(MessageType value)
{
    return ToText(kMessageTypeTexts, value, MessageType::Information);
}

std::wstring MessageButtonsToText(MessageButtons value)
{
    return ToText(kMessageButtonsTexts, value, MessageButtons::Ok);
}

// There is no fallback button: a value above No, which is 6, gives the empty text.
std::wstring MessageButtonToText(MessageButton value)
{
    return ToText(kMessageButtonTexts, value);
}

std::wstring OperationPhaseToText(OperationPhase value)
{
    return ToText(kOperationPhaseTexts, value, OperationPhase::NotSupported);
}

std::wstring UserLevelToText(UserLevel value)
{
    return ToText(kUserLevelTexts, value, UserLevel::Observer);
}

std::wstring DataSetStateToText(DataSetState value)
{
    return ToText(kDataSetStateTexts, value, DataSetState::Default);
}

// A value out of range is written as the older of the two, "Fdt 1.2".
std::wstring FdtVersionToText(FdtVersion value)
{
    return ToText(kFdtVersionTexts, value, FdtVersion::V1_2);
}

std::wstring DeviceGraphicStateToText(DeviceGraphicState value)
{
    return ToText(kDeviceGraphicStateTexts, value);
}

std::wstring DocumentClassificationToText(DocumentClassification value)
{
    return ToText(kDocumentClassificationTexts, value);
}

std::wstring CommunicationTypeToText(CommunicationType value)
{
    return ToText(kCommunicationTypeTexts, value);
}

std::wstring DataSetFormatKindToText(DataSetFormatKind value)
{
    return ToText(kDataSetFormatKindTexts, value);
}

// The empty text stands for None as well as for a value out of range.
std::wstring ApplicationIdToText(ApplicationId value)
{
    return ToText(kApplicationIdTexts, value);
}

std::wstring DataTypeToText(FdtDataType value)
{
    return ToText(kDataTypeTexts, value);
}

// An empty or unknown text gives NoButton, so it is never mistaken for a pressed button.
MessageResult MessageResultFromText(std::wstring_view text)
{
    return FromText<MessageResult>(kMessageResultTexts, text);
}

// "notSupported" and an unknown text both give NotSupported.
OperationPhase OperationPhaseFromText(std::wstring_view text)
{
    return FromText<OperationPhase>(kOperationPhaseTexts, text);
}

// An unknown text gives Observer, the same level that UserLevelToText falls back to.
UserLevel UserLevelFromText(std::wstring_view text)
{
    return FromText<UserLevel>(kUserLevelTexts, text);
}

// An unknown text gives Default, just as the text "default" does.
DataSetState DataSetStateFromText(std::wstring_view text)
{
    return FromText<DataSetState>(kDataSetStateTexts, text);
}
