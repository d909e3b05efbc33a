// Sets a list of values in the model and writes them with as few HART commands 201 as they fit into.
#pragma once

#include "dtm/core/CBatchService.h"
#include "dtm/core/CSentValues.h"

#include <vector>

class CCmd201Service final : public CBatchService {
public:
    CCmd201Service(CHARTCommunicationService& communication, IVirtualMemory& memory)
        : CBatchService(DeviceVariables::kWriteCommand, communication, memory)
    {
    }

    /// A command that the device refuses ends the list like a failed exchange. After a failure the model holds none
    /// of the values that the device has not taken, neither the list's nor those that windows put for it to carry.
    /// An element with a value puts it into the model as the list's own; one without sends what `values` has fixed
    /// for it, else what the model holds when its turn comes. The commands are packed from `values`, which the caller
    /// has the communication service pack from.
    void ExecuteCmd201(const std::wstring& list, CSentValues& values);
    /// What the device has taken of the last list, also of one that failed: the parameters of its commands that were
    /// carried out, in list order.
    const std::vector<ParameterId>& Taken() const { return m_taken; }

private:
    void Prepare(CPrimitiveParameter& parameter, const std::wstring& value) override;
    void AddRequestData(CCommand& command, const DeviceVariables::Row& variable) override;
    void OnAnswered(const HartResponseStatus& status) override;
    void OnFailed(bool lastCarriedOut) override;
    void KeepCommand();

    CSentValues* m_values = nullptr;      ///< of the list under way
    std::vector<ParameterId> m_inCommand; ///< of the command under construction
    std::vector<ParameterId> m_taken;
};
