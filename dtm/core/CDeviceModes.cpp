#include "dtm/core/CDeviceModes.h"

#include "common/OwedWriteKind.h"
#include "dtm/core/CWrite.h"
#include "dtm/core/CWriteSeveralParametersToModelAndDeviceXMLBuilder.h"
#include "dtm/core/CWrittenValues.h"
#include "dtm/runtime/CAutoLock.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace {

using Restorer = OwedWriteKind::Restorer;

/// Only for a parameter that is alone in its write command: the command's other values may never have been read.
CommandRequest OwnCommandWrite(ParameterId id, const std::wstring& value)
{
    return {.text = CWriteSeveralParametersToModelAndDeviceXMLBuilder().AddParameter(id, value).GetXml(),
            .memory = Memory::Diagnosis,
            .type = RequestType::KeptWriteSeveralValues};
}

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

/// Whether the request puts the kind's parameters back with values of their own, so that its mode ends once the
/// positioner has taken it. Only a write that has a record tells how it ended.
bool PutsBack(const OwedWriteKind& kind, const CommandRequest& request, const CDeviceModes::ModelValue& modelValue)
{
    if (request.kind != CommandRequest::Kind::Parameter || request.id == 0 || !request.write)
        return false;
    std::vector<OwedWrite::Value> written;
    try {
        written = CWrittenValues::Named(request.type, request.text, request.write->Document());
    } catch (const std::exception&) {
        return false; // writes nothing
    }
    return std::ranges::all_of(kind.parameters, [&](const OwedWriteKind::Parameter& parameter) {
        return !parameter.given && std::ranges::any_of(written, [&](const OwedWrite::Value& value) {
            const std::wstring sent = value.value.empty() && modelValue ? modelValue(value.id) : value.value;
            return value.id == parameter.id && kind.IsNormal(value.id, sent);
        });
    });
}

/// Whether the positioner carried out the commands that put back every parameter of the kind.
bool TakesEnd(const OwedWriteKind& kind, const std::vector<ParameterId>& taken)
{
    return std::ranges::all_of(kind.parameters, [&](const OwedWriteKind::Parameter& parameter) {
        return parameter.given || std::ranges::find(taken, parameter.id) != taken.end();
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
    std::vector<std::uint64_t> puttingBack;
    if (IsModeEnd(key, value)) {
        for (const CommandRequest& request : held) {
            if (PutsBack(*kind, request, modelValue))
                puttingBack.push_back(request.id);
        }
    }
    CAutoLock lock(m_lock);
    const std::wstring startKey = kind->startKey;
    if (IsStart(*kind, key, value))
        ++m_starts[startKey];
    // A mode that starts again relies on no earlier write to end it.
    if (IsStart(*kind, key, value))
        m_endingWrites.erase(startKey);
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
    std::vector<std::uint64_t> ending;
    bool taken = false;
    bool failed = false;
    for (const std::uint64_t id : puttingBack) {
        // The request that the worker has just carried out may be held still, its end already told.
        const auto ended = std::ranges::find(m_endedWrites, id, &EndedWrite::id);
        if (ended == m_endedWrites.end())
            ending.push_back(id);
        else if (TakesEnd(*kind, ended->taken))
            taken = true;
        else
            failed = true;
    }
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
    m_endTakenAt[startKey] = m_starts[startKey];
}

void CDeviceModes::EndFailed(const std::wstring& startKey)
{
    m_endingWrites.erase(startKey);
    // A run's start records what it puts back, which an end has forgotten; no write puts a run's end back by itself.
    if (const wchar_t* on = KindOfKey(startKey)->startValue)
        m_values[startKey] = on;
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
        if (TakesEnd(*KindOfKey(startKey), taken))
            EndTaken(startKey);
        else if (writes.empty())
            EndFailed(startKey);
    }
}

std::vector<CDeviceModes::RestoringWrite> CDeviceModes::TakeRestoringWrites()
{
    CAutoLock lock(m_lock);
    std::vector<RestoringWrite> writes;
    for (const OwedWriteKind& kind : OwedWriteKind::All()) {
        if (!kind.HasMode())
            continue;
        const auto recorded = m_values.find(kind.startKey);
        if (recorded == m_values.end() || (kind.startValue && recorded->second != kind.startValue))
            continue;
        if (kind.restorer == Restorer::DtmCommand) {
            const OwedWriteKind::Parameter& parameter = kind.parameters.front();
            writes.emplace_back(OwnCommandWrite(parameter.id, parameter.normal.front()));
            m_values.erase(recorded);
            continue;
        }
        // Without a value the write would send whatever the model happens to hold, and move the valve there.
        std::vector<OwedWrite::Value> given;
        for (const OwedWriteKind::Parameter& parameter : kind.parameters) {
            const auto value = parameter.recordedBy ? m_values.find(parameter.recordedBy) : m_values.end();
            if (value != m_values.end() && !value->second.empty())
                given.push_back({parameter.id, value->second});
        }
        OwedWrite write = kind.Owe(given);
        if (!write.values.empty())
            writes.emplace_back(std::move(write));
    }
    m_endingWrites.clear();
    return writes;
}
