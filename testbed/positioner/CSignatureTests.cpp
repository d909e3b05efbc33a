/*
 * Simulates the positioner's valve signature tests. A write to SignatureConfig starts a run, which
 * takes over the control loop's target; each time step then records the points that have come due
 * and moves the target along its ramp. At the end the points go into a slot, from which reads of
 * SIGCMD fetch them block by block. The run keeps its own slot and settings, so choosing another
 * slot meanwhile does not disturb it.
 */
#include "testbed/positioner/CSignatureTests.h"

#include "testbed/positioner/CPositioner.h"

#include <algorithm>
#include <cmath>

namespace testbed {
namespace {

// Bits of SignatureConfig.
constexpr unsigned kEnabled = 0x01;
constexpr unsigned kComplete = 0x02;
constexpr unsigned kBidirectional = 0x04;
constexpr unsigned kPartialStroke = 0x80;
// A whole code, not a bit. As 34 is 0x22 it contains the complete bit, so Start must compare it
// before testing bits, or an abort would pass for a write of settings.
constexpr unsigned kAbort = 34;

constexpr int kValuesPerPoint = 7;

constexpr unsigned kPstPassed = 1;
constexpr unsigned kPstFailed = 2;

/// How far the valve must have moved to count as broken away, and how near the stop to have reached it, in %.
constexpr double kBreakawayPercent = 1;
constexpr double kTargetPercent = 2;

/// % of pilot travel for each % that the valve is away from its target, and the pilot's own lag.
constexpr double kPilotGain = 2;
constexpr double kPilotLagSeconds = 0.15;

// This list and the next run in parallel: Finish copies clock entry k into stamp entry k, so both
// must keep the same order.
constexpr ParameterId kStampIds[] = {Param::SigDateTimeStampSec, Param::SigDateTimeStampMin, Param::SigDateTimeStampHr,
                                     Param::SigDateTimeStampDay, Param::SigDateTimeStampMo,  Param::SigDateTimeStampYr};
constexpr ParameterId kClockIds[] = {Param::CurrentDateTimeSec, Param::CurrentDateTimeMin, Param::CurrentDateTimeHr,
                                     Param::CurrentDateTimeDay, Param::CurrentDateTimeMon, Param::CurrentDateTimeYr};

} // namespace

CSignatureTests::CSignatureTests(CPositioner& device) : CBehaviour(device)
{
    // Every slot starts with what the positioner holds.
    for (Slot& slot : m_slots) {
        slot.settings = ReadSettings();
        for (std::size_t k = 0; k < std::size(kStampIds); ++k)
            slot.stamp[k] = device.Get(kStampIds[k]);
        slot.breakawaySeconds = device.Get(Param::PARAMETER_TimeToBreakaway);
        slot.targetSeconds = device.Get(Param::PARAMETER_TimeToTarget);
        slot.pstResult = static_cast<unsigned>(device.GetInt(Param::PST_RESULT));
        slot.config = static_cast<unsigned>(device.GetInt(Param::SignatureConfig));
    }
    // Clamping here and in OnWrite keeps the later at() calls from throwing on a slot number out
    // of range.
    m_selected = std::clamp(device.GetInt(Param::SignatureNumber), 0, kSlots - 1);
}

CSignatureTests::Settings CSignatureTests::ReadSettings() const
{
    return {m_device.Get(Param::PARAMETER_StartPosition), m_device.Get(Param::PARAMETER_StopPosition),
            m_device.Get(Param::PARAMETER_HoldTime), m_device.Get(Param::PARAMETER_RampTime),
            m_device.Get(Param::PARAMETER_PST_TimeLimit)};
}

void CSignatureTests::OnWrite(ParameterId id)
{
    if (id == Param::SignatureNumber)
        SelectSlot(std::clamp(m_device.GetInt(Param::SignatureNumber), 0, kSlots - 1));
    else if (id == Param::SignatureReadIndex)
        m_nextBlock = std::clamp(m_device.GetInt(Param::SignatureReadIndex), 0, kLastBlock);
    else if (id == Param::SignatureConfig)
        Start(static_cast<unsigned>(m_device.GetInt(Param::SignatureConfig)));
}

// The settings, stamp and results that the positioner shows are those of the chosen slot.
void CSignatureTests::SelectSlot(int number)
{
    m_selected = number;
    const Slot& slot = m_slots.at(number);
    m_device.Set(Param::PARAMETER_StartPosition, slot.settings.start);
    m_device.Set(Param::PARAMETER_StopPosition, slot.settings.stop);
    m_device.Set(Param::PARAMETER_HoldTime, slot.settings.hold);
    m_device.Set(Param::PARAMETER_RampTime, slot.settings.rampTime);
    m_device.Set(Param::PARAMETER_PST_TimeLimit, slot.settings.timeLimit);
    for (std::size_t k = 0; k < std::size(kStampIds); ++k)
        m_device.Set(kStampIds[k], slot.stamp[k]);
    m_device.Set(Param::PARAMETER_TimeToBreakaway, slot.breakawaySeconds);
    m_device.Set(Param::PARAMETER_TimeToTarget, slot.targetSeconds);
    m_device.Set(Param::PST_RESULT, slot.pstResult);
    // During a run the parameter keeps the running test's code instead of the chosen slot's.
    if (!m_run)
        m_device.Set(Param::SignatureConfig, slot.config);
}

// Stores the current settings in the chosen slot and, if the code asks for it, begins a run. Code
// 0x05 starts a stroke there and back; 0x85 goes one way only, since partial stroke overrules
// bidirectional; 0x03 merely stores, because the complete bit is set. A start during a run
// replaces that run.
void CSignatureTests::Start(unsigned code)
{
    if (code == kAbort)
        return Abort();
    const Settings settings = ReadSettings();
    Slot& slot = m_slots.at(m_selected);
    slot.settings = settings;
    if ((code & kEnabled) == 0 || (code & kComplete) != 0) {
        // The settings alone.
        slot.config = code;
        return;
    }
    ++m_starts;
    m_run = Run{.slot = m_selected,
                .code = code,
                .settings = settings,
                .bidirectional = (code & kBidirectional) != 0 && (code & kPartialStroke) == 0};
    m_device.Set(Param::SignaturePctComplete, 0);
    m_device.OverrideTarget(settings.start);
}

// The points recorded so far are lost, while the slot keeps its earlier points. Clearing the
// override hands the target back to the control loop. Without a run nothing changes.
void CSignatureTests::Abort()
{
    if (!m_run)
        return;
    m_run.reset();
    m_device.OverrideTarget(std::nullopt);
    m_device.Set(Param::SignatureConfig, kAbort);
}

// A ramp of 10 s and a hold of 5 s make 16 s, or 32 s for a run both ways. The extra second also
// keeps the divisions by this time from meeting zero when ramp and hold are both 0.
double CSignatureTests::DirectionSeconds(const Settings& settings) const
{
    return settings.rampTime + settings.hold + 1;
}

double CSignatureTests::TotalSeconds(const Run& run) const
{
    return DirectionSeconds(run.settings) * (run.bidirectional ? 2 : 1);
}

// The command rests at its origin for the lead time, then ramps and holds. From 0 to 100 % in 10
// s, it stands at 25 % when 2.5 s of the ramp have passed, or at 75 % on the way back. A ramp time
// of zero is caught before the division and gives a step.
double CSignatureTests::CommandAt(const Settings& settings, double seconds, bool back) const
{
    const double from = back ? settings.stop : settings.start;
    const double to = back ? settings.start : settings.stop;
    const double ramping = seconds - kLeadSeconds;
    if (ramping <= 0)
        return from;
    if (settings.rampTime <= 0 || ramping >= settings.rampTime)
        return to;
    return std::lerp(from, to, ramping / settings.rampTime);
}

void CSignatureTests::OnAdvance(double seconds)
{
    if (!m_run)
        return;
    Run& run = *m_run;
    run.elapsed += seconds;
    // Until the elapsed time reaches zero the target stays at the start position and nothing is
    // recorded.
    if (run.elapsed < 0)
        return;
    // Recording comes before the new target is set, so the pilot command is worked out from the
    // target the valve was following in this step.
    Record(run, seconds);
    const double total = TotalSeconds(run);
    m_device.Set(Param::SignaturePctComplete, std::min(100.0, 100 * run.elapsed / total));
    if (run.elapsed >= total)
        return Finish();
    const double direction = DirectionSeconds(run.settings);
    const bool back = run.elapsed >= direction;
    // The way back counts its time from its own beginning, so it has a lead time of its own at the
    // stop position.
    m_device.OverrideTarget(CommandAt(run.settings, back ? run.elapsed - direction : run.elapsed, back));
}

// Takes the points whose time has come, from the valve as the control loop has just moved it.
void CSignatureTests::Record(Run& run, double seconds)
{
    const double direction = DirectionSeconds(run.settings);
    const double spacing = direction / kPoints;
    CValve& valve = m_device.Valve();
    const double position = valve.Position();
    const double target = m_device.TargetOverride().value_or(position);
    const double pilotCommand = std::clamp(
        m_device.Get(Param::PilotNullPct) + kPilotGain * (std::clamp(target, 0.0, 100.0) - position), 0.0, 100.0);
    // A first-order lag: a step of 0.05 s closes a third of the gap. The limit of 1 keeps steps
    // longer than the lag from overshooting.
    run.pilotPosition += (pilotCommand - run.pilotPosition) * std::min(1.0, seconds / kPilotLagSeconds);
    if (run.lastElapsed <= 0)
        run.lastPosition = position;
    // Points rarely fall on the end of a step, so the position is interpolated. If the valve went
    // from 20 % at 1.0 s to 30 % at 1.2 s, a point at 1.05 s gets 22.5 %.
    const auto positionAt = [&](double time) {
        const double step = run.elapsed - run.lastElapsed;
        return step > 0 ? std::lerp(run.lastPosition, position, std::clamp((time - run.lastElapsed) / step, 0.0, 1.0))
                        : position;
    };
    // One long step may cover several points, even the last of the way and the first of the way
    // back. The way back is filled only once the way is full.
    for (;;) {
        std::vector<Point>& points = run.way.size() < kPoints ? run.way : run.back;
        const bool back = &points == &run.back;
        if (back && !run.bidirectional)
            break;
        const double time = static_cast<double>(points.size()) * spacing + (back ? direction : 0);
        if (points.size() >= kPoints || time > run.elapsed)
            break;
        // Command and position belong to the point's own time; the pilot and pressure values are
        // those at the end of the step.
        points.push_back({CommandAt(run.settings, time - (back ? direction : 0), back), positionAt(time), pilotCommand,
                          run.pilotPosition, valve.PortAPsi(), valve.PortBPsi(), valve.properties.supplyPsi});
    }
    run.lastPosition = position;
    run.lastElapsed = run.elapsed;
}

void CSignatureTests::Finish()
{
    Run run = std::move(*m_run);
    m_run.reset();
    m_device.OverrideTarget(std::nullopt);
    m_device.Set(Param::SignaturePctComplete, 100);

    // Swaps the enabled bit for the complete bit, so 0x85 becomes 0x86. Writing that value back
    // would store settings and not start another run.
    const unsigned config = (run.code & ~kEnabled) | kComplete;
    const auto store = [&](int number, std::vector<Point> points) {
        Slot& slot = m_slots.at(number);
        slot.settings = run.settings;
        slot.config = config;
        for (std::size_t k = 0; k < std::size(kClockIds); ++k)
            slot.stamp[k] = m_device.Get(kClockIds[k]);
        // Missing points repeat the last one, so a finished slot holds exactly kPoints.
        points.resize(kPoints, points.empty() ? Point{} : points.back());
        slot.points = std::move(points);
    };

    if (run.code & kPartialStroke) {
        // Times from the moment the command moves: until the valve has left the start, and until it is at the stop.
        Slot& slot = m_slots.at(run.slot);
        const double spacing = DirectionSeconds(run.settings) / kPoints;
        // Breakaway is measured from where the valve really was at first, not from the commanded
        // start.
        const double start = run.way.empty() ? run.settings.start : run.way.front().position;
        std::optional<double> breakaway;
        std::optional<double> target;
        for (std::size_t i = 0; i < run.way.size() && !target; ++i) {
            const double time = static_cast<double>(i) * spacing - kLeadSeconds;
            if (time < 0)
                continue;
            if (!breakaway && std::abs(run.way[i].position - start) >= kBreakawayPercent)
                breakaway = time;
            if (std::abs(run.way[i].position - run.settings.stop) <= kTargetPercent)
                target = time;
        }
        // A moment that never came is reported as the full time of one direction. Only the time to
        // target decides the result; without it the test fails.
        slot.breakawaySeconds = breakaway.value_or(DirectionSeconds(run.settings));
        slot.targetSeconds = target.value_or(DirectionSeconds(run.settings));
        slot.pstResult = target && *target <= run.settings.timeLimit ? kPstPassed : kPstFailed;
    }
    // This empties run.way, so the evaluation above has to come first.
    store(run.slot, std::move(run.way));
    // The way back goes into the following slot; a run in the last slot has none, and its way back
    // is dropped.
    if (run.bidirectional && run.slot + 1 < kSlots)
        store(run.slot + 1, std::move(run.back));
    // Refreshes the shown settings and results, as the chosen slot may be one just filled. The
    // finished run's code is set afterwards so that it shows even if another slot is chosen.
    SelectSlot(m_selected);
    m_device.Set(Param::SignatureConfig, config);
}

void CSignatureTests::BeforeRead(ParameterId id)
{
    if (id != Param::SIGCMD)
        return;
    // The read index is that of the block in this answer, and moves on by itself for the next.
    const int block = m_nextBlock;
    const Slot& slot = m_slots.at(m_selected);
    for (int j = 0; j < kPointsPerBlock; ++j) {
        const std::size_t index = static_cast<std::size_t>(block * kPointsPerBlock + j);
        // Indexes beyond the stored points yield a default Point, so a slot without a run can be
        // read too.
        const Point point = index < slot.points.size() ? slot.points[index] : Point{};
        const double values[kValuesPerPoint] = {point.command, point.position, point.pilotCommand, point.pilotPosition,
                                                point.portA,   point.portB,    point.supply};
        // Each point takes seven consecutive parameters: value 3 of point 2 goes to SIGCMD + 17.
        for (int k = 0; k < kValuesPerPoint; ++k)
            m_device.Set(Param::SIGCMD + kValuesPerPoint * j + k, values[k]);
    }
    m_device.Set(Param::SignatureReadIndex, block);
    // The index stops at the last block, which further reads then repeat. While it is held, the
    // same block is served again.
    if (!m_holdReadIndex)
        m_nextBlock = std::min(block + 1, kLastBlock);
}

} // namespace testbed
