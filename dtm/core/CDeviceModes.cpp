#include "dtm/core/CDeviceModes.h"

#include "common/OwedWriteKind.h"
#include "dtm/core/CWrite.h"
#include "dtm/core/CWrittenValues.h"
#include "dtm/runtime/CAutoLock.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace {

/// The kind whose mode the request starts or ends, or for which it gives a value to put back; null for none.
const OwedWriteKind* KindOfKey(const std::wstring& key)
{
    const std::span<const OwedWriteKind> kinds = OwedWriteKind::All();
    const auto kind = std::ranges::find_if(kinds, [&](const OwedWriteKind& each) {
        return each.HasMode() && (key == each.startKey || key == each.endKey ||
                                  std::ranges::any_of(each.parameters, [&](const OwedWriteKind::Parameter& parameter) {
                                      return parameter.recordedBy && key == parameter.recordedBy;
                                  }));
    });
    return kind != kinds.end() ? &*kind : nullptr;
}

/// A test run that starts with one request and ends with another, and whose start gives what it puts back.
bool IsRun(const OwedWriteKind& kind)
{
    return std::wstring_view(kind.startKey) != kind.endKey;
}

bool IsStart(const OwedWriteKind& kind, const std::wstring& key, const std::wstring& value)
{
    return key == kind.startKey && (!kind.startValue || value == kind.startValue);
}

/// The key by which a mode's starts are counted.
std::wstring StartKeyOf(const std::wstring& key)
{
    const OwedWriteKind* kind = KindOfKey(key);
    return kind ? kind->startKey : key;
}

/// What a mode's start recorded of the values that its end puts back, by the key that recorded each.
using Recorded = std::map<std::wstring, std::wstring>;

/// The kind's parameters that its end puts back: every one with a normal value, and each that the mode's start
/// recorded a value for.
std::vector<const OwedWriteKind::Parameter*> PutBack(const OwedWriteKind& kind, const Recorded& recorded)
{
    std::vector<const OwedWriteKind::Parameter*> parameters;
    for (const OwedWriteKind::Parameter& parameter : kind.parameters) {
        const auto value = parameter.recordedBy ? recorded.find(parameter.recordedBy) : recorded.end();
        if (!parameter.given || (value != recorded.end() && !value->second.empty()))
            parameters.push_back(&parameter);
    }
    return parameters;
}

/// What a write gives, a value that it leaves to the model as the model holds it now; nothing for a request that
/// writes nothing, or has no record that tells how it ended.
std::vector<OwedWrite::Value> WrittenBy(const CommandRequest& request, const CDeviceModes::ModelValue& modelValue)
{
    if (request.kind != CommandRequest::Kind::Parameter || request.id == 0 || !request.write)
        return {};
    std::vector<OwedWrite::Value> written;
    try {
        written = CWrittenValues::Named(request.type, request.text, request.write->Document());
    } catch (const std::exception&) {
        return {};
    }
    for (OwedWrite::Value& value : written) {
        if (value.value.empty() && modelValue)
            value.value = modelValue(value.id);
    }
    return written;
}

/// Whether the write puts back every parameter that ends the kind's mode, so that the mode ends once the positioner
/// has taken it.
bool PutsBack(const OwedWriteKind& kind, const Recorded& recorded, const std::vector<OwedWrite::Value>& written)
{
    const std::vector<const OwedWriteKind::Parameter*> parameters = PutBack(kind, recorded);
    return !parameters.empty() && std::ranges::all_of(parameters, [&](const OwedWriteKind::Parameter* parameter) {
        return std::ranges::any_of(written, [&](const OwedWrite::Value& value) {
            return value.id == parameter->id &&
                   (parameter->given ? OwedWrite::IsSameNumber(value.value, recorded.at(parameter->recordedBy))
                                     : kind.IsNormal(value.id, value.value));
        });
    });
}

/// Whether the positioner carried out the commands that put back every parameter that ends the kind's mode.
bool TakesEnd(const OwedWriteKind& kind, const Recorded& recorded, const std::vector<ParameterId>& taken)
{
    return std::ranges::all_of(PutBack(kind, recorded), [&](const OwedWriteKind::Parameter* parameter) {
        return std::ranges::find(taken, parameter->id) != taken.end();
    });
}

} // namespace

