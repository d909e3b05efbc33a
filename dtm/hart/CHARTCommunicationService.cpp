#include "dtm/hart/CHARTCommunicationService.h"

#include "common/xml/Escape.h"
#include "dtm/device_model/CHartBaseLibraryInterfaces.h"
#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/commands/CCommandIdentifierHelper.h"
#include "dtm/device_model/commands/CHARTCommand.h"
#include "dtm/hart/CAutoHARTAccessRelease.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CStringUtilities.h"

namespace {

// How long an exchange waits for the HART access lock, in milliseconds.
constexpr DWORD kDataExchangeWait = 10'000;
constexpr DWORD kRawCommandWait = 5'000;

constexpr wchar_t kExchangeFailed[] = L"Error during communication with synchronizer!";

std::wstring TextOf(const std::wstring& key)
{
    return key.empty() ? key : GetLanguageSupport().GetText(key);
}

std::wstring Attribute(const std::wstring& name, const std::wstring& value)
{
    return L' ' + name + L"=\"" + xml::Escape(value) + L'"';
}

/// What a code means stays empty when the command does not know it.
std::wstring ResponseCodeInfo(const CommandIdentifier& command, unsigned code, const CHARTResponseCode* known)
{
    return L"<ResponseCodeInfo" + Attribute(L"commandNumber", std::to_wstring(command.number)) +
           Attribute(L"commandTransaction", std::to_wstring(command.transaction)) +
           Attribute(L"responseCode", std::to_wstring(code)) +
           Attribute(L"responseCodeType", known ? std::to_wstring(static_cast<int>(known->GetType())) : L"") +
           Attribute(L"responseCodeDescription", known ? TextOf(known->GetDescription()) : L"") +
           Attribute(L"responseCodeHelp", known ? TextOf(known->GetHelp()) : L"") + L"/>";
}

} // namespace

bool CHARTCommunicationService::Read(ParameterId id)
{
    CommandIdentifier command;
    try {
        command = GetSelector().GetIdentifier(id, CommandDirection::Read);
    } catch (const std::runtime_error&) {
        return false; // the selector has logged it
    }
    return Transfer(command);
}

bool CHARTCommunicationService::Write(ParameterId id)
{
    CommandIdentifier command;
    try {
        command = GetSelector().GetIdentifier(id, CommandDirection::Write);
    } catch (const std::runtime_error& failure) {
        Services().GetDeviceModelLogger().LogError(L"Can't find an identifier to write parameter." +
                                                       Services().GetNameLookup().GetName(id),
                                                   CStringUtilities::FromAnsi(failure.what()));
        // Nothing went out, so nothing was taken: the write fails as one that the positioner refused, its values out
        // of the model before its window hears of it.
        Exchanged(false);
        ReportRequestFailed();
        return false;
    }
    return Transfer(command);
}

bool CHARTCommunicationService::HandleCommunicationRequest(const CommunicationRequest& request)
{
    if (request.kind != CommunicationRequest::Kind::Command)
        return CCommunicationService::HandleCommunicationRequest(request);

    // A command that is run is answered as a read or a write is: whoever waits for it hears what the device said,
    // and a refusal fails it instead of passing for done.
    return Transfer(CCommandIdentifierHelper::ReadFromXML(request.text));
}

void CHARTCommunicationService::SetLibraryInterfaces(const CBaseLibraryInterfaces& interfaces)
{
    if (const auto* hart = dynamic_cast<const CHartBaseLibraryInterfaces*>(&interfaces))
        m_access = hart->GetHartAccessSynchron();
}

HartResponseStatus CHARTCommunicationService::DataExchange(const CommandIdentifier& command)
{
    const HartResponseStatus status = Run(command);
    Exchanged(status.value == CHARTResponseCode::kSuccess);
    return status;
}

HartResponseStatus CHARTCommunicationService::Run(const CommandIdentifier& command)
{
    HartResponseStatus status;
    RunExchange([&] {
        const std::wstring response = Exchange(command, kDataExchangeWait, status);
        // Whoever waits for the missing values must learn that they will not come.
        if (status.value == CHARTResponseCode::kSuccess && !GetAssembler().ProcessResponse(response, command, m_values))
            throw CBaseException(Here(), ErrorCode::InvalidCommunicationData,
                                 L"The response is too short: " + response);
    });
    return status;
}

std::wstring CHARTCommunicationService::ExecuteRawCommand(const CommandIdentifier& command, HartResponseStatus& status)
{
    std::wstring response;
    RunExchange([&] { response = Exchange(command, kRawCommandWait, status); });
    return response;
}

CHARTCommunicationService::Serving::Serving(CHARTCommunicationService& service, std::function<void()> failed)
    : m_service(service), m_failed(std::move(failed))
{
    m_service.m_servingFailed = false;
    m_service.m_serving = this;
}

CHARTCommunicationService::Serving::~Serving()
{
    m_service.m_serving = nullptr;
}

CHARTCommunicationService::Packing::Packing(CHARTCommunicationService& service, IExchangeValues& values)
    : m_service(service)
{
    m_service.m_values = &values;
}

