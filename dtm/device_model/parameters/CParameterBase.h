// What every device parameter has: identity, texts, access mode and time stamp.
#pragma once

#include "common/ParameterId.h"
#include "dtm/device_model/CSharedText.h"
#include "dtm/device_model/parameters/IDisplayable.h"
#include "dtm/device_model/parameters/IRuntimeEvaluation.h"
#include "dtm/device_model/parameters/ITransmittable.h"
#include "dtm/device_model/parameters/ParameterTypes.h"

#include <atomic>

class IVirtualMemory;

class CParameterBase : public IDisplayable, public ITransmittable, public IRuntimeEvaluation {
public:
    // Into the live buffer: good only while the lock is held. GetRawData is the safe way.
    virtual const std::uint8_t* GetValuePointer() const = 0;
    virtual void ApplyInitialValue() = 0;
    virtual std::wstring GetAdditionalDescription() const { return L"<AdditionalDescription/>"; }

    const std::wstring& GetName() const { return m_name.Get(); }
    ParameterId GetId() const { return m_id; }
    EParameterType GetParameterType() const { return m_kind; }

    // The text of the unit key, else that of the unit parameter's current value.
    std::wstring GetUnitText() const override;
    const std::wstring& GetUnit() const { return m_unit.Get(); }
    void SetUnit(std::wstring_view key) { m_unit = CSharedText(key); }
    CParameterBase* GetUnitParameter() const { return m_unitParameter; }
    void SetUnitParameter(CParameterBase* parameter) { m_unitParameter = parameter; }
    const std::wstring& GetTooltip() const override { return m_tooltip.Get(); }
    void SetTooltip(std::wstring_view key) { m_tooltip = CSharedText(key); }
    const std::wstring& GetLabel() const override { return m_label.Get(); }
    void SetLabel(std::wstring_view key) { m_label = CSharedText(key); }

    // When the device last sent the value, in seconds as std::time counts them; at first, the time of creation.
    std::int64_t GetTimestamp() const { return m_timestamp; }
    void SetTimestamp(std::int64_t time) { m_timestamp = time; }

    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    EAccessMode GetAccessMode() const { return m_accessMode; }
    void SetAccessMode(EAccessMode mode) { m_accessMode = mode; }
    bool IsRangeCheckBypassed() const { return m_rangeCheckBypassed; }
    void SetRangeCheckBypass(bool bypass) { m_rangeCheckBypassed = bypass; }

    // The user interfaces are told of these whenever they are told of this parameter.
    void AddDependentParameter(CParameterBase& parameter) { m_dependents.push_back(&parameter); }
    const std::vector<CParameterBase*>& GetDependentParameters() const { return m_dependents; }
    bool HasDependentParameters() const { return !m_dependents.empty(); }

protected:
    CParameterBase(std::wstring name, IVirtualMemory& memory, ParameterId id, EParameterType kind);

    IVirtualMemory& GetMemory() const { return m_memory; }

private:
    CSharedText m_name;
    IVirtualMemory& m_memory;
    ParameterId m_id;
    EParameterType m_kind;
    CSharedText m_unit;
    CParameterBase* m_unitParameter = nullptr;
    CSharedText m_tooltip;
    CSharedText m_label;
    std::atomic<std::int64_t> m_timestamp;
    bool m_visible = true;
    bool m_rangeCheckBypassed = false;
    EAccessMode m_accessMode = EAccessMode::ReadWrite;
    std::vector<CParameterBase*> m_dependents;
};
