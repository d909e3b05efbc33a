/*
 * Keeps the values that one write sends and gives back those that the positioner did not take.
 * Claim and Put fill m_chosen, Sent reads from it, Took moves entries on to m_taken, and Close
 * hands whatever is left to m_puts. The owner number drawn at construction marks each of these
 * calls as this write's.
 */
#include "dtm/core/CWrite.h"

#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"
#include "dtm/runtime/CBaseException.h"

#include <stdexcept>

namespace {

/// The parameters whose values the document names; an identifier that is no number fails the write at its element.
std::set<ParameterId> GivenBy(const std::optional<WriteDocument>& document)
{
    std::set<ParameterId> given;
    if (!document)
        return given;
    for (const WriteDocument::Parameter& parameter : document->parameters) {
        try {
            // An empty value is left to the model, so its parameter is not counted as given.
            if (!parameter.value.empty())
                given.insert(parameter.Id());
        } catch (const std::runtime_error&) {
            // Its element fails the write when its turn comes.
        }
    }
    return given;
}

} // namespace

CWrite::CWrite(CPutValues& puts, IVirtualMemory& memory, RequestType type, const std::wstring& argument)
    : m_puts(puts), m_memory(memory), m_owner(puts.NewOwner())
{
    try {
        m_document = WriteDocument::Read(type, argument);
    } catch (...) {
        // Kept for Document to rethrow, so the constructor does not fail on a bad text; m_gives
        // then stays empty.
        m_unread = std::current_exception();
    }
    m_gives = GivenBy(m_document);
}

CWrite::CWrite(CPutValues& puts, IVirtualMemory& memory, const std::vector<ParameterId>& gives)
    : m_puts(puts), m_memory(memory), m_owner(puts.NewOwner()), m_gives(gives.begin(), gives.end())
{
}

bool CWrite::Writes(RequestType type)
{
    switch (type) {
    case RequestType::WriteParameter:
    case RequestType::KeptWriteParameter:
    case RequestType::WriteList:
    case RequestType::KeptWriteList:
    case RequestType::KeptWriteSeveralValues:
    case RequestType::RunCommand: return true;
    default: return false;
    }
}

const WriteDocument* CWrite::Document() const
{
    if (m_unread)
        std::rethrow_exception(m_unread);
    return m_document ? &*m_document : nullptr;
}

void CWrite::Claim(ParameterId id, const Bytes& held, bool named)
{
    if (m_puts.Claim(CPutValues::Of(m_memory, id), held, named, m_gives.contains(id), m_owner))
        m_chosen.insert_or_assign(id, held);
}

void CWrite::Put(CPrimitiveParameter& parameter, const std::function<void()>& put)
{
    const std::optional<Bytes> left = m_puts.Put(CPutValues::Of(m_memory, parameter.GetId()), put, m_owner);
    if (!left)
        throw CBaseException(Here(), ErrorCode::RequestDenied,
                             L"A value was put into parameter " + std::to_wstring(parameter.GetId()) +
                                 L" while its write put its own");
    // Replaces what was claimed at the ask: with 5 claimed and 7 left by the put, Sent returns 7.
    m_chosen.insert_or_assign(parameter.GetId(), *left);
}

CWrite::Bytes CWrite::Sent(ParameterId id)
{
    const auto chosen = m_chosen.find(id);
    if (chosen == m_chosen.end())
        return m_puts.Positioners(CPutValues::Of(m_memory, id));
    return chosen->second;
}

void CWrite::Took(const std::vector<std::pair<ParameterId, Bytes>>& packed)
{
    for (const auto& [id, bytes] : packed) {
        m_taken.push_back(id);
        // Close must not put back a value that was taken. If the parameter is sent again without a
        // new choice, Sent asks for the positioner's value.
        m_chosen.erase(id);
    }
}

void CWrite::Close()
{
    // The atomic exchange lets one caller through, even when two threads close at the same moment.
    if (m_closed.exchange(true))
        return;
    for (const auto& [id, bytes] : std::exchange(m_chosen, {}))
        m_puts.Refused(CPutValues::Of(m_memory, id), bytes, m_owner);
}
