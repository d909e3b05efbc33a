// Sets a list of values in the model and writes them with as few HART commands 201 as they fit into.
#pragma once

#include "dtm/catalogues/ResponseCodeSets.h"
#include "dtm/core/CBatchService.h"
#include "dtm/core/CSentValues.h"

class CCmd201Service final : public CBatchService {
public:
    CCmd201Service(CHARTCommunicationService& communication, IVirtualMemory& memory)
        : CBatchService(DeviceVariables::kWriteCommand, ResponseCodes::kListWrite, communication, memory)
    {
    }

    /// Writes the list of the write that `values` packs for. A command that the device refuses ends the list like a
    /// failed exchange; what the device has not taken of what the write chose, its own values and those that windows
    /// put for it, is then out of the model (`CWrite::Close`). An element with a value puts it into the model as the
    /// write's own; one without sends what the write chose for it at its ask, else what the positioner holds when its
    /// turn comes. What the device has taken, also of a list that failed, is the write's `CWrite::Taken`.
    void ExecuteCmd201(CSentValues& values);

private:
    void Prepare(CPrimitiveParameter& parameter, const std::wstring& value) override;
    void AddRequestData(CCommand& command, const DeviceVariables::Row& variable) override;
    void OnAnswered(const HartResponseStatus& status) override;

    CSentValues* m_values = nullptr; ///< of the list under way
};
