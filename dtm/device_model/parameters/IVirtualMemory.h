// A set of parameters together with the bytes that hold their values.
#pragma once

#include "common/ParameterId.h"
#include "dtm/device_model/parameters/CBinaryBuffer.h"
#include "dtm/device_model/parameters/IParameterBufferAdministration.h"

#include <functional>
#include <memory>

class CParameterBase;
class CPrimitiveParameter;
class IParameters;
class IUINotifier;

namespace Threading {
class CCriticalSection;
}

enum class EBuffer {
    // The device's values; commands are packed from here.
    Live = 0,
    // Where typed and text access goes: the before image while there is one, else the live buffer.
    Working = 1,
};

class IVirtualMemory {
public:
    virtual ~IVirtualMemory() = default;

    // Only during start-up: the map is read without a lock afterwards.
    virtual void AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id) = 0;
    // Null, with an error in the log, for an unknown identifier.
    virtual CParameterBase* GetParameter(ParameterId id) = 0;
    // Throws when the parameter is unknown or has no value of its own.
    virtual CPrimitiveParameter& GetPrimitiveParameter(ParameterId id) = 0;
    // Throws also when the value is not a number (enumerations count as numbers).
    virtual CPrimitiveParameter& GetCheckedPrimitive(ParameterId id) = 0;
    virtual CParameterBase* GetParameterByIndex(std::size_t index) = 0;

    virtual void SetBuffer(CBinaryBuffer& buffer) = 0;
    // Hold the lock for as long as the buffer is used.
    virtual CBinaryBuffer& GetBuffer(EBuffer which) = 0;
    virtual IParameterBufferAdministration& GetBufferAdministration() = 0;
    virtual bool IsEqualToBeforeImage() const = 0;
    // The parameters, ascending, whose working value differs from the live one.
    virtual std::vector<ParameterId> GetChangedParameters() = 0;

    // Takes a value from the device, in the memory's byte order, and tells every user interface, changed or not.
    virtual void SetRawValue(ParameterId id, ByteSpan bytes) = 0;
    // The same, only while the value is `expected`, at one moment with the test; whether it took it.
    virtual bool SetRawValueIf(ParameterId id, ByteSpan expected, ByteSpan bytes) = 0;
    // The device's latest answer of each value, kept apart from the values, so that what the memory takes afterwards
    // (a put, an edit, a put back, the data set's values) leaves it. Only a memory of device values keeps them, for
    // the answers to every memory of its registry; the registry keeps them there. Forgotten when the channel changes.
    virtual void KeepAnswer(ParameterId id, ByteSpan bytes) = 0;
    // Tells every user interface of the answer last kept of the value, as taking a value does, unless the memory has
    // taken the value since it kept the answer and told them then: an answer that the model does not take (one that
    // a write carried and the response did not bring back, or one under a put) is news all the same.
    virtual void TellAnswer(ParameterId id) = 0;
    virtual void ForgetAnswers() = 0;
    // Runs `read` with the lock held and every typed access to the memory's values reading their latest answers; false,
    // without running it, when the device has not answered this value.
    virtual bool ReadAnswer(ParameterId id, const std::function<void()>& read) = 0;
    virtual void NotifyValueChanged(ParameterId id) = 0;
    virtual void RunAllUpdaters() = 0;
    virtual void SetUIManager(IUINotifier* manager) = 0;

    virtual std::wstring GetName() const = 0;
    // Whether the values come from the device, so that the age of their time stamps means something.
    virtual bool IsDeviceValueMemory() const = 0;

    // The recursive lock of all value bytes of a registry; null only for a memory that is in none. See CValueLock.
    virtual Threading::CCriticalSection* GetLock() const = 0;
    virtual void SetRegistry(IParameters* registry) = 0;
};
