/*
 * Makes the descriptor class that fits the kind the DTM reports, fills it from the description and
 * caches it by parameter id. Get refreshes a cached descriptor before returning it, while Find
 * returns it as it stands; both create it on the first request. The static Describe functions use
 * the same choice of class but bypass the cache and give the result to the caller.
 */
#include "gui/framework/descriptors/CParameterDescriptionFactory.h"

#include "gui/framework/descriptors/CBitEnumParameterDescriptor.h"
#include "gui/framework/descriptors/CDateParameterDescriptor.h"
#include "gui/framework/descriptors/CEnumParameterDescriptor.h"
#include "gui/framework/descriptors/CNumericParameterDescriptor.h"
#include "gui/framework/descriptors/CStringParameterDescriptor.h"
#include "platform/com/Bstr.h"

namespace {

enum DescriptionKind : long { kNumeric = 0, kString = 1, kEnumeration = 2, kBitEnumeration = 3, kDate = 6 };

std::unique_ptr<CParameterDescriptor> MakeDescriptor(long kind, ParameterId id,
                                                     const com::Ptr<IDTMParameterAccess>& access)
{
    switch (kind) {
    case kNumeric: return std::make_unique<CNumericParameterDescriptor>(id, access);
    case kString: return std::make_unique<CStringParameterDescriptor>(id, access);
    case kEnumeration: return std::make_unique<CEnumParameterDescriptor>(id, access);
    case kBitEnumeration: return std::make_unique<CBitEnumParameterDescriptor>(id, access);
    case kDate: return std::make_unique<CDateParameterDescriptor>(id, access);
    // A kind without a class, such as 4, gives null, which callers must expect.
    default: return nullptr;
    }
}

} // namespace

IParameterDescription* CParameterDescriptionFactory::Get(MemoryId memory, ParameterId id)
{
    const auto known = m_cache.find(id);
    // Only a descriptor that is already there is updated; a new one is filled by Create, so the
    // first request does not read it twice.
    if (known != m_cache.end() && known->second)
        known->second->Update(memory);
    return Find(memory, id);
}

IParameterDescription* CParameterDescriptionFactory::Find(MemoryId memory, ParameterId id)
{
    const auto known = m_cache.find(id);
    // The memory is not part of the key: one descriptor serves them all and holds what was read
    // last. A null for an unsupported kind is cached too and not asked for again, whereas a Create
    // that throws leaves no entry, so the next request tries again.
    if (known == m_cache.end())
        return m_cache.emplace(id, Create(memory, id)).first->second.get();
    return known->second.get();
}

std::unique_ptr<CParameterDescriptor> CParameterDescriptionFactory::Create(MemoryId memory, ParameterId id) const
{
    long kind = 0;
    com::Bstr description;
    com::Check(m_access->GetParameterDescription(memory, id, &kind, description.Out()));
    auto descriptor = MakeDescriptor(kind, id, m_access);
    // With no text in the first answer, the descriptor asks once more itself.
    if (descriptor && description.Str().empty())
        descriptor->Update(memory);
    else if (descriptor)
        descriptor->Parse(description.Str());
    return descriptor;
}

std::unique_ptr<CParameterDescriptor>
CParameterDescriptionFactory::Describe(const com::Ptr<IDTMParameterAccess>& access, MemoryId memory, ParameterId id)
{
    long kind = 0;
    com::Bstr description;
    // Unlike Create, a failed call gives null here and is not passed to Check, and an empty
    // description is not asked for again.
    if (FAILED(access->GetParameterDescription(memory, id, &kind, description.Out())) || description.Str().empty())
        return nullptr;
    return Describe(access, id, kind, description.Str());
}

std::unique_ptr<CParameterDescriptor>
CParameterDescriptionFactory::Describe(const com::Ptr<IDTMParameterAccess>& access, ParameterId id, long kind,
                                       const std::wstring& description)
{
    auto descriptor = MakeDescriptor(kind, id, access);
    // A text without a ControlData element still yields a descriptor, with its fields as they were
    // constructed.
    if (descriptor)
        descriptor->Parse(description);
    return descriptor;
}
