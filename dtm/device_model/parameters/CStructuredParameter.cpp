/*
 * Keeps the entries of a structured parameter by position and resolves them to parameters of the
 * same memory. An unused position and an entry whose parameter the memory does not hold are
 * different cases: GetParameterAt throws for the first and returns null for the second, while
 * RequireMemberAt throws for both.
 */
#include "dtm/device_model/parameters/CStructuredParameter.h"

#include "dtm/device_model/parameters/IVirtualMemory.h"

#include <stdexcept>

namespace {

constexpr char kNoMember[] = "There is no parameter at the specified index!";

} // namespace

void CStructuredParameter::Refuse()
{
    throw std::runtime_error("Operation not supported by HARTIndexArray");
}

// A position can be filled once; a second entry throws and the first one stays.
void CStructuredParameter::AddEntry(std::uint32_t position, Entry entry)
{
    if (!m_entries.emplace(position, std::move(entry)).second)
        throw std::runtime_error("There is already a parameter at the specified index in the array");
}

const CStructuredParameter::Entry& CStructuredParameter::GetEntry(std::uint32_t position) const
{
    const auto found = m_entries.find(position);
    if (found == m_entries.end())
        throw std::runtime_error(kNoMember);
    return found->second;
}

CParameterBase* CStructuredParameter::GetParameterAt(std::uint32_t position) const
{
    return GetMemory().GetParameter(GetParameterIdAt(position));
}

const CParameterBase& CStructuredParameter::RequireMemberAt(std::uint32_t position) const
{
    const CParameterBase* member = GetParameterAt(position);
    if (!member)
        throw std::runtime_error(kNoMember);
    return *member;
}
