#include "common/OwedWriteKind.h"

#include "common/ItemName.h"

#include <algorithm>

namespace {

using Parameter = OwedWriteKind::Parameter;

constexpr const wchar_t* kZero[] = {L"0"};
/// Recording off or on; the flag that clears the history is no setting to give back.
constexpr const wchar_t* kRecordingSettings[] = {L"0", L"1"};

constexpr Parameter kStrokeCalibration[] = {{Param::CalibrationState, kZero}}; // idle
constexpr Parameter kCommandInput[] = {{Param::CmdConfig, kZero}};             // in service
constexpr Parameter kOutputCard1[] = {{Param::MfcOOS1, kZero}};                // in service
constexpr Parameter kOutputCard2[] = {{Param::MfcOOS2, kZero}};
constexpr Parameter kEventRecording[] = {{Param::EventTimelineConfig, kRecordingSettings}};
constexpr Parameter kHdrlOriginals[] = {{Param::PARAMETER_CmdPctDigital, {}}, {Param::ControlEnable, {}}};

// What it is, what it puts back, the mode request that ends its mode and what it sends, the text of what may stay on.
constexpr OwedWriteKind kKinds[] = {
    {L"stroke calibration", kStrokeCalibration, ItemName::kSetCalibration, ItemName::kOff, L"STROKECAL_STILL_ON"},
    {L"command input calibration", kCommandInput, ItemName::kSetCmdCalibration, ItemName::kOff, L"CMDCAL_STILL_ON"},
    {L"first output card", kOutputCard1, ItemName::kSetOutputCardOutOfService, ItemName::kOff, L"AOCARD1_STILL_OUT"},
    {L"second output card", kOutputCard2, ItemName::kSetOutputCard2OutOfService, ItemName::kOff, L"AOCARD2_STILL_OUT"},
    {L"event recording", kEventRecording, L"", nullptr, L"EVENTLOG_STILL_OFF"},
    {L"HDRL originals", kHdrlOriginals, ItemName::kSetHdrlOff, L"", L"HDRL_STILL_ON"},
};

bool HasExactly(const OwedWrite& write, std::span<const Parameter> parameters)
{
    return write.values.size() == parameters.size() && std::ranges::all_of(parameters, [&](const Parameter& parameter) {
               return std::ranges::count(write.values, parameter.id, &OwedWrite::Value::id) == 1;
           });
}

} // namespace

bool OwedWriteKind::IsNormal(ParameterId id, const std::wstring& value) const
{
    const auto parameter = std::ranges::find(parameters, id, &Parameter::id);
    return parameter != parameters.end() &&
           (parameter->normal.empty() ||
            std::ranges::any_of(parameter->normal, [&](const wchar_t* normal) { return value == normal; }));
}

const OwedWriteKind* OwedWriteKind::Of(const OwedWrite& write)
{
    const auto kind = std::ranges::find_if(kKinds, [&](const OwedWriteKind& each) {
        // Without a mode request the value that it would send means nothing.
        const bool sameMode =
            write.modeKey == each.modeKey && (write.modeKey.empty() || write.modeValue == each.modeValue);
        return sameMode && write.stillOnKey == each.stillOnKey && HasExactly(write, each.parameters);
    });
    return kind != std::end(kKinds) ? kind : nullptr;
}

std::span<const OwedWriteKind> OwedWriteKind::All()
{
    return kKinds;
}
