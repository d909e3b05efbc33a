#include "dtm/core/COnlineRequestHandler.h"

#include "common/CConversions.h"
#include "common/CParameterListBuilder.h"
#include "dtm/base/CDTMBase.h"
#include "dtm/catalogues/DeviceVariables.h"
#include "dtm/core/CHARTDeviceModel.h"
#include "dtm/core/CIdentityCheck.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/services/ui/IUIService.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/hart/CHARTCommunicationService.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"

#include <algorithm>

namespace {

using Kind = CommunicationRequest::Kind;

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

bool COnlineRequestHandler::HandleOnlineRequest(RequestType type, const std::wstring& argument, bool forUser,
                                                const CarriedValues& carried)
{
    if (std::ranges::count(kOnlineTypes, type) == 0)
        return false;
    if (!m_identity.IsExpectedDevice(forUser)) {
        // Dropped, but its user interface waits for it: it fails as a failed exchange would have failed it.
        PutBack(carried);
        m_communication.ReportFailedExchange();
        if (type == RequestType::KeptWriteSeveralValues)
            m_dtm.GetUIManager().NotifyAll(Notification::WriteSeveralFailed, {});
        return false;
    }

    // The communication service tells the user interface and the frame how a single request went.
    switch (type) {
    case RequestType::ReadParameter: ReadParameter(ToParameterId(argument)); return true;
    case RequestType::WriteParameter:
    case RequestType::KeptWriteParameter:
        return Sending(carried, [&](CSentValues& values) {
            return WriteOne({.kind = Kind::Write, .parameter = ToParameterId(argument)}, values);
        });
    case RequestType::RunCommand:
        return Sending(
            carried, [&](CSentValues& values) { return WriteOne({.kind = Kind::Command, .text = argument}, values); });
    case RequestType::ReadList: m_batchRead.ExecuteCmd200(argument); return true;
    case RequestType::WriteList:
    case RequestType::KeptWriteList:
        return Sending(carried, [&](CSentValues& values) {
            m_batchWrite.ExecuteCmd201(argument, values);
            return true;
        });
    case RequestType::KeptWriteSeveralValues: return HandleWriteSeveralParameterToDevice(argument);
    default: return false;
    }
}

bool COnlineRequestHandler::WriteListToDevice(const std::wstring& list)
{
    if (!m_identity.IsExpectedDevice(false)) {
        m_communication.ReportFailedExchange();
        return false;
    }
    return TraceFailures(m_dtm.GetTraceContext(), [&] {
        Sending({}, [&](CSentValues& values) {
            m_batchWrite.ExecuteCmd201(list, values);
            return true;
        });
    });
}

void COnlineRequestHandler::PutBack(const CarriedValues& carried)
{
    CSentValues(m_puts, m_memory, carried).End();
}

bool COnlineRequestHandler::Sending(const CarriedValues& carried, const std::function<bool(CSentValues&)>& write)
{
    CSentValues values(m_puts, m_memory, carried);
    const CHARTCommunicationService::Packing packing(m_communication, values);
    bool written = false;
    try {
        written = write(values);
    } catch (...) {
        values.End();
        throw;
    }
    values.End();
    return written;
}

bool COnlineRequestHandler::WriteOne(const CommunicationRequest& request, CSentValues& values)
{
    const bool carriedOut = m_communication.HandleCommunicationRequest(request);
    values.Exchanged(carriedOut);
    return carriedOut;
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

bool COnlineRequestHandler::HandleWriteSeveralParameterToDevice(const std::wstring& document)
{
    // What the positioner does not take of it is put back as for any other write.
    const bool written = TraceFailures(m_dtm.GetTraceContext(), [&] {
        Sending({}, [&](CSentValues& values) {
            WriteSeveral(document, values);
            return true;
        });
    });
    m_dtm.GetUIManager().NotifyAll(written ? Notification::WriteSeveralSucceeded : Notification::WriteSeveralFailed,
                                   {});
    return written;
}

void COnlineRequestHandler::WriteSeveral(const std::wstring& document, CSentValues& values)
{
    const xml::Document request = GetXMLLoader().LoadFromString(document);
    const std::vector<xml::Node> commands = request.SelectAll(L"//CommandIdentifier");

    for (const xml::Node& parameter : request.SelectAll(L"//Parameter")) {
        const ParameterId id = ToParameterId(parameter.Attribute(L"id"));
        CPrimitiveParameter* primitive = dynamic_cast<CPrimitiveParameter*>(m_memory.GetParameter(id));
        if (const std::wstring value = parameter.Attribute(L"engineeringValue"); !value.empty()) {
            std::wstring refusal;
            const auto set = [&] { refusal = m_uiService.SetEngineeringValue(Memory::Diagnosis, id, value); };
            if (primitive)
                values.Put(*primitive, set);
            else
                set();
            if (!refusal.empty())
                throw CBaseException(Here(), L"Setting engineering value does not succeed: " + refusal, L"");
        } else if (primitive) {
            values.ChooseHeld(*primitive);
        }
        if (commands.empty())
            Send({.kind = Kind::Write, .parameter = id}, values);
    }
    for (const xml::Node& command : commands)
        Send({.kind = Kind::Command, .text = command.Xml()}, values);
}

void COnlineRequestHandler::Send(const CommunicationRequest& request, CSentValues& values)
{
    if (!WriteOne(request, values))
        throw CBaseException(Here(), ErrorCode::RequestDenied,
                             request.kind == Kind::Write ? L"Parameter " + std::to_wstring(request.parameter)
                                                         : request.text);
}
