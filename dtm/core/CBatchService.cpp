#include "dtm/core/CBatchService.h"

#include "common/CConversions.h"
#include "dtm/device_model/commands/CHARTCommand.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"
#include "dtm/hart/CHARTCommunicationService.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"

#include <map>

namespace {

constexpr std::size_t kIndexBytes = 2;
/// The most that the indexes and values of one command may come to.
constexpr std::size_t kMaxDataBytes = 65;

struct ListElement {
    std::wstring id;
    std::wstring value;
};

/// Every element with an id counts, whatever its name. An identifier that is listed twice has its first value twice.
std::vector<ListElement> ReadList(const std::wstring& list)
{
    std::vector<ListElement> elements;
    std::map<std::wstring, std::wstring> firstValues;
    for (const xml::Node& node : GetXMLLoader().LoadFromString(list).SelectAll(L"//*[@id]")) {
        const auto& [id, value] = *firstValues.try_emplace(node.Attribute(L"id"), node.Attribute(L"value")).first;
        elements.push_back({id, value});
    }
    return elements;
}

} // namespace

void CBatchService::Execute(const std::wstring& list)
{
    try {
        ExchangeList(list);
    } catch (...) {
        const CBaseException cause = CurrentException();
        // This is how the communication service reports response code 0 with too few data bytes.
        OnFailed(cause.GetErrorCode() == ErrorCode::InvalidCommunicationData);
        throw CBaseException(Here(), L"Error during executing command " + std::to_wstring(m_commandNumber) + L"!",
                             cause.Format(L"%m %d"));
    }
}

void CBatchService::ExchangeList(const std::wstring& list)
{
    auto command = std::make_unique<CHARTCommand>(m_commandNumber);
    std::size_t used = 0;

    for (const ListElement& element : ReadList(list)) {
        const auto id = static_cast<ParameterId>(CConversions::to_uint(element.id));
        CPrimitiveParameter& parameter = m_memory.GetPrimitiveParameter(id);
        Prepare(parameter, element.value);

        const std::size_t size = kIndexBytes + parameter.GetRawSize();
        if (used + size > kMaxDataBytes) {
            Exchange(std::exchange(command, std::make_unique<CHARTCommand>(m_commandNumber)));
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

void CBatchService::ReportRefusal(const HartResponseStatus& status)
{
    m_communication.ReportFailedExchange(
        status.kind == HartResponseStatus::Kind::CommunicationStatus ? std::to_wstring(status.value) : L"");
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
