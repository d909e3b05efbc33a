/*
 * Keeps a map from set identifiers to borrowed memories and passes parameter calls on to one of
 * them. Ordinary calls go through Selected, so SelectMemory or SelectMemoryByName has to run
 * first. The answer calls go to the Diagnosis memory instead, whichever set is selected, and do
 * nothing when none is registered. An unknown set or name ends in std::invalid_argument.
 */
#include "dtm/device_model/parameters/CParameters.h"

#include "dtm/device_model/parameters/CParameterBase.h"
#include "dtm/runtime/CAutoLock.h"

#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void ThrowUnknownMemory()
{
    throw std::invalid_argument("Unknown IParameters!");
}

} // namespace

// A set that is already taken keeps its first memory: the call returns false, and the refused
// memory does not get this registry.
bool CParameters::AddMemory(IVirtualMemory& memory, MemoryId set)
{
    if (!m_memories.emplace(set, &memory).second)
        return false;
    memory.SetRegistry(this);
    return true;
}

IVirtualMemory& CParameters::GetMemory(MemoryId set) const
{
    const auto found = m_memories.find(set);
    if (found == m_memories.end())
        ThrowUnknownMemory();
    return *found->second;
}

IVirtualMemory* CParameters::DeviceValues() const
{
    const auto found = m_memories.find(Memory::Diagnosis);
    return found == m_memories.end() ? nullptr : found->second;
}

void CParameters::KeepAnswer(ParameterId id, ByteSpan bytes)
{
    if (IVirtualMemory* memory = DeviceValues())
        memory->KeepAnswer(id, bytes);
}

void CParameters::TellAnswer(ParameterId id)
{
    if (IVirtualMemory* memory = DeviceValues())
        memory->TellAnswer(id);
}

void CParameters::ForgetAnswers()
{
    if (IVirtualMemory* memory = DeviceValues())
        memory->ForgetAnswers();
}

bool CParameters::ReadAnswer(ParameterId id, const std::function<void()>& read)
{
    IVirtualMemory* memory = DeviceValues();
    return memory && memory->ReadAnswer(id, read);
}

void CParameters::SelectMemory(MemoryId set)
{
    // GetMemory throws before the assignment, so an unknown set leaves the selection as it was.
    m_selected = &GetMemory(set);
}

// Matches by name, not by address: the registered memory of that name is selected, which need not
// be the object passed in.
void CParameters::SelectMemoryByName(const IVirtualMemory& memory)
{
    SelectMemory(FindSetByName(memory.GetName()));
}

MemoryId CParameters::GetSelectedSetId() const
{
    return FindSetByName(GetName());
}

bool CParameters::IsMemoryEqualToBeforeImage(MemoryId set) const
{
    return GetMemory(set).IsEqualToBeforeImage();
}

bool CParameters::IsAnyMemoryEqualToBeforeImage() const
{
    const CAutoLock lock(m_lock);
    return std::ranges::any_of(m_memories, [](const auto& entry) { return entry.second->IsEqualToBeforeImage(); });
}

void CParameters::AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id)
{
    Selected().AddParameter(std::move(parameter), id);
}

IVirtualMemory& CParameters::Selected() const
{
    // Read once into a local, because another thread may change the selection between the test and
    // the return.
    IVirtualMemory* selected = m_selected;
    if (!selected)
        ThrowUnknownMemory();
    return *selected;
}

// The map is walked in the order of its keys, so of two memories with the same name the first set
// wins.
MemoryId CParameters::FindSetByName(const std::wstring& name) const
{
    for (const auto& [set, memory] : m_memories)
        if (memory->GetName() == name)
            return set;
    ThrowUnknownMemory();
}
