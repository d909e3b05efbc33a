#include "dtm/core/CCmd201Service.h"

#include "dtm/device_model/commands/CCommand.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/hart/CHARTCommunicationService.h"
#include "dtm/runtime/CBaseException.h"

#include <ranges>

void CCmd201Service::ExecuteCmd201(const std::wstring& list, const CarriedValues& carried)
{
    m_inCommand.clear();
    m_taken.clear();
    m_carried = &carried;
    try {
        Execute(list);
    } catch (...) {
        m_carried = nullptr;
        throw;
    }
    m_carried = nullptr;
}

void CCmd201Service::Prepare(CPrimitiveParameter& parameter, const std::wstring& value)
{
    const auto carried = m_carried->find(parameter.GetId());
    const auto send = [&] {
        if (!value.empty()) {
            std::wstring refusal;
            if (!parameter.SetValueFromText(value, refusal))
                throw CBaseException(Here(), ErrorCode::InvalidArgument, parameter.GetName() + L": " + refusal);
        } else if (carried != m_carried->end() && carried->second != parameter.GetRawData()) {
            // What the model held when the list was asked for, whatever has been put or put back since.
            parameter.SetRawValue(carried->second);
        }
    };
    m_changes.push_back({&parameter, m_puts.Send(
                                         parameter.GetId(), [&] { return parameter.GetRawData(); }, send)});
}

void CCmd201Service::AddRequestData(CCommand& command, const DeviceVariables::Row& variable)
{
    command.AddRequestItem(variable.parameter);
    m_inCommand.push_back(variable.parameter);
    // Prepare has just run for this element.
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
    for (const Change& change : std::views::reverse(changes)) {
        CPrimitiveParameter& parameter = *change.parameter;
        m_puts.Refused(
            change.sending, [&] { return parameter.GetRawData(); },
            [&](const CPutValues::Bytes& value) { parameter.SetRawValue(value); });
    }
}

void CCmd201Service::KeepChangesOfCommand()
{
    std::erase_if(m_changes, [&](const Change& change) {
        if (change.inCommand)
            m_puts.Taken(change.sending);
        return change.inCommand;
    });
    m_taken.insert(m_taken.end(), m_inCommand.begin(), m_inCommand.end());
    m_inCommand.clear();
}
