#include "dtm/core/CDeviceModes.h"

#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/OwedWriteKind.h"
#include "dtm/core/CWriteSeveralParametersToModelAndDeviceXMLBuilder.h"
#include "dtm/runtime/CAutoLock.h"

#include <algorithm>

namespace {

std::wstring ListOf(ParameterId id, const std::wstring& value)
{
    return CParameterListBuilder().AddParameter(id, value).GetXml();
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
    {ItemName::kSetCmdCalibration, ItemName::kOn, nullptr, Param::CmdConfig, L"0"},
    {ItemName::kSetCalibration, ItemName::kOn, nullptr, Param::CalibrationState, L"0"},
    {ItemName::kSetSignature, ItemName::kOn, nullptr, Param::SignatureConfig, L"34"},
    // An output card that a calibration took out of service would otherwise stay at the count it was last given.
    {ItemName::kSetOutputCardOutOfService, ItemName::kOn, nullptr, Param::MfcOOS1, L"0"},
    {ItemName::kSetOutputCard2OutOfService, ItemName::kOn, nullptr, Param::MfcOOS2, L"0"},
};

/// The key by which a mode's starts are counted: the HDRL test starts with one key and ends with another.
std::wstring StartKeyOf(const std::wstring& key)
{
    return key == ItemName::kSetHdrlOff || key == ItemName::kSetOriginalCommand ? ItemName::kSetHdrlOn : key;
}

bool IsStart(const std::wstring& key, const std::wstring& value)
{
    return key == ItemName::kSetHdrlOn || std::ranges::any_of(kSwitchedModes, [&](const SwitchedMode& mode) {
               return key == mode.key && value == mode.activeValue;
           });
}

/// What the user is told while the positioner has not taken the write that ends the mode: the same text as for the
/// page's own write of that kind, and none for a mode that no page hands a write for.
std::wstring StillOnKeyOf(const std::wstring& modeKey)
{
    const std::span<const OwedWriteKind> kinds = OwedWriteKind::All();
    const auto kind = std::ranges::find_if(kinds, [&](const OwedWriteKind& each) { return modeKey == each.modeKey; });
    return kind != kinds.end() ? kind->stillOnKey : L"";
}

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
    if (IsStart(key, value))
        ++m_starts[StartKeyOf(key)];
    const bool hdrlRecorded = m_values.contains(ItemName::kSetHdrlOn);
    if (key == ItemName::kSetHdrlOff) {
        m_values.erase(ItemName::kSetHdrlOn);
        m_values.erase(ItemName::kSetOriginalCommand);
    } else if (!(hdrlRecorded && (key == ItemName::kSetHdrlOn || key == ItemName::kSetOriginalCommand))) {
        m_values[key] = value;
    }
}

unsigned CDeviceModes::Starts(const std::wstring& endKey) const
{
    CAutoLock lock(m_lock);
    const auto found = m_starts.find(StartKeyOf(endKey));
    return found == m_starts.end() ? 0 : found->second;
}

void CDeviceModes::RecordEnd(const std::wstring& key, const std::wstring& value, unsigned starts)
{
    // A critical section may be entered again by the thread that holds it.
    CAutoLock lock(m_lock);
    if (Starts(key) == starts)
        Record(key, value);
}

void CDeviceModes::OnRequestDropped(const CommandRequest& request)
{
    CAutoLock lock(m_lock);
    for (const SwitchedMode& mode : kSwitchedModes) {
        if (request.Is(RequestType::WriteList) && request.text == ListOf(mode.parameter, mode.normalValue))
            m_values[mode.key] = mode.activeValue;
    }
}

std::vector<CDeviceModes::RestoringWrite> CDeviceModes::TakeRestoringWrites()
{
    CAutoLock lock(m_lock);
    std::vector<RestoringWrite> writes;

    if (const auto hdrl = m_values.find(ItemName::kSetHdrlOn); hdrl != m_values.end()) {
        // Without a value the write would send whatever the model happens to hold, and move the valve there.
        OwedWrite originals{.modeKey = ItemName::kSetHdrlOff, .stillOnKey = StillOnKeyOf(ItemName::kSetHdrlOff)};
        const auto restore = [&](ParameterId id, const std::wstring& value) {
            if (!value.empty())
                originals.values.push_back({id, value});
        };
        restore(Param::ControlEnable, hdrl->second);
        const auto command = m_values.find(ItemName::kSetOriginalCommand);
        restore(Param::PARAMETER_CmdPctDigital, command != m_values.end() ? command->second : L"");
        if (!originals.values.empty())
            writes.emplace_back(std::move(originals));
    }

    for (const SwitchedMode& mode : kSwitchedModes) {
        const auto recorded = m_values.find(mode.key);
        if (recorded == m_values.end() || recorded->second != mode.activeValue)
            continue;
        if (mode.write) {
            writes.emplace_back(mode.write(mode.parameter, mode.normalValue));
            m_values.erase(recorded);
        } else {
            writes.emplace_back(OwedWrite{.values = {{mode.parameter, mode.normalValue}},
                                          .modeKey = mode.key,
                                          .modeValue = ItemName::kOff,
                                          .stillOnKey = StillOnKeyOf(mode.key)});
        }
    }
    return writes;
}
