// Turns the reads and writes of parameters into HART exchanges and reports what the device answered.
#pragma once

#include "common/RequestNumber.h"
#include "dtm/device_model/commands/CCommunicationService.h"
#include "dtm/device_model/commands/IHARTCommunication.h"
#include "dtm/runtime/TraceLocation.h"

class CHARTCommand;
class CHartAccessSynchron;

class CHARTCommunicationService : public CCommunicationService, public IHARTCommunication {
public:
    using CCommunicationService::CCommunicationService;

    /// While it lives, what fails is the user interface's request of that number: every failure that the service
    /// reports, with 550 or with a response code other than 0 in 551, is followed by notification RequestFailed, once
    /// for the request. The DTM's own work, numbered 0, fails no request. Worker thread only, one at a time.
    class Serving {
    public:
        Serving(CHARTCommunicationService& service, RequestNumber request);
        ~Serving();
        Serving(const Serving&) = delete;
        Serving& operator=(const Serving&) = delete;

        /// For a request that stopped without a report: its values will not all come either.
        void Fail() const { m_service.ReportRequestFailed(); }

    private:
        CHARTCommunicationService& m_service;
    };

    bool Read(ParameterId id) override;
    bool Write(ParameterId id) override;
    bool HandleCommunicationRequest(const CommunicationRequest& request) override;

    /// Takes the HART access from a HART bundle; until then every exchange fails.
    void SetLibraryInterfaces(const CBaseLibraryInterfaces& interfaces) override;

    HartResponseStatus DataExchange(const CommandIdentifier& command) override;
    std::wstring ExecuteRawCommand(const CommandIdentifier& command, HartResponseStatus& status) override;
    void SetSuppressResponseCodeReport(bool suppress) override { m_suppressReport = suppress; }
    void ReportFailedExchange(const std::wstring& text = {}) override;

private:
    bool Transfer(const CommandIdentifier& command);
    std::wstring Exchange(const CommandIdentifier& command, unsigned long lockWait, HartResponseStatus& status);
    void RunExchange(const std::function<void()>& exchange, const Here& where = {});
    bool WasCarriedOut(const HartResponseStatus& status, const CommandIdentifier& command);
    void ReportResponse(const HartResponseStatus& status, const CommandIdentifier& command);
    const CHARTCommand* FindCommand(const CommandIdentifier& command);
    void ReportRequestFailed();

    CHartAccessSynchron* m_access = nullptr;
    bool m_suppressReport = false;
    std::atomic<RequestNumber> m_serving = 0;
    std::atomic<bool> m_servingFailed = false;
};
