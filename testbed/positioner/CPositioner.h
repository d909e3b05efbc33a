// A simulated Tarno 610 on its valve: it answers HART commands, records them, and fails on request.
#pragma once

#include "testbed/positioner/CBehaviour.h"
#include "testbed/positioner/CValve.h"
#include "testbed/positioner/CVariableStore.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>

struct CommandRow;
namespace DeviceVariables {
struct Row;
}

namespace testbed {

/// It starts healthy, calibrated and at rest at 50 %, following an analog command of 12 mA (set
/// Param::PARAMETER_Loop_Current to change that). Only writes by the host are recorded and reach the behaviours'
/// OnWrite; Set does neither. Not thread-safe: its channel serves it on the thread that created the channel.
class CPositioner : public CVariableStore {
public:
    enum class Clock {
        Virtual, ///< moves only through Advance and SetExchangeTime
        Real,    ///< catches up with the wall clock before every exchange
    };
    using Duration = std::chrono::milliseconds;
    static constexpr Duration kStep{50};

    explicit CPositioner(Clock clock = Clock::Virtual);
    CPositioner(const CPositioner&) = delete;
    CPositioner& operator=(const CPositioner&) = delete;

    /// Answers one command, as far as an injected fault lets it, and records the exchange.
    Exchange Execute(unsigned command, const Bytes& request = {});

    /// Writes a variable as a host would, behaviours included, and answers the response code.
    std::uint8_t Write(ParameterId id, double value);

    void Advance(Duration time);
    /// Lets each exchange take this long on the virtual clock, so that a host that polls sees things happen.
    void SetExchangeTime(Duration time) { m_exchangeTime = time; }
    Duration Uptime() const { return m_uptime; }

    CValve& Valve() { return m_valve; }

    /// Takes the valve away from its command, for a test or a calibration; std::nullopt gives it back.
    void OverrideTarget(std::optional<double> percent) { m_targetOverride = percent; }
    std::optional<double> TargetOverride() const { return m_targetOverride; }

    template <class T>
    T& Behaviour()
    {
        for (const auto& behaviour : m_behaviours)
            if (auto* found = dynamic_cast<T*>(behaviour.get()))
                return *found;
        throw std::logic_error("The positioner has no such behaviour");
    }

    const std::vector<Exchange>& Exchanges() const { return m_exchanges; }
    /// The variables that a list command (200 or 201) names, in its order; none for another command.
    std::vector<ParameterId> Listed(unsigned command, const Bytes& request) const;
    std::vector<ParameterId> Listed(const Exchange& exchange) const
    {
        return Listed(exchange.command, exchange.request);
    }
    /// What a write list (command 201) carries, taken or not, in its order; nothing for another command.
    std::vector<VariableWrite> Carried(const Exchange& exchange) const;
    /// How many exchanges of the command were answered with the response code.
    long Answered(unsigned command, std::uint8_t responseCode) const
    {
        return static_cast<long>(std::ranges::count_if(m_exchanges, [&](const Exchange& exchange) {
            return exchange.command == command && exchange.responseCode == responseCode;
        }));
    }
    const std::vector<VariableWrite>& Writes() const { return m_writes; }
    void ClearRecords();

    /// Of several faults that are due, the one injected first hits.
    void Inject(const Fault& fault) { m_faults.push_back(fault); }
    void ClearFaults() { m_faults.clear(); }

private:
    struct Assignment {
        ParameterId id;
        Bytes bytes;
    };

    void PassExchangeTime();
    void Update();
    std::optional<Fault> TakeFault(unsigned command, const Bytes& request);
    std::uint8_t Answer(unsigned command, const Bytes& request, Bytes& response);
    std::uint8_t AnswerFixed(const CommandRow& command, const Bytes& request, Bytes& response);
    std::uint8_t AnswerList(bool write, const Bytes& request, Bytes& response);
    /// The variables of a list request of command 200 or 201, and for a write what it assigns them; as far as the
    /// request is sound, and the response code that the first fault of it earns.
    std::uint8_t ReadList(bool write, const Bytes& request, std::vector<const DeviceVariables::Row*>& variables,
                          std::vector<Assignment>& assignments) const;
    std::uint8_t Store(const std::vector<Assignment>& assignments);
    void AppendValue(ParameterId id, Bytes& response);

    Clock m_clock;
    std::chrono::steady_clock::time_point m_caughtUp = std::chrono::steady_clock::now();
    Duration m_uptime{};
    Duration m_exchangeTime{};
    CValve m_valve;
    std::optional<double> m_targetOverride;
    std::vector<std::unique_ptr<CBehaviour>> m_behaviours;
    std::vector<Exchange> m_exchanges;
    std::vector<VariableWrite> m_writes;
    std::vector<Fault> m_faults;
};

} // namespace testbed
