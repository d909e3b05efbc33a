#include "dtm/core/CCmd201Service.h"

#include "dtm/device_model/commands/CCommand.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/hart/CHARTCommunicationService.h"
#include "dtm/runtime/CBaseException.h"

void CCmd201Service::ExecuteCmd201(CSentValues& values)
{
    m_values = &values;
    try {
        Execute([&] {
            const WriteDocument* list = values.Write().Document();
            return list ? *list : WriteDocument();
        });
    } catch (...) {
        m_values = nullptr;
        throw;
    }
    m_values = nullptr;
}

void CCmd201Service::Prepare(CPrimitiveParameter& parameter, const std::wstring& value)
{
    if (value.empty())
        return;
    std::wstring refusal;
    bool set = false;
    m_values->Write().Put(parameter, [&] { set = parameter.SetValueFromText(value, refusal); });
    if (!set)
        throw CBaseException(Here(), ErrorCode::InvalidArgument, parameter.GetName() + L": " + refusal);
}

void CCmd201Service::AddRequestData(CCommand& command, const DeviceVariables::Row& variable)
{
    command.AddRequestItem(variable.parameter);
}

// The service has put back what the device did not take before it returns, so that a page that refreshes itself on
// the notification shows what the device holds.
void CCmd201Service::OnAnswered(const HartResponseStatus& status)
{
    if (status.value == 0)
        return;
    ReportRefusal(status);
    throw CBaseException(Here(), ErrorCode::RequestDenied, L"Status " + std::to_wstring(status.value));
}
