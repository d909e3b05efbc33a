// The part of a ControlData element that every kind of parameter has.
#pragma once

#include "common/ParameterId.h"
#include "gui/framework/descriptors/IParameterDescription.h"
#include "idl/Interfaces.h"

namespace xml {
class Element;
}

class CParameterDescriptor : public IParameterDescription {
public:
    CParameterDescriptor(ParameterId id, com::Ptr<IDTMParameterAccess> access) : m_id(id), m_access(std::move(access))
    {
    }

    const std::wstring& GetLabel() const override { return m_label; }
    const std::wstring& GetTooltip() const override { return m_tooltip; }
    const std::wstring& GetValue() const override { return m_value; }
    const std::wstring& GetUnit() const override { return m_unit; }
    const std::wstring& GetName() const override { return m_name; }
    DescribedValueType GetValueType() const override { return m_valueType; }
    DescribedParameterType GetParameterType() const override { return m_parameterType; }
    ParameterTimestamp GetTimestamp() const override { return m_timestamp; }
    /// The value type as the DTM names it, also where its code is Unknown ("EEnum16").
    const std::wstring& GetValueTypeName() const { return m_valueTypeName; }
    void Update(MemoryId memory) override;

    /// A text without a ControlData element changes nothing.
    void Parse(const std::wstring& description);

protected:
    /// Overrides read what is theirs after the common part.
    virtual void Read(const xml::Element& controlData);

private:
    ParameterId m_id;
    com::Ptr<IDTMParameterAccess> m_access;
    std::wstring m_parsedText;

    std::wstring m_label;
    std::wstring m_tooltip;
    std::wstring m_value;
    std::wstring m_unit;
    std::wstring m_name;
    std::wstring m_valueTypeName;
    DescribedValueType m_valueType = DescribedValueType::Unknown;
    DescribedParameterType m_parameterType = DescribedParameterType::Unspecified;
    ParameterTimestamp m_timestamp;
};
