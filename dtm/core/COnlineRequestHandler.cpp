/*
 * Takes a request to the positioner once the identity check has accepted the device. Each exchange
 * then runs inside Sending or Reading, which tie the communication service to the values of that
 * one write or read while its commands are packed. Lists go through the two batch services, single
 * parameters and commands straight to the communication service, and documents of several values
 * through WriteSeveral, which sets the model's values before it sends. Failures travel upwards as
 * exceptions or as false, and a write is closed on either path, so that it does not stay open
 * after its exchange.
 */
#include "dtm/core/COnlineRequestHandler.h"

#include "common/CConversions.h"
#include "common/CParameterListBuilder.h"
#include "common/OwedWriteKind.h"
#include "dtm/base/CDTMBase.h"
#include "dtm/catalogues/DeviceVariables.h"
#include "dtm/core/CHARTDeviceModel.h"
#include "dtm/core/CIdentityCheck.h"
#include "dtm/core/CWriteSeveralParametersToModelAndDeviceXMLBuilder.h"
#include "dtm/core/WriteDocument.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/services/ui/IUIService.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/hart/CHARTCommunicationService.h"
#include "dtm/runtime/CatchRule.h"

#include <algorithm>
#include <optional>

namespace {

using Kind = CommunicationRequest::Kind;

// A type that is not listed here is turned away before the identity check. A new online type needs
// an entry here and a case in the switch of HandleOnlineRequest, or it ends as NotWhole.
constexpr RequestType kOnlineTypes[] = {
    RequestType::ReadParameter,      RequestType::WriteParameter,
    RequestType::KeptWriteParameter, RequestType::ReadList,
    RequestType::WriteList,          RequestType::KeptWriteList,
    RequestType::RunCommand,         RequestType::KeptWriteSeveralValues,
};

ParameterId ToParameterId(const std::wstring& text)
{
    return static_cast<ParameterId>(CConversions::to_uint(text));
}

} // namespace

// The batch services are built from m_communication and m_memory. Members are initialised in the
// order of their declaration, so those two must stay declared ahead of the services in the class.
COnlineRequestHandler::COnlineRequestHandler(CDTMBase& dtm, CHARTDeviceModel& model, CIdentityCheck& identity,
                                             CPutValues& puts)
    : m_dtm(dtm),
      m_puts(puts),
      m_memory(model.GetParameters()->GetMemory(Memory::Diagnosis)),
      m_communication(*model.GetHartCommunication()),
      m_uiService(*model.GetUIService()),
      m_identity(identity),
      m_batchRead(m_communication, model.GetParameters()->GetMemory(Memory::Diagnosis),
                  model.GetCommonServices().GetDeviceModelLogger()),
      m_batchWrite(m_communication, m_memory)
{
}

COnlineRequestHandler::Outcome COnlineRequestHandler::HandleOnlineRequest(RequestType type,
                                                                          const std::wstring& argument, bool forUser,
                                                                          CWrite* write,
                                                                          const std::function<bool()>& keep)
{
    if (std::ranges::count(kOnlineTypes, type) == 0)
        return Outcome::NotWhole;
    const CIdentityCheck::Verdict verdict = m_identity.Judge(forUser);
    // A write that is kept for the positioner waits for it to tell who it is: nothing of it has gone out.
    if (verdict == CIdentityCheck::Verdict::None && IsKeptWrite(type) && keep())
        return Outcome::Unsent;
    // A write that its caller did not record is recorded now, so that it sends the positioner's values.
    std::optional<CWrite> own;
    // The optional is declared outside this block because `write` points into it until the
    // function returns.
    if (!write && CWrite::Writes(type))
        write = &own.emplace(m_puts, m_memory, type, argument);
    if (verdict != CIdentityCheck::Verdict::Expected) {
        // Dropped, but its user interface waits for it: it fails as a failed exchange would have failed it.
        if (write)
            write->Close();
        m_communication.ReportFailedExchange();
        // The user interface of a several-values write waits for this notification, which
        // HandleWriteSeveralParameterToDevice would otherwise have sent.
        if (type == RequestType::KeptWriteSeveralValues)
            m_dtm.GetUIManager().NotifyAll(Notification::WriteSeveralFailed, {});
        return Outcome::NotWhole;
    }

    const auto whole = [](bool all) { return all ? Outcome::Whole : Outcome::NotWhole; };
    // The communication service tells the user interface and the frame how a single request went.
    switch (type) {
    case RequestType::ReadParameter: Reading([&] { ReadParameter(ToParameterId(argument)); }); return Outcome::Whole;
    case RequestType::WriteParameter:
    case RequestType::KeptWriteParameter:
        // Dereferencing `write` relies on CWrite::Writes being true for each type that gets here,
        // unless the caller passed a write.
        return whole(Sending(*write, [&](CSentValues&) {
            return m_communication.HandleCommunicationRequest(
                {.kind = Kind::Write, .parameter = ToParameterId(argument)});
        }));
    case RequestType::RunCommand:
        return whole(Sending(*write, [&](CSentValues&) {
            return m_communication.HandleCommunicationRequest({.kind = Kind::Command, .text = argument});
        }));
    case RequestType::ReadList: Reading([&] { m_batchRead.ExecuteCmd200(argument); }); return Outcome::Whole;
    case RequestType::WriteList:
    case RequestType::KeptWriteList:
        // ExecuteCmd201 tells of a failure by throwing, so the true below is reached only when the
        // list went through.
        return whole(Sending(*write, [&](CSentValues& values) {
            m_batchWrite.ExecuteCmd201(values);
            return true;
        }));
    case RequestType::KeptWriteSeveralValues: return whole(HandleWriteSeveralParameterToDevice(*write));
    default: return Outcome::NotWhole;
    }
}

