#include "common/OwedWriteKind.h"

#include "common/ItemName.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Id = OwedWriteKind::Id;
using Parameter = OwedWriteKind::Parameter;
using Restorer = OwedWriteKind::Restorer;
using namespace ItemName;

constexpr const wchar_t* kZero[] = {L"0"};
/// Recording off or on; the flag that clears the history is no setting to give back.
constexpr const wchar_t* kRecordingSettings[] = {L"0", L"1"};
/// The signature test's setting while no test runs.
constexpr const wchar_t* kSignatureIdle[] = {L"34"};

// What the positioner had before the run: its command source, then its digital command.
constexpr Parameter kHdrlOriginals[] = {{Param::ControlEnable, {}, true, kSetHdrlOn},
                                        {Param::PARAMETER_CmdPctDigital, {}, true, kSetOriginalCommand}};
constexpr Parameter kTrending[] = {{Param::TrendConfig, kZero}};               // trending
constexpr Parameter kCommandInput[] = {{Param::CmdConfig, kZero}};             // in service
constexpr Parameter kStrokeCalibration[] = {{Param::CalibrationState, kZero}}; // idle
constexpr Parameter kOutputCard1[] = {{Param::MfcOOS1, kZero}};                // in service
constexpr Parameter kOutputCard2[] = {{Param::MfcOOS2, kZero}};
constexpr Parameter kSignature[] = {{Param::SignatureConfig, kSignatureIdle}};
constexpr Parameter kEventRecording[] = {{Param::EventTimelineConfig, kRecordingSettings, true}};

// In the order of a release. What it is, what it puts back, the requests that start and end its mode, the text of what
// may stay on, and who puts it back.
constexpr OwedWriteKind kKinds[] = {
    {Id::HdrlOriginals, L"HDRL originals", kHdrlOriginals, kSetHdrlOn, nullptr, kSetHdrlOff, L"", L"HDRL_STILL_ON",
     Restorer::Page},
    // Trending is the normal state; a page freezes the trend table while it reads it.
    {Id::Trending, L"trending", kTrending, kSetTrending, kOff, kSetTrending, kOn, L"TRENDING_STILL_OFF",
     Restorer::DtmCommand},
    {Id::CommandInput, L"command input calibration", kCommandInput, kSetCmdCalibration, kOn, kSetCmdCalibration, kOff,
     L"CMDCAL_STILL_ON", Restorer::Page},
    {Id::StrokeCalibration, L"stroke calibration", kStrokeCalibration, kSetCalibration, kOn, kSetCalibration, kOff,
     L"STROKECAL_STILL_ON", Restorer::Page},
    {Id::Signature, L"signature test", kSignature, kSetSignature, kOn, kSetSignature, kOff, L"SIGNATURE_STILL_ON",
     Restorer::Dtm},
    // An output card that a calibration took out of service would otherwise stay at the count it was last given.
    {Id::OutputCard1, L"first output card", kOutputCard1, kSetOutputCardOutOfService, kOn, kSetOutputCardOutOfService,
     kOff, L"AOCARD1_STILL_OUT", Restorer::Page},
    {Id::OutputCard2, L"second output card", kOutputCard2, kSetOutputCard2OutOfService, kOn,
     kSetOutputCard2OutOfService, kOff, L"AOCARD2_STILL_OUT", Restorer::Page},
    // The DTM keeps no mode for it: a release leaves it owed for the next connection.
    {Id::EventRecording, L"event recording", kEventRecording, L"", nullptr, L"", nullptr, L"EVENTLOG_STILL_OFF",
     Restorer::Page},
};

constexpr bool IsInOrder()
{
    for (std::size_t index = 0; index < std::size(kKinds); ++index) {
        if (kKinds[index].id != static_cast<Id>(index))
            return false;
    }
    return true;
}
static_assert(IsInOrder(), "a kind is found by its identity as an index");

constexpr std::size_t CountMostKept()
{
    std::size_t most = 0;
    for (const OwedWriteKind& kind : kKinds) {
        most += kind.restorer == Restorer::Page ? 1 : 0;
        most += kind.HasMode() ? 1 : 0;
    }
    return most;
}
constexpr std::size_t kMostKept = CountMostKept();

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
           (parameter->normal.empty() || std::ranges::any_of(parameter->normal, [&](const wchar_t* normal) {
                return OwedWrite::IsSameNumber(value, normal);
            }));
}

const wchar_t* OwedWriteKind::NormalOf(ParameterId id) const
{
    const auto parameter = std::ranges::find(parameters, id, &Parameter::id);
    if (parameter == parameters.end() || parameter->given)
        throw std::invalid_argument("A normal value of a parameter that the kind does not put back by itself");
    return parameter->normal.front();
}

OwedWrite OwedWriteKind::Owe(std::span<const OwedWrite::Value> given) const
{
    for (const OwedWrite::Value& value : given) {
        const auto parameter = std::ranges::find(parameters, value.id, &Parameter::id);
        if (parameter == parameters.end() || !parameter->given)
            throw std::invalid_argument("A value given for a parameter that the owed write does not take");
    }
    OwedWrite write{.modeKey = endKey, .modeValue = endValue ? endValue : L"", .stillOnKey = stillOnKey};
    for (const Parameter& parameter : parameters) {
        if (!parameter.given) {
            write.values.push_back({parameter.id, parameter.normal.front()});
        } else if (const auto value = std::ranges::find(given, parameter.id, &OwedWrite::Value::id);
                   value != given.end()) {
            write.values.push_back(*value);
        }
    }
    return write;
}

const OwedWriteKind& OwedWriteKind::Of(Id id)
{
    return kKinds[static_cast<std::size_t>(id)];
}

const OwedWriteKind* OwedWriteKind::Of(const OwedWrite& write)
{
    const auto kind = std::ranges::find_if(kKinds, [&](const OwedWriteKind& each) {
        // Without a mode request the value that it would send means nothing.
        const bool sameMode =
            write.modeKey == each.endKey && (write.modeKey.empty() || write.modeValue == each.endValue);
        return each.restorer == Restorer::Page && sameMode && write.stillOnKey == each.stillOnKey &&
               HasExactly(write, each.parameters);
    });
    return kind != std::end(kKinds) ? kind : nullptr;
}

std::span<const OwedWriteKind> OwedWriteKind::All()
{
    return kKinds;
}

bool OwedWriteKind::IsWrittenByOwnCommands(std::span<const OwedWrite::Value> values)
{
    return !values.empty() && std::ranges::all_of(values, [](const OwedWrite::Value& value) {
        return std::ranges::any_of(kKinds, [&](const OwedWriteKind& kind) {
            return kind.restorer == Restorer::DtmCommand &&
                   std::ranges::find(kind.parameters, value.id, &Parameter::id) != kind.parameters.end();
        });
    });
}

std::size_t OwedWriteKind::MostKept()
{
    return kMostKept;
}
