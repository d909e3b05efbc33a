// What commands 200 and 201 share: it cuts a ParameterList document into commands and exchanges them in order.
#pragma once

#include "dtm/catalogues/CommandRow.h"
#include "dtm/catalogues/DeviceVariables.h"
#include "dtm/runtime/HartResponseStatus.h"

#include "dtm/core/WriteDocument.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

class CCommand;
class CHARTCommand;
class CHARTCommunicationService;
class CPrimitiveParameter;
class IVirtualMemory;

/// Worker thread only. The commands are not in the catalogue: each is assembled for its one exchange.
class CBatchService {
public:
    virtual ~CBatchService() = default;

protected:
    /// `responseCodes` are those that the device answers the command with.
    CBatchService(std::uint8_t commandNumber, std::span<const ResponseCodeRow> responseCodes,
                  CHARTCommunicationService& communication, IVirtualMemory& memory)
        : m_communication(communication),
          m_commandNumber(commandNumber),
          m_responseCodes(responseCodes),
          m_memory(memory)
    {
    }

    /// Throws CBaseException at the first failure, also of `list`, which gives the document. The commands exchanged
    /// until then stay done.
    void Execute(const std::function<WriteDocument()>& list);

    /// Runs for each element before the command is chosen that will carry it.
    virtual void Prepare(CPrimitiveParameter& /*parameter*/, const std::wstring& /*value*/) {}
    /// Adds what follows the variable's index in the request.
    virtual void AddRequestData(CCommand& /*command*/, const DeviceVariables::Row& /*variable*/) {}
    /// Throwing ends the list.
    virtual void OnAnswered(const HartResponseStatus& status) = 0;
    /// Runs when the list has failed. `lastCarriedOut` says that the device took the last command all the same.
    virtual void OnFailed(bool /*lastCarriedOut*/) {}

    /// Tells the user interface that a command's values will not come, as a single command's failure is told: a
    /// communication status by its value, a refusal of the device by its response code and what that means.
    void ReportRefusal(const HartResponseStatus& status);

    CHARTCommunicationService& m_communication;

private:
    void ExchangeList(const WriteDocument& list);
    std::unique_ptr<CHARTCommand> NewCommand() const;
    const DeviceVariables::Row& FindVariable(ParameterId id) const;
    void Exchange(std::unique_ptr<CCommand> command);

    const std::uint8_t m_commandNumber;
    const std::span<const ResponseCodeRow> m_responseCodes;
    IVirtualMemory& m_memory;
};