bool CDeviceModes::IsModeKey(const std::wstring& key)
{
    return KindOfKey(key) != nullptr;
}

bool CDeviceModes::IsModeEnd(const std::wstring& key, const std::wstring& value)
{
    const OwedWriteKind* kind = KindOfKey(key);
    return kind && key == kind->endKey && (IsRun(*kind) || !IsStart(*kind, key, value));
}

void CDeviceModes::Record(const std::wstring& key, const std::wstring& value, std::span<const CommandRequest> held,
                          const ModelValue& modelValue)
{
    const OwedWriteKind* kind = KindOfKey(key);
    if (!kind)
        return;
    // Read before the lock: the model is no state of ours.
    std::vector<std::pair<std::uint64_t, std::vector<OwedWrite::Value>>> writes;
    if (IsModeEnd(key, value)) {
        for (const CommandRequest& request : held)
            writes.emplace_back(request.id, WrittenBy(request, modelValue));
    }
    CAutoLock lock(m_lock);
    const std::wstring startKey = kind->startKey;
    if (IsStart(*kind, key, value)) {
        ++m_starts[startKey];
        // A mode that starts again relies on no earlier write to end it, and puts back what its start recorded.
        m_endingWrites.erase(startKey);
        m_endingValues.erase(startKey);
        m_sinceTheEnd.erase(startKey);
    }
    // What a run's start recorded is what its end puts back.
    Recorded recorded;
    for (const OwedWriteKind::Parameter& parameter : kind->parameters) {
        const auto found = parameter.recordedBy ? m_values.find(parameter.recordedBy) : m_values.end();
        if (found != m_values.end())
            recorded.insert(*found);
    }
    if (!IsRun(*kind)) {
        m_values[key] = value;
    } else if (key == kind->endKey) {
        for (const OwedWriteKind::Parameter& parameter : kind->parameters) {
            if (parameter.recordedBy)
                m_values.erase(parameter.recordedBy);
        }
        m_values.erase(startKey);
    } else if (!m_values.contains(startKey)) {
        // A test that begins while one is still recorded keeps the originals from before the first: the valve stands
        // where the first left it.
        m_values[key] = value;
    }
    if (!IsModeEnd(key, value))
        return;
    m_sinceTheEnd.try_emplace(startKey);
    std::vector<std::uint64_t> ending;
    bool taken = false;
    bool failed = false;
    for (const auto& [id, written] : writes) {
        if (!PutsBack(*kind, recorded, written))
            continue;
        // The request that the worker has just carried out may be held still, its end already told.
        const auto ended = std::ranges::find(m_endedWrites, id, &EndedWrite::id);
        if (ended == m_endedWrites.end())
            ending.push_back(id);
        else if (TakesEnd(*kind, recorded, ended->taken))
            taken = true;
        else
            failed = true;
    }
    if (!taken && (!ending.empty() || failed) && !m_endingValues.contains(startKey))
        m_endingValues[startKey] = std::move(recorded);
    if (taken)
        EndTaken(startKey);
    else if (!ending.empty())
        std::ranges::copy(ending, std::back_inserter(m_endingWrites[startKey]));
    else if (failed && !m_endingWrites.contains(startKey))
        EndFailed(startKey);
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
    if (Starts(key) != starts)
        return;
    Record(key, value);
    EndTaken(StartKeyOf(key));
}

void CDeviceModes::EndTaken(const std::wstring& startKey)
{
    m_endingWrites.erase(startKey);
    m_endingValues.erase(startKey);
    m_sinceTheEnd.erase(startKey);
    m_endTakenAt[startKey] = m_starts[startKey];
}

void CDeviceModes::EndFailed(const std::wstring& startKey)
{
    m_endingWrites.erase(startKey);
    const auto recorded = m_endingValues.find(startKey);
    if (recorded == m_endingValues.end())
        return;
    // A run is on again with what its start recorded; any other mode with the value that starts it.
    const OwedWriteKind& kind = *KindOfKey(startKey);
    if (IsRun(kind))
        m_values.insert(recorded->second.begin(), recorded->second.end());
    else if (kind.startValue)
        m_values[startKey] = kind.startValue;
    m_endingValues.erase(recorded);
}

