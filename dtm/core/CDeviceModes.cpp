#include "dtm/core/CDeviceModes.h"

#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "dtm/core/CWriteSeveralParametersToModelAndDeviceXMLBuilder.h"
#include "dtm/runtime/CAutoLock.h"

#include <algorithm>

namespace {

CommandRequest ListWrite(ParameterId id, const std::wstring& value)
{
    return {.text = CParameterListBuilder().AddParameter(id, value).GetXml(),
            .memory = Memory::Diagnosis,
            .type = RequestType::KeptWriteList};
}

/// Only for a parameter that is alone in its write command: the command's other values may never have been read.
CommandRequest OwnCommandWrite(ParameterId id, const std::wstring& value)
{
    return {.text = CWriteSeveralParametersToModelAndDeviceXMLBuilder().AddParameter(id, value).GetXml(),
            .memory = Memory::Diagnosis,
            .type = RequestType::KeptWriteSeveralValues};
}

struct SwitchedMode {
    const wchar_t* key;
    const wchar_t* activeValue;
    CommandRequest (*write)(ParameterId, const std::wstring&);
    ParameterId parameter;
    const wchar_t* normalValue;
};

constexpr SwitchedMode kSwitchedModes[] = {
    // Trending is the normal state; a page freezes the trend table while it reads it.
    {ItemName::kSetTrending, ItemName::kOff, OwnCommandWrite, Param::TrendConfig, L"0"},
    {ItemName::kSetCmdCalibration, ItemName::kOn, ListWrite, Param::CmdConfig, L"0"},
    {ItemName::kSetCalibration, ItemName::kOn, ListWrite, Param::CalibrationState, L"0"},
    {ItemName::kSetSignature, ItemName::kOn, ListWrite, Param::SignatureConfig, L"34"},
    // An output card that a calibration took out of service would otherwise stay at the count it was last given.
    {ItemName::kSetOutputCardOutOfService, ItemName::kOn, ListWrite, Param::MfcOOS1, L"0"},
    {ItemName::kSetOutputCard2OutOfService, ItemName::kOn, ListWrite, Param::MfcOOS2, L"0"},
};

} // namespace

bool CDeviceModes::IsModeKey(const std::wstring& key)
{
    return key == ItemName::kSetHdrlOn || key == ItemName::kSetHdrlOff || key == ItemName::kSetOriginalCommand ||
           std::ranges::any_of(kSwitchedModes, [&](const SwitchedMode& mode) { return key == mode.key; });
}

bool CDeviceModes::IsModeEnd(const std::wstring& key, const std::wstring& value)
{
    return key == ItemName::kSetHdrlOff || std::ranges::any_of(kSwitchedModes, [&](const SwitchedMode& mode) {
               return key == mode.key && value != mode.activeValue;
           });
}

void CDeviceModes::Record(const std::wstring& key, const std::wstring& value)
{
    CAutoLock lock(m_lock);
    const bool hdrlRecorded = m_values.contains(ItemName::kSetHdrlOn);
    if (key == ItemName::kSetHdrlOff) {
        m_values.erase(ItemName::kSetHdrlOn);
        m_values.erase(ItemName::kSetOriginalCommand);
    } else if (!(hdrlRecorded && (key == ItemName::kSetHdrlOn || key == ItemName::kSetOriginalCommand))) {
        m_values[key] = value;
    }
}

void CDeviceModes::OnRequestDropped(const CommandRequest& request)
{
    CAutoLock lock(m_lock);
    for (const SwitchedMode& mode : kSwitchedModes) {
        if (request.Is(RequestType::WriteList) && request.text == ListWrite(mode.parameter, mode.normalValue).text)
            m_values[mode.key] = mode.activeValue;
    }
}

std::vector<CommandRequest> CDeviceModes::TakeRestoringWrites()
{
    CAutoLock lock(m_lock);
    std::vector<CommandRequest> writes;

    if (const auto hdrl = m_values.extract(ItemName::kSetHdrlOn)) {
        // Without a value the write would send whatever the model happens to hold, and move the valve there.
        const auto restore = [&](ParameterId id, const std::wstring& value) {
            if (!value.empty())
                writes.push_back(ListWrite(id, value));
        };
        restore(Param::ControlEnable, hdrl.mapped());
        const auto command = m_values.extract(ItemName::kSetOriginalCommand);
        restore(Param::PARAMETER_CmdPctDigital, command ? command.mapped() : L"");
    }

    for (const SwitchedMode& mode : kSwitchedModes) {
        const auto recorded = m_values.extract(mode.key);
        if (recorded && recorded.mapped() == mode.activeValue)
            writes.push_back(mode.write(mode.parameter, mode.normalValue));
    }
    return writes;
}
