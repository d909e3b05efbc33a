#include "dtm/core/CCmd201Service.h"

#include "dtm/device_model/commands/CCommand.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/hart/CHARTCommunicationService.h"
#include "dtm/runtime/CBaseException.h"

#include <ranges>

void CCmd201Service::ExecuteCmd201(const std::wstring& list)
{
    m_inCommand.clear();
    m_taken.clear();
    Execute(list);
}

void CCmd201Service::Prepare(CPrimitiveParameter& parameter, const std::wstring& value)
{
    // What the model holds may be what a window put there for this list to carry, over the positioner's value.
    std::vector<std::uint8_t> before = parameter.GetRawData();
    if (const std::optional<CPutValues::Put> put = m_puts.Take(parameter.GetId()); put && put->after == before)
        before = put->before;
    if (!value.empty()) {
        std::wstring refusal;
        if (!parameter.SetValueFromText(value, refusal))
            throw CBaseException(Here(), ErrorCode::InvalidArgument, parameter.GetName() + L": " + refusal);
    }
    if (const std::vector<std::uint8_t> after = parameter.GetRawData(); after != before)
        m_changes.push_back({&parameter, std::move(before), after});
}

void CCmd201Service::AddRequestData(CCommand& command, const DeviceVariables::Row& variable)
{
    command.AddRequestItem(variable.parameter);
    m_inCommand.push_back(variable.parameter);
    // Prepare has just run for this element, and changed the model or not.
    if (!m_changes.empty() && m_changes.back().parameter->GetId() == variable.parameter)
        m_changes.back().inCommand = true;
}

void CCmd201Service::OnAnswered(const HartResponseStatus& status)
{
    if (status.value == 0) {
        KeepChangesOfCommand();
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
        KeepChangesOfCommand();
    m_inCommand.clear();
    const std::vector<Change> changes = std::exchange(m_changes, {});
    // Last first, so that a parameter changed twice gets back what it had before the first change.
    for (auto change = changes.rbegin(); change != changes.rend(); ++change) {
        // A value that a page has entered since is not the list's to take back.
        if (change->parameter->GetRawData() == change->after)
            change->parameter->SetRawValue(change->before);
    }
}

void CCmd201Service::KeepChangesOfCommand()
{
    std::erase_if(m_changes, [](const Change& change) { return change.inCommand; });
    m_taken.insert(m_taken.end(), m_inCommand.begin(), m_inCommand.end());
    m_inCommand.clear();
}
