#include "dtm/core/CWrite.h"

#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"
#include "dtm/runtime/CBaseException.h"

#include <algorithm>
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
        m_unread = std::current_exception();
    }
    m_gives = GivenBy(m_document);
}

CWrite::CWrite(CPutValues& puts, IVirtualMemory& memory, WriteDocument document)
    : m_puts(puts),
      m_memory(memory),
      m_owner(puts.NewOwner()),
      m_document(std::move(document)),
      m_gives(GivenBy(m_document))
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
    if (m_puts.Claim(CPutValues::Of(m_memory, id), held, named, m_owner))
        m_chosen.insert_or_assign(id, held);
}

void CWrite::GiveUpTo(const std::shared_ptr<const CWrite>& later)
{
    const auto giveUp = [&](ParameterId id) {
        auto chosen = m_chosen.find(id);
        if (chosen == m_chosen.end() && !m_gives.contains(id) && !m_givenUp.contains(id))
            return;
        GivenUp& up = m_givenUp[id];
        if (chosen != m_chosen.end()) {
            up.chosen = std::move(chosen->second);
            m_chosen.erase(chosen);
        }
        up.laters.push_back(later);
    };
    for (const auto& [id, bytes] : later->m_chosen)
        giveUp(id);
    for (const ParameterId id : later->m_gives)
        giveUp(id);
}

bool CWrite::IsOvertaken(ParameterId id)
{
    const auto up = m_givenUp.find(id);
    if (up == m_givenUp.end())
        return false;
    // The writes that overtook it have all had their turn, which came before its own, or were dropped.
    if (std::ranges::any_of(up->second.laters,
                            [id](const auto& later) { return std::ranges::count(later->Taken(), id) != 0; }))
        return true;
    if (up->second.chosen)
        m_chosen.insert_or_assign(id, std::move(*up->second.chosen));
    m_givenUp.erase(up);
    return false;
}

bool CWrite::Put(CPrimitiveParameter& parameter, const std::function<void()>& put)
{
    if (IsOvertaken(parameter.GetId()))
        return false;
    const std::optional<Bytes> left = m_puts.Put(CPutValues::Of(m_memory, parameter.GetId()), put, m_owner);
    if (!left)
        throw CBaseException(Here(), ErrorCode::RequestDenied,
                             L"A value was put into parameter " + std::to_wstring(parameter.GetId()) +
                                 L" while its write put its own");
    m_chosen.insert_or_assign(parameter.GetId(), *left);
    return true;
}

CWrite::Bytes CWrite::Sent(ParameterId id)
{
    IsOvertaken(id);
    const auto chosen = m_chosen.find(id);
    return chosen != m_chosen.end() ? chosen->second : m_puts.Positioners(CPutValues::Of(m_memory, id));
}

void CWrite::Took(const std::vector<std::pair<ParameterId, Bytes>>& packed)
{
    for (const auto& [id, bytes] : packed) {
        m_taken.push_back(id);
        m_chosen.erase(id);
    }
}

void CWrite::Close()
{
    if (m_closed.exchange(true))
        return;
    for (const auto& [id, bytes] : std::exchange(m_chosen, {}))
        m_puts.Refused(CPutValues::Of(m_memory, id), bytes, m_owner);
}
