// Describes the parameters of a memory: texts, value, state, and the limits or choices of the value type.
#pragma once

#include "common/xml/Element.h"
#include "dtm/device_model/services/ui/ICustomParameterDescriptionBuilder.h"
#include "dtm/device_model/services/ui/IParameterDescriptionBuilder.h"

class CParameterBase;
class CPrimitiveParameter;

class CParameterDescriptionBuilder : public IParameterDescriptionBuilder, public ICustomParameterDescriptionBuilder {
public:
    explicit CParameterDescriptionBuilder(IVirtualMemory& memory) : m_memory(&memory) {}

    std::wstring GetParameterDescription(ParameterId id, bool enabled) override;
    std::wstring GetCustomParameterDescription(ParameterId id, ParameterDescriptionKind& kind) override;
    void SetMemory(IVirtualMemory& memory) override { m_memory = &memory; }

    /// NotPrimitive also for no parameter at all.
    static ParameterDescriptionKind GetDescriptionKind(const CParameterBase* parameter);
    /// Writes all but the age of the value onto an element of the caller's. Catches nothing.
    void FillDescription(const xml::Element& element, const CParameterBase& parameter);

private:
    /// For a device with value types of its own.
    virtual void DescribeOtherValueType(const CPrimitiveParameter&, const xml::Element&) {}

    std::wstring Describe(const CParameterBase* parameter, bool enabled);
    void DescribeValue(const xml::Element& element, const CPrimitiveParameter& parameter);

    IVirtualMemory* m_memory;
};
