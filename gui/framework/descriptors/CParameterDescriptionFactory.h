// Keeps one descriptor for each parameter that has been asked for, and refreshes it on every request for a value.
#pragma once

#include "gui/framework/descriptors/CParameterDescriptor.h"
#include "gui/framework/descriptors/IDirectParameterAccess.h"

#include <map>
#include <memory>

class CParameterDescriptionFactory : public IDirectParameterAccess {
public:
    explicit CParameterDescriptionFactory(com::Ptr<IDTMParameterAccess> access) : m_access(std::move(access)) {}

    IParameterDescription* Get(MemoryId memory, ParameterId id) override;
    IParameterDescription* Find(MemoryId memory, ParameterId id) override;

    /// A descriptor of its own, which no later request refreshes: what the DTM says of the parameter now. Null when
    /// the DTM gives no description.
    static std::unique_ptr<CParameterDescriptor> Describe(const com::Ptr<IDTMParameterAccess>& access, MemoryId memory,
                                                          ParameterId id);
    /// The same, from a description of the given kind that the DTM gave otherwise (what the device last answered).
    static std::unique_ptr<CParameterDescriptor> Describe(const com::Ptr<IDTMParameterAccess>& access, ParameterId id,
                                                          long kind, const std::wstring& description);

private:
    std::unique_ptr<CParameterDescriptor> Create(MemoryId memory, ParameterId id) const;

    com::Ptr<IDTMParameterAccess> m_access;
    std::map<ParameterId, std::unique_ptr<CParameterDescriptor>> m_cache;
};
