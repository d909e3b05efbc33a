// A parameter with one value of its own, which lies in a slot of its memory's buffer.
#pragma once

#include "dtm/device_model/parameters/CParameterBase.h"
#include "dtm/device_model/parameters/CUpdaterBase.h"
#include "dtm/device_model/parameters/CValidatorBase.h"
#include "dtm/device_model/parameters/CValueWrapper.h"
#include "dtm/device_model/parameters/IParameterAction.h"
#include "dtm/device_model/parameters/IParameterObserver.h"

#include <memory>

class CPrimitiveParameter : public CParameterBase, public IParameterAction {
public:
    EValueType GetValueType() const { return m_value->GetValueType(); }
    CValueWrapper& GetValueWrapper() const override { return *m_value; }
    std::wstring GetValueText() const override { return m_value->GetValueText(); }

    const std::uint8_t* GetValuePointer() const override { return m_value->GetValuePointer(); }
    void SetRawValue(ByteSpan bytes) override;
    /// Sets the bytes only while the value is `expected`, at one moment with the test, and then tells the observers.
    /// Whether it did: a value that has changed meanwhile is someone else's.
    bool SetRawValueIf(ByteSpan expected, ByteSpan bytes);
    std::size_t GetRawSize() const override { return m_value->GetSize(); }
    std::vector<std::uint8_t> GetRawData() const override { return m_value->GetRawData(); }

    // Only during start-up. The observer is borrowed and must outlive every change of the value.
    void AddObserver(IParameterObserver* observer) { m_observers.push_back(observer); }
    void SetUpdater(std::unique_ptr<CUpdaterBase> updater) { m_updater = std::move(updater); }
    // A validator takes part only once it is enabled; see Validate for escalation.
    void SetValidator(std::unique_ptr<CValidatorBase> validator, bool enabled = false, bool escalates = false);

    // Runs the updater, the validator and the observers, in this order.
    void OnValueChanged();
    bool RunUpdater();
    // False only when an enabled validator refuses, escalates, and its OnInvalid answers false.
    bool Validate(std::wstring& errorText);

    void SetFirstActionId(std::int32_t id) override { m_firstAction = id; }
    std::int32_t GetFirstActionId() const override { return m_firstAction; }
    void SetSecondActionId(std::int32_t id) override { m_secondAction = id; }
    std::int32_t GetSecondActionId() const override { return m_secondAction; }
    void SetThirdActionId(std::int32_t id) override { m_thirdAction = id; }
    std::int32_t GetThirdActionId() const override { return m_thirdAction; }

protected:
    // Memory and identifier are those of the value.
    CPrimitiveParameter(std::wstring name, std::unique_ptr<CValueWrapper> value);

private:
    std::unique_ptr<CValueWrapper> m_value;
    std::unique_ptr<CUpdaterBase> m_updater;
    std::unique_ptr<CValidatorBase> m_validator;
    bool m_validatorEnabled = false;
    bool m_validatorEscalates = false;
    std::int32_t m_firstAction = 0;
    std::int32_t m_secondAction = 0;
    std::int32_t m_thirdAction = 0;
    std::vector<IParameterObserver*> m_observers;
};
