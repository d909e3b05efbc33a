#include "dtm/core/CBatchService.h"

#include "dtm/device_model/commands/CHARTCommand.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"
#include "dtm/hart/CHARTCommunicationService.h"
#include "dtm/runtime/CatchRule.h"

namespace {

constexpr std::size_t kIndexBytes = 2;
/// The most that the indexes and values of one command may come to.
constexpr std::size_t kMaxDataBytes = 65;

} // namespace

void CBatchService::Execute(const std::function<WriteDocument()>& list)
{
    try {
        ExchangeList(list());
    } catch (...) {
        const CBaseException cause = CurrentException();
        // This is how the communication service reports response code 0 with too few data bytes.
        OnFailed(cause.GetErrorCode() == ErrorCode::InvalidCommunicationData);
        throw CBaseException(Here(), L"Error during executing command " + std::to_wstring(m_commandNumber) + L"!",
                             cause.Format(L"%m %d"));
    }
}

void CBatchService::ExchangeList(const WriteDocument& list)
{
    std::unique_ptr<CHARTCommand> command = NewCommand();
    std::size_t used = 0;

    // An identifier that is listed twice has its first value twice.
    for (const WriteDocument::Parameter& element : list.parameters) {
        const ParameterId id = element.Id();
        CPrimitiveParameter& parameter = m_memory.GetPrimitiveParameter(id);
        Prepare(parameter, element.value);

        const std::size_t size = kIndexBytes + parameter.GetRawSize();
        if (used + size > kMaxDataBytes) {
            Exchange(std::exchange(command, NewCommand()));
            used = 0;
        }

        const DeviceVariables::Row& variable = FindVariable(id);
        command->AddRequestWord(variable.index);
        AddRequestData(*command, variable);
        command->AddIndexedResponseItem(id);
        used += size;
    }
    Exchange(std::move(command));
}

// The command knows its response codes, so that a refusal tells the user interface what it means.
std::unique_ptr<CHARTCommand> CBatchService::NewCommand() const
{
    auto command = std::make_unique<CHARTCommand>(m_commandNumber);
    for (const ResponseCodeRow& code : m_responseCodes)
        command->AddResponseCode({code.code, code.type, code.descriptionKey});
    return command;
}

void CBatchService::ReportRefusal(const HartResponseStatus& status)
{
    m_communication.ReportResponse(status, {.number = m_commandNumber});
}

const DeviceVariables::Row& CBatchService::FindVariable(ParameterId id) const
{
    const DeviceVariables::Row* variable = DeviceVariables::FindByParameter(id);
    if (!variable || (m_commandNumber == DeviceVariables::kWriteCommand && !variable->writable))
        throw std::out_of_range("no device id found for generated id");
    return *variable;
}

void CBatchService::Exchange(std::unique_ptr<CCommand> command)
{
    CCommandAssembler& assembler = m_communication.GetAssembler();
    assembler.RemoveCommand(m_commandNumber);
    assembler.AddCommand(std::move(command), m_commandNumber);
    OnAnswered(m_communication.DataExchange({.number = m_commandNumber}));
}