bool CDeviceModes::IsEndTaken(const std::wstring& endKey) const
{
    CAutoLock lock(m_lock);
    const auto taken = m_endTakenAt.find(StartKeyOf(endKey));
    return taken != m_endTakenAt.end() && taken->second == Starts(endKey);
}

void CDeviceModes::OnWriteEnded(const CommandRequest& request)
{
    if (request.id == 0 || !request.write)
        return;
    CAutoLock lock(m_lock);
    std::erase_if(m_endedWrites, [](const EndedWrite& ended) { return ended.write.expired(); });
    m_endedWrites.push_back({.write = request.write, .id = request.id, .taken = request.write->Taken()});
    const std::vector<ParameterId>& taken = m_endedWrites.back().taken;
    for (auto next = m_endingWrites.begin(); next != m_endingWrites.end();) {
        // Settling a mode takes its entry out of the map.
        const std::wstring startKey = next->first;
        std::vector<std::uint64_t>& writes = (next++)->second;
        if (std::erase(writes, request.id) == 0)
            continue;
        if (TakesEnd(*KindOfKey(startKey), m_endingValues[startKey], taken))
            EndTaken(startKey);
        else if (writes.empty())
            EndFailed(startKey);
    }
}

bool CDeviceModes::OnUserWrite(std::uint64_t serial, const std::vector<ParameterId>& gives)
{
    CAutoLock lock(m_lock);
    bool concerned = false;
    for (auto& [startKey, since] : m_sinceTheEnd) {
        const std::span<const OwedWriteKind::Parameter> parameters = KindOfKey(startKey)->parameters;
        if (std::ranges::any_of(gives, [&](ParameterId id) {
                return std::ranges::find(parameters, id, &OwedWriteKind::Parameter::id) != parameters.end();
            })) {
            since.userWrites.push_back(serial);
            concerned = true;
        }
    }
    return concerned;
}

void CDeviceModes::OnUserWriteEnded(std::uint64_t serial, const std::vector<ParameterId>& users)
{
    CAutoLock lock(m_lock);
    for (auto& [startKey, since] : m_sinceTheEnd) {
        if (std::erase(since.userWrites, serial) != 0)
            since.users.insert(users.begin(), users.end());
    }
}

std::vector<CDeviceModes::ModePutBack> CDeviceModes::TakeRestoringWrites()
{
    CAutoLock lock(m_lock);
    std::vector<ModePutBack> writes;
    for (const OwedWriteKind& kind : OwedWriteKind::All()) {
        if (!kind.HasMode())
            continue;
        const auto recorded = m_values.find(kind.startKey);
        if (recorded == m_values.end() || (kind.startValue && recorded->second != kind.startValue))
            continue;
        // What the user has set since the mode's end was asked is not put back over.
        const auto since = m_sinceTheEnd.find(kind.startKey);
        const auto isTheUsers = [&](const OwedWrite::Value& value) {
            return since != m_sinceTheEnd.end() && since->second.users.contains(value.id);
        };
        std::vector<std::uint64_t> pending;
        if (since != m_sinceTheEnd.end())
            pending = since->second.userWrites;
        // Without a value the write would send whatever the model happens to hold, and move the valve there.
        std::vector<OwedWrite::Value> given;
        for (const OwedWriteKind::Parameter& parameter : kind.parameters) {
            const auto value = parameter.recordedBy ? m_values.find(parameter.recordedBy) : m_values.end();
            if (value != m_values.end() && !value->second.empty())
                given.push_back({parameter.id, value->second});
        }
        OwedWrite write = kind.Owe(given);
        const bool owed = !write.values.empty();
        std::erase_if(write.values, isTheUsers);
        if (!write.values.empty()) {
            writes.push_back({std::move(write), std::move(pending)});
        } else if (owed) {
            // The user has put it all back, or chosen otherwise: the mode is over, and a page that hands its end
            // afterwards owes nothing of it.
            for (const OwedWriteKind::Parameter& parameter : kind.parameters) {
                if (parameter.recordedBy)
                    m_values.erase(parameter.recordedBy);
            }
            m_values.erase(kind.startKey);
            EndTaken(kind.startKey);
        }
    }
    m_endingWrites.clear();
    m_endingValues.clear();
    m_sinceTheEnd.clear();
    return writes;
}
