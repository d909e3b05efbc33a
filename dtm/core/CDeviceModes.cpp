#include "dtm/core/CDeviceModes.h"

#include "common/OwedWriteKind.h"
#include "dtm/core/CWrite.h"
#include "dtm/core/CWriteSeveralParametersToModelAndDeviceXMLBuilder.h"
#include "dtm/core/CWrittenValues.h"
#include "dtm/runtime/CAutoLock.h"

#include <algorithm>
#include <exception>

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
/// positioner has taken it.
bool PutsBack(const OwedWriteKind& kind, const CommandRequest& request)
{
    if (request.kind != CommandRequest::Kind::Parameter)
        return false;
    std::vector<OwedWrite::Value> written;
    try {
        written =
            CWrittenValues::Named(request.type, request.text, request.write ? request.write->Document() : nullptr);
    } catch (const std::exception&) {
        return false; // writes nothing
    }
    return std::ranges::all_of(kind.parameters, [&](const OwedWriteKind::Parameter& parameter) {
        return !parameter.given && std::ranges::any_of(written, [&](const OwedWrite::Value& value) {
            return value.id == parameter.id && kind.IsNormal(value.id, value.value);
        });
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

void CDeviceModes::Record(const std::wstring& key, const std::wstring& value, std::span<const CommandRequest> waiting)
{
    const OwedWriteKind* kind = KindOfKey(key);
    if (!kind)
        return;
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
    std::vector<std::uint64_t>& ending = m_endingWrites[startKey];
    for (const CommandRequest& request : waiting) {
        if (request.id != 0 && PutsBack(*kind, request))
            ending.push_back(request.id);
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
    if (Starts(key) != starts)
        return;
    Record(key, value);
    // The positioner has taken what ends it.
    m_endingWrites.erase(StartKeyOf(key));
    m_endTakenAt[StartKeyOf(key)] = starts;
}

bool CDeviceModes::IsEndTaken(const std::wstring& endKey) const
{
    CAutoLock lock(m_lock);
    const auto taken = m_endTakenAt.find(StartKeyOf(endKey));
    return taken != m_endTakenAt.end() && taken->second == Starts(endKey);
}

void CDeviceModes::OnRequestDropped(const CommandRequest& request)
{
    if (request.id == 0)
        return;
    CAutoLock lock(m_lock);
    for (auto& [startKey, ending] : m_endingWrites) {
        // The write that was to end the mode never reached the positioner.
        if (std::erase(ending, request.id) != 0)
            m_values[startKey] = KindOfKey(startKey)->startValue;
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
