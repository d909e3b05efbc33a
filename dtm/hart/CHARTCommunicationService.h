// Turns the reads and writes of parameters into HART exchanges and reports what the device answered.
#pragma once

#include "dtm/device_model/commands/CCommunicationService.h"
#include "dtm/device_model/commands/IHARTCommunication.h"
#include "dtm/runtime/TraceLocation.h"

#include <atomic>
#include <functional>

class CHARTCommand;
class CHartAccessSynchron;

class CHARTCommunicationService : public CCommunicationService, public IHARTCommunication {
public:
    using CCommunicationService::CCommunicationService;

    /// While it lives, what fails is the request that it serves: the first failure that the service reports, with 550
    /// or with a response code other than 0 in 551, is followed by `failed`, once for the request, which tells the
    /// window that waits for it. The DTM's own work, served without one, fails no request. Worker thread only, one at a
    /// time.
    class Serving {
    public:
        Serving(CHARTCommunicationService& service, std::function<void()> failed);
        ~Serving();
        Serving(const Serving&) = delete;
        Serving& operator=(const Serving&) = delete;

        /// For a request that stopped without a report: its values will not all come either.
        void Fail() const { m_service.ReportRequestFailed(); }

    private:
        friend class CHARTCommunicationService;

        CHARTCommunicationService& m_service;
        const std::function<void()> m_failed;
    };

    /// While it lives, every request is packed from `values`, and the model takes of each response what it lets it
    /// take: a write sends what its request chose, and the positioner's values for the rest of its command. After
    /// each exchange `values` hears whether the positioner carried the command out, before the service tells anyone
    /// of a failure (550, 551). Worker thread only, one at a time.
    class Packing {
    public:
        Packing(CHARTCommunicationService& service, IExchangeValues& values);
        ~Packing();
        Packing(const Packing&) = delete;
        Packing& operator=(const Packing&) = delete;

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
    /// Tells the user interface how the device answered the command: a communication status other than 0 as a failed
    /// exchange (550), a response code, with what the command's table says it means, in 551. Any code but 0 fails the
    /// request that is being served.
    void ReportResponse(const HartResponseStatus& status, const CommandIdentifier& command);

private:
    bool Transfer(const CommandIdentifier& command);
    /// One exchange, of which nobody has been told yet but of a failed one.
    HartResponseStatus Run(const CommandIdentifier& command);
    void Exchanged(bool carriedOut);
    std::wstring Exchange(const CommandIdentifier& command, unsigned long lockWait, HartResponseStatus& status);
    void RunExchange(const std::function<void()>& exchange, const Here& where = {});
    bool WasCarriedOut(const HartResponseStatus& status, const CommandIdentifier& command);
    const CHARTCommand* FindCommand(const CommandIdentifier& command);
    void ReportRequestFailed();

    CHartAccessSynchron* m_access = nullptr;
    bool m_suppressReport = false;
    std::atomic<const Serving*> m_serving = nullptr;
    IExchangeValues* m_values = nullptr; ///< worker thread only
    std::atomic<bool> m_servingFailed = false;
};
