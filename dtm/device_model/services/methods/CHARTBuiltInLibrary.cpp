#include "dtm/device_model/services/methods/CHARTBuiltInLibrary.h"

#include "common/CConversions.h"
#include "dtm/device_model/IIdentificationService.h"
#include "dtm/device_model/commands/CCommandAssembler.h"
#include "dtm/device_model/commands/CHARTCommand.h"
#include "dtm/device_model/commands/ICommandBasedCommunication.h"
#include "dtm/device_model/commands/ICommunication.h"
#include "dtm/device_model/commands/IHARTCommunication.h"
#include "dtm/device_model/parameters/CBitEnumParameter.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/services/CaughtFailure.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/device_model/services/methods/CBuiltInMasks.h"
#include "dtm/device_model/services/methods/CMethodEnvironment.h"
#include "dtm/device_model/services/methods/MethodExceptions.h"

namespace {

using Code = CBuiltInAbortException::Code;

constexpr CommandIdentifier kReadAdditionalStatus{48, 0};
constexpr std::uint8_t kMoreStatusAvailable = 0x10;
constexpr std::chrono::milliseconds kPauseBeforeRetry{200};

void CheckAbort(unsigned bits, const CBuiltInMasks::Pair& masks)
{
    if (bits & masks.abort)
        throw CBuiltInAbortException{Code::MaskMatched};
}

void CopyStatus(const HartResponseStatus& answer, CHARTBuiltInLibrary::StatusBytes* status)
{
    if (status)
        *status = {answer.value, answer.value, answer.deviceStatus};
}

} // namespace

void CHARTBuiltInLibrary::Send(const CommandIdentifier& command, StatusBytes* status)
{
    Exchange([&](IHARTCommunication& hart) {
        const HartResponseStatus answer = hart.DataExchange(command);
        const CBuiltInMasks masks = GetMasks();
        const bool isResponse = answer.kind == HartResponseStatus::Kind::CommandResponse;
        const auto& firstByte = isResponse ? masks.responseCode : masks.communicationStatus;
        CheckAbort(answer.deviceStatus, masks.deviceStatus);
        CheckAbort(answer.value, firstByte);
        if ((answer.deviceStatus & masks.deviceStatus.retry) || (answer.value & firstByte.retry))
            return Next::Repeat;

        CopyStatus(answer, status);
        const bool followUp = status && (answer.deviceStatus & kMoreStatusAvailable);
        return followUp ? ReadMoreStatus(hart, nullptr, nullptr) : Next::Done;
    });
}

void CHARTBuiltInLibrary::SendCommand(const CommandIdentifier& command)
{
    StatusBytes status{};
    Send(command, &status);
}

void CHARTBuiltInLibrary::GetMoreStatus(StatusBytes* status, MoreStatusBytes* data)
{
    Exchange([&](IHARTCommunication& hart) { return ReadMoreStatus(hart, status, data); });
}

void CHARTBuiltInLibrary::DisplayResponseStatus(unsigned commandNumber, unsigned responseCode)
{
    ShowMessage(DescribeResponseCode(commandNumber, responseCode), CMethodPage::Buttons::Ok);
}

void CHARTBuiltInLibrary::DisplayXmtrStatus(ParameterId variable, unsigned status)
{
    std::wstring text = L"Transmitter variable " + std::to_wstring(variable) + L" and response code " +
                        std::to_wstring(status) + L":\r\n";
    if (const auto* bits = dynamic_cast<CBitEnumParameter*>(GetEnvironment().GetParameters().GetParameter(variable))) {
        for (const CPossibleEnumValue& entry : bits->GetPossibleValues()) {
            if (entry.value & status)
                text += bits->GetPossibleValueText(entry.value) + L"\r\n";
        }
    } else {
        text += L"Failed to get description.\r\n";
    }
    ShowMessage(text, CMethodPage::Buttons::Ok);
}

// Each attempt is judged by its own answer alone, so the status of a repeated one leaves no trace.
void CHARTBuiltInLibrary::Exchange(const Attempt& attempt)
{
    for (unsigned retries = 0; TryOnce(attempt) == Next::Repeat; ++retries) {
        if (retries == CBuiltInMasks::kRetryLimit) {
            throw CBuiltInAbortException{Code::RetriesExceeded,
                                         L"The number of retries is " + std::to_wstring(retries) + L", it is exceeded"};
        }
        GetEnvironment().Pause(kPauseBeforeRetry);
    }
}

CHARTBuiltInLibrary::Next CHARTBuiltInLibrary::TryOnce(const Attempt& attempt)
{
    if (!GetEnvironment().GetIdentification().Identify())
        throw CBuiltInAbortException{Code::WrongDevice, L"Wrong device or no device available"};
    auto* hart = dynamic_cast<IHARTCommunication*>(GetEnvironment().GetCommunication());
    if (!hart)
        throw CBuiltInAbortException{Code::NotHart, L"Can't cast to CHARTCommunicationService"};

    try {
        return attempt(*hart);
    } catch (const CBuiltInAbortException&) {
        throw;
    } catch (...) {
        throw CBuiltInAbortException{Code::ExchangeFailed, GetCaughtErrorText()};
    }
}

CHARTBuiltInLibrary::Next CHARTBuiltInLibrary::ReadMoreStatus(IHARTCommunication& hart, StatusBytes* status,
                                                              MoreStatusBytes* data)
{
    HartResponseStatus answer;
    const std::wstring hex = hart.ExecuteRawCommand(kReadAdditionalStatus, answer);
    CopyStatus(answer, status);
    if (data) {
        std::vector<std::uint8_t> bytes = CConversions::to_byte_array(hex);
        bytes.resize(data->size());
        std::ranges::copy(bytes, data->begin());
    }

    const CBuiltInMasks::Pair masks = GetMasks().moreStatus;
    CheckAbort(answer.deviceStatus, masks);
    return answer.deviceStatus & masks.retry ? Next::Repeat : Next::Done;
}

// A code that the catalogue does not explain is shown as its number.
std::wstring CHARTBuiltInLibrary::DescribeResponseCode(unsigned commandNumber, unsigned responseCode) const
{
    auto* communication = dynamic_cast<ICommandBasedCommunication*>(GetEnvironment().GetCommunication());
    if (!communication)
        return {};
    const auto* command = dynamic_cast<const CHARTCommand*>(communication->GetAssembler().GetCommand(commandNumber));
    const CHARTResponseCode* code = command ? command->GetResponseCode(responseCode) : nullptr;
    return Translate(L"DISPLAY_RESPONSE_STATUS") + L": " +
           (code ? Translate(code->GetDescription()) : std::to_wstring(responseCode));
}
