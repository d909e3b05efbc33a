// Sets a list of values in the model and writes them with as few HART commands 201 as they fit into.
#pragma once

#include "dtm/core/CBatchService.h"
#include "dtm/core/CPutValues.h"
#include "dtm/core/CommandRequest.h"

#include <vector>

class CCmd201Service final : public CBatchService {
public:
    CCmd201Service(CHARTCommunicationService& communication, IVirtualMemory& memory, CPutValues& puts)
        : CBatchService(DeviceVariables::kWriteCommand, communication, memory), m_puts(puts)
    {
    }

    /// A command that the device refuses ends the list like a failed exchange. After a failure the model holds none
    /// of the values that the device has not taken, neither the list's nor those that windows put for it to carry. An
    /// element without a value sends what `carried` holds for it, else what the model holds.
    void ExecuteCmd201(const std::wstring& list, const CarriedValues& carried = {});
    /// What the device has taken of the last list, also of one that failed: the parameters of its commands that were
    /// carried out, in list order.
    const std::vector<ParameterId>& Taken() const { return m_taken; }

private:
    /// A value that the list has set and that the device has not taken yet.
    struct Change {
        CPrimitiveParameter* parameter;
        CPutValues::Sending sending;
        bool inCommand = false;
    };

    void Prepare(CPrimitiveParameter& parameter, const std::wstring& value) override;
    void AddRequestData(CCommand& command, const DeviceVariables::Row& variable) override;
    void OnAnswered(const HartResponseStatus& status) override;
    void OnFailed(bool lastCarriedOut) override;
    void KeepChangesOfCommand();

    CPutValues& m_puts;
    const CarriedValues* m_carried = nullptr; ///< of the list under way
    std::vector<Change> m_changes;
    std::vector<ParameterId> m_inCommand; ///< of the command under construction
    std::vector<ParameterId> m_taken;
};
