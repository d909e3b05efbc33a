#include "dtm/core/CCmd201Service.h"

#include "dtm/device_model/commands/CCommand.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/hart/CHARTCommunicationService.h"
#include "dtm/runtime/CBaseException.h"

void CCmd201Service::ExecuteCmd201(const std::wstring& list, CSentValues& values)
{
    m_inCommand.clear();
    m_taken.clear();
    m_values = &values;
    try {
        Execute(list);
    } catch (...) {
        m_values = nullptr;
        throw;
    }
    m_values = nullptr;
}

void CCmd201Service::Prepare(CPrimitiveParameter& parameter, const std::wstring& value)
{
    if (value.empty()) {
        m_values->ChooseHeld(parameter);
        return;
    }
    std::wstring refusal;
    bool set = false;
    m_values->Put(parameter, [&] { set = parameter.SetValueFromText(value, refusal); });
    if (!set)
        throw CBaseException(Here(), ErrorCode::InvalidArgument, parameter.GetName() + L": " + refusal);
}

void CCmd201Service::AddRequestData(CCommand& command, const DeviceVariables::Row& variable)
{
    command.AddRequestItem(variable.parameter);
    m_inCommand.push_back(variable.parameter);
}

void CCmd201Service::OnAnswered(const HartResponseStatus& status)
{
    if (status.value == 0) {
        KeepCommand();
        return;
    }
    // First, so that a page that refreshes itself on the notification shows what the device holds.
    OnFailed(false);
    ReportRefusal(status);
    throw CBaseException(Here(), ErrorCode::RequestDenied, L"Status " + std::to_wstring(status.value));
}

void CCmd201Service::OnFailed(bool lastCarriedOut)
{
    if (lastCarriedOut)
        KeepCommand();
    m_inCommand.clear();
    m_values->Exchanged(false);
    m_values->End();
}

void CCmd201Service::KeepCommand()
{
    m_values->Exchanged(true);
    m_taken.insert(m_taken.end(), m_inCommand.begin(), m_inCommand.end());
    m_inCommand.clear();
}
