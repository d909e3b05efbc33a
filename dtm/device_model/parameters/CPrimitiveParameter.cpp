/*
 * Writes raw bytes into the value and lets the consequences follow. Both setters compare and write
 * under one value lock, then leave that scope before OnValueChanged starts the updater, the
 * validator and the observers. These also run when the bytes were equal and nothing was written.
 */
#include "dtm/device_model/parameters/CPrimitiveParameter.h"

#include "dtm/device_model/parameters/CValueLock.h"

#include <algorithm>

// The base is initialised before m_value, so it can still ask the wrapper for memory and
// identifier before the pointer is moved away.
CPrimitiveParameter::CPrimitiveParameter(std::wstring name, std::unique_ptr<CValueWrapper> value)
    : CParameterBase(std::move(name), value->GetMemory(), value->GetId(), EParameterType::EPrimitive),
      m_value(std::move(value))
{
}

void CPrimitiveParameter::SetRawValue(ByteSpan bytes)
{
    {
        // A device that only repeats the live value leaves an edit in the before image alone.
        const CValueLock lock(GetMemory());
        if (!std::ranges::equal(GetRawData(), bytes.first(std::min(bytes.size(), GetRawSize()))))
            m_value->SetRawValue(bytes);
    }
    OnValueChanged();
}

bool CPrimitiveParameter::SetRawValueIf(ByteSpan expected, ByteSpan bytes)
{
    {
        const CValueLock lock(GetMemory());
        // Lengths count too: two expected bytes never match a value of four, and the call returns
        // false without telling anyone.
        if (!std::ranges::equal(GetRawData(), expected))
            return false;
        if (!std::ranges::equal(GetRawData(), bytes.first(std::min(bytes.size(), GetRawSize()))))
            m_value->SetRawValue(bytes);
    }
    OnValueChanged();
    return true;
}

void CPrimitiveParameter::SetValidator(std::unique_ptr<CValidatorBase> validator, bool enabled, bool escalates)
{
    m_validator = std::move(validator);
    m_validatorEnabled = enabled;
    m_validatorEscalates = escalates;
}

void CPrimitiveParameter::OnValueChanged()
{
    RunUpdater();
    std::wstring ignored;
    // The result is dropped on purpose of the flow here: observers hear of the change even when
    // the validator refuses it.
    Validate(ignored);
    for (IParameterObserver* observer : m_observers)
        observer->OnParameterChanged(GetId(), GetMemory().GetName());
}

// Tells whether there is an updater, not whether it changed anything.
bool CPrimitiveParameter::RunUpdater()
{
    if (m_updater)
        m_updater->Update();
    return m_updater != nullptr;
}

bool CPrimitiveParameter::Validate(std::wstring& errorText)
{
    const bool refused = m_validator && m_validatorEnabled && !m_validator->Validate(*this, errorText);
    return refused && m_validatorEscalates ? m_validator->OnInvalid(*this) : true;
}
