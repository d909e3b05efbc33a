/*
 * Once either setter has run the record counts as received; an abort drops the text, and a later
 * response lifts the abort.
 */
#include "dtm/runtime/CCommunicationResponse.h"

CCommunicationResponse::CCommunicationResponse(Kind kind, std::wstring invokeId, std::wstring request, bool keep)
    : m_request(std::move(request)), m_invokeId(std::move(invokeId)), m_kind(kind), m_keep(keep)
{
}

void CCommunicationResponse::SetResponse(std::wstring response)
{
    m_response = std::move(response);
    m_aborted = false;
    m_received = true;
}

void CCommunicationResponse::SetAborted()
{
    m_response.clear();
    m_aborted = true;
    m_received = true;
}

bool CCommunicationResponse::Matches(const CCommunicationResponse& expected) const
{
    // A differing identifier does not rule a record out: the kind then decides, except that
    // Kind::Any refuses it.
    if (!expected.m_invokeId.empty() && expected.m_invokeId == m_invokeId)
        return true;
    return expected.m_kind == Kind::Any ? expected.m_invokeId.empty() : expected.m_kind == m_kind;
}