bool COnlineRequestHandler::WriteOwedToDevice(const std::wstring& list)
{
    if (!m_identity.IsExpectedDevice(false)) {
        m_communication.ReportFailedExchange();
        return false;
    }
    std::vector<OwedWrite::Value> values;
    for (const WriteDocument::Parameter& parameter : WriteDocument::ReadList(list).parameters)
        values.push_back({parameter.Id(), parameter.value});
    // The own-command path needs a document of several values, so the list is rebuilt as one. That
    // path also notifies the user interfaces of the result, which the command 201 path below does
    // not do itself.
    if (OwedWriteKind::IsWrittenByOwnCommands(values)) {
        CWriteSeveralParametersToModelAndDeviceXMLBuilder several;
        for (const OwedWrite::Value& value : values)
            several.AddParameter(value.id, value.value);
        CWrite write(m_puts, m_memory, RequestType::KeptWriteSeveralValues, several.GetXml());
        return HandleWriteSeveralParameterToDevice(write);
    }
    // The function passed in returns nothing, so the answer tells only whether it ran through
    // without an exception.
    return TraceFailures(m_dtm.GetTraceContext(), [&] {
        CWrite write(m_puts, m_memory, RequestType::KeptWriteList, list);
        Sending(write, [&](CSentValues& values) {
            m_batchWrite.ExecuteCmd201(values);
            return true;
        });
    });
}

bool COnlineRequestHandler::Sending(CWrite& write, const std::function<bool(CSentValues&)>& send)
{
    // The packing refers to the values, so it is created after them and, by reverse destruction,
    // ends before them. Both still exist when the write is closed below.
    CSentValues values(m_puts, m_memory, write);
    const CHARTCommunicationService::Packing packing(m_communication, values);
    bool written = false;
    try {
        written = send(values);
    } catch (...) {
        // Closed before the exception goes on, so that a failed write has ended by the time a
        // caller handles the failure.
        write.Close();
        throw;
    }
    write.Close();
    return written;
}

void COnlineRequestHandler::Reading(const std::function<void()>& read)
{
    CReadValues values(m_puts, m_memory);
    const CHARTCommunicationService::Packing packing(m_communication, values);
    read();
}

void COnlineRequestHandler::ReadParameter(ParameterId id)
{
    // A device variable that no command of its own reads comes with command 200, as a list of one.
    if (!m_communication.GetSelector().FindIdentifier(id, CommandDirection::Read) &&
        DeviceVariables::FindByParameter(id))
        m_batchRead.ExecuteCmd200(CParameterListBuilder().AddParameter(id).GetXml());
    else
        m_communication.HandleCommunicationRequest({.kind = Kind::Read, .parameter = id});
}

bool COnlineRequestHandler::HandleWriteSeveralParameterToDevice(CWrite& write)
{
    // What the positioner does not take of it is put back as for any other write.
    const bool written = TraceFailures(m_dtm.GetTraceContext(), [&] {
        // Sending's result is ignored because WriteSeveral reports each failure by throwing.
        Sending(write, [&](CSentValues& values) {
            WriteSeveral(values);
            return true;
        });
    });
    // Sending closes the write itself once its try block is entered. This call covers an exception
    // from setting up the values or the packing, which comes before that block.
    write.Close();
    m_dtm.GetUIManager().NotifyAll(written ? Notification::WriteSeveralSucceeded : Notification::WriteSeveralFailed,
                                   {});
    return written;
}

// A value left to the model goes out as the write chose it at its ask, else as the positioner holds it.
void COnlineRequestHandler::WriteSeveral(CSentValues& values)
{
    const WriteDocument* document = values.Write().Document();
    if (!document)
        return;
    // Without commands, each parameter is set and sent in turn: for A and B the order is set A,
    // write A, set B, write B. With one command it is set A, set B, send the command, so that the
    // command goes out after all the document's values are in the model.
    for (const WriteDocument::Parameter& parameter : document->parameters) {
        const ParameterId id = parameter.Id();
        CPrimitiveParameter* primitive = dynamic_cast<CPrimitiveParameter*>(m_memory.GetParameter(id));
        if (!parameter.value.empty()) {
            std::wstring refusal;
            const auto set = [&] { refusal = m_uiService.SetEngineeringValue(Memory::Diagnosis, id, parameter.value); };
            // Setting a primitive parameter goes through the write, which thereby knows of the
            // change; one of another type is set directly.
            if (primitive)
                values.Write().Put(*primitive, set);
            else
                set();
            // A refusal ends the whole document. In one without commands, the parameters ahead of
            // this one have already been sent.
            if (!refusal.empty())
                throw CBaseException(Here(), L"Setting engineering value does not succeed: " + refusal, L"");
        }
        if (document->commands.empty())
            Send({.kind = Kind::Write, .parameter = id});
    }
    for (const WriteDocument::Command& command : document->commands)
        Send({.kind = Kind::Command, .text = command.xml});
}

void COnlineRequestHandler::Send(const CommunicationRequest& request)
{
    // Turning false into an exception stops WriteSeveral at the first request denied, so nothing
    // after it is sent. The message names the parameter, as "Parameter 12", or quotes the
    // command's text.
    if (!m_communication.HandleCommunicationRequest(request))
        throw CBaseException(Here(), ErrorCode::RequestDenied,
                             request.kind == Kind::Write ? L"Parameter " + std::to_wstring(request.parameter)
                                                         : request.text);
}
