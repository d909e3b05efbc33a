// Reads a list of device variables with as few HART commands 200 as they fit into.
#pragma once

#include "dtm/catalogues/ResponseCodeSets.h"
#include "dtm/core/CBatchService.h"

class IDeviceModelLogger;

class CCmd200Service final : public CBatchService {
public:
    CCmd200Service(CHARTCommunicationService& communication, IVirtualMemory& memory, IDeviceModelLogger& logger)
        : CBatchService(DeviceVariables::kReadCommand, ResponseCodes::kListRead, communication, memory),
          m_logger(logger)
    {
    }

    /// Every value that arrives is notified, in list order. A command that the device refuses leaves its parameters
    /// as they were and is reported by its response code, and the list goes on.
    void ExecuteCmd200(const std::wstring& list)
    {
        Execute([&] { return WriteDocument::ReadList(list); });
    }

private:
    void OnAnswered(const HartResponseStatus& status) override;

    IDeviceModelLogger& m_logger;
};
