// The part of the communication service that knows no protocol: requests, bookkeeping and notifications.
#pragma once

#include "common/NotificationId.h"
#include "dtm/device_model/commands/CCommandAssembler.h"
#include "dtm/device_model/commands/CCommandSelector.h"
#include "dtm/device_model/commands/CCommunicationOptimizer.h"
#include "dtm/device_model/commands/ICommandBasedCommunication.h"
#include "dtm/device_model/commands/ICommunication.h"

#include <atomic>

class IParameters;
class IErrorSink;
class IUINotifier;

class CCommunicationService : public ICommunication, public ICommandBasedCommunication {
public:
    /// Without a notifier the user interface is told nothing.
    CCommunicationService(IParameters& parameters, IErrorSink& frame, ICommonServices& services, IUINotifier* notifier);

    bool HandleCommunicationRequest(const CommunicationRequest& request) override;
    ICommunicationOptimizer& GetOptimizer() override { return m_optimizer; }
    void SetActionHandler(IActionHandler* handler) override { m_actionHandler = handler; }
    CCommandAssembler& GetAssembler() override { return m_assembler; }
    CCommandSelector& GetSelector() override { return m_selector; }

protected:
    /// Tells the user interface of a change; never throws.
    void SetIsCommunicating(bool communicating);
    void Notify(NotificationId id, const std::wstring& text);

    /// Logs the failure and passes the message on to the frame.
    void ReportError(const std::wstring& title, const std::wstring& details, const std::wstring& frameMessage);
    ICommonServices& Services() { return m_services; }

private:
    bool HandleReadRequest(ParameterId id);
    bool HandleWriteRequest(ParameterId id);
    void RunAction(std::int32_t actionId);

    IParameters& m_parameters;
    IErrorSink& m_frame;
    ICommonServices& m_services;
    IUINotifier* m_notifier;
    CCommandSelector m_selector;
    CCommandAssembler m_assembler;
    CCommunicationOptimizer m_optimizer;
    IActionHandler* m_actionHandler = nullptr;
    std::atomic<bool> m_communicating = false;
};