CHARTCommunicationService::Packing::~Packing()
{
    m_service.m_values = nullptr;
}

void CHARTCommunicationService::ReportFailedExchange(const std::wstring& text)
{
    Notify(Notification::CommunicationError, text);
    ReportRequestFailed();
}

// 550 and 551 reach every user interface, and name no request: this tells the one that waits for it.
void CHARTCommunicationService::ReportRequestFailed()
{
    const Serving* serving = m_serving;
    if (serving && serving->m_failed && !m_servingFailed.exchange(true))
        serving->m_failed();
}

bool CHARTCommunicationService::Transfer(const CommandIdentifier& command)
{
    const HartResponseStatus status = Run(command);
    const bool carriedOut = WasCarriedOut(status, command);
    Exchanged(carriedOut);
    if (!m_suppressReport)
        ReportResponse(status, command);
    return carriedOut;
}

// What a write did not give the positioner is out of the model before the windows hear of its failure, so that a
// window that reads the model on the notification reads the positioner's value.
void CHARTCommunicationService::Exchanged(bool carriedOut)
{
    if (m_values)
        m_values->Exchanged(carriedOut);
}

std::wstring CHARTCommunicationService::Exchange(const CommandIdentifier& command, unsigned long lockWait,
                                                 HartResponseStatus& status)
{
    const std::wstring request = GetAssembler().BuildRequest(command, m_values);
    if (!m_access)
        throw CBaseException(Here(), ErrorCode::NotInitialized);

    const CAutoHARTAccessRelease access(*m_access, lockWait);
    if (!access.IsAccessGranted())
        throw CBaseException(Here(), ErrorCode::Timeout, L"The HART access lock was not granted");
    if (!m_access->IsConnected())
        m_access->Reconnect();
    return m_access->DataExchange(static_cast<std::uint8_t>(command.number), request, status);
}

void CHARTCommunicationService::RunExchange(const std::function<void()>& exchange, const Here& where)
{
    // What the device did not take is out of the model before the frame and the windows are told.
    const auto giveUp = [&](bool carriedOut) {
        GetOptimizer().Clear();
        SetIsCommunicating(false);
        Exchanged(carriedOut);
    };

    SetIsCommunicating(true);
    try {
        exchange();
    } catch (const CBaseException& failure) {
        // A short answer keeps its code: unlike after any other failure, the device has carried the command out.
        const bool shortAnswer = failure.GetErrorCode() == ErrorCode::InvalidCommunicationData;
        giveUp(shortAnswer);
        ReportError(kExchangeFailed, failure.Format(L"%s %m %d"), kExchangeFailed);
        ReportFailedExchange();
        if (shortAnswer)
            throw;
        throw CBaseException(where, std::wstring(), kExchangeFailed);
    } catch (...) {
        giveUp(false);
        ReportFailedExchange();
        throw;
    }
    SetIsCommunicating(false);
}

bool CHARTCommunicationService::WasCarriedOut(const HartResponseStatus& status, const CommandIdentifier& identifier)
{
    if (status.value == CHARTResponseCode::kSuccess)
        return true;
    const CHARTCommand* command =
        status.kind == HartResponseStatus::Kind::CommandResponse ? FindCommand(identifier) : nullptr;
    const CHARTResponseCode* code = command ? command->FindResponseCode(status.value, identifier.transaction) : nullptr;
    return code && code->IsMereWarning();
}

void CHARTCommunicationService::ReportResponse(const HartResponseStatus& status, const CommandIdentifier& identifier)
{
    if (status.kind == HartResponseStatus::Kind::CommunicationStatus) {
        if (status.value != 0)
            ReportFailedExchange(std::to_wstring(status.value));
        return;
    }

    // A command that the DTM does not know has no table of its codes, but the positioner's refusal fails it all the
    // same: the window hears the code, with no meaning, as it hears one that a known command's table lacks.
    const CHARTCommand* command = FindCommand(identifier);
    const CHARTResponseCode* code = command ? command->FindResponseCode(status.value, identifier.transaction) : nullptr;
    if (!code)
        Services().GetDeviceModelLogger().Log(ModelLogLevel::Warning,
                                              command ? L"Unknown response code received"
                                                      : L"Response to a command that the DTM does not know",
                                              L"Command " + std::to_wstring(identifier.number) + L" Transaction " +
                                                  std::to_wstring(identifier.transaction));
    Notify(Notification::ResponseCode, ResponseCodeInfo(identifier, status.value, code));
    // Only a response of code 0 is unpacked: the values of any other will not come.
    if (status.value != CHARTResponseCode::kSuccess)
        ReportRequestFailed();
}

const CHARTCommand* CHARTCommunicationService::FindCommand(const CommandIdentifier& identifier)
{
    const auto* command = dynamic_cast<const CHARTCommand*>(GetAssembler().GetCommand(identifier.number));
    return command && identifier.transaction < command->GetTransactionCount() ? command : nullptr;
}
