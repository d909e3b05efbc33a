// The device model's registry of parameter memories, and the owner of the lock that they share.
#pragma once

#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/runtime/CCriticalSection.h"

#include <atomic>
#include <map>

// Stands in for whichever memory is selected: callers use it like a single memory, and the inline
// methods hand each call to Selected at the moment of the call. The same call can therefore reach
// another memory after a new selection, and it throws std::invalid_argument while nothing is
// selected. The lock, the before-image question and the answer calls do not depend on the
// selection.
class CParameters final : public IParameters {
public:
    bool AddMemory(IVirtualMemory& memory, MemoryId set) override;
    IVirtualMemory& GetMemory(MemoryId set) const override;
    void SelectMemory(MemoryId set) override;
    void SelectMemoryByName(const IVirtualMemory& memory) override;
    // Null until the first selection; unlike the forwarding calls, this one does not throw then.
    IVirtualMemory* GetSelectedMemory() const override { return m_selected; }
    MemoryId GetSelectedSetId() const override;
    bool IsMemoryEqualToBeforeImage(MemoryId set) const override;
    bool IsAnyMemoryEqualToBeforeImage() const override;

    // Asks all registered memories, not just the selected one; with none registered the answer is
    // false.
    bool IsEqualToBeforeImage() const override { return IsAnyMemoryEqualToBeforeImage(); }
    // The same lock whatever is selected, so a change of selection cannot split its users over two
    // locks.
    Threading::CCriticalSection* GetLock() const override { return &m_lock; }
    // Nothing to keep: this object is itself the registry that AddMemory hands to the memories.
    void SetRegistry(IParameters*) override {}

    void AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id) override;
    CParameterBase* GetParameter(ParameterId id) override { return Selected().GetParameter(id); }
    CPrimitiveParameter& GetPrimitiveParameter(ParameterId id) override { return Selected().GetPrimitiveParameter(id); }
    CPrimitiveParameter& GetCheckedPrimitive(ParameterId id) override { return Selected().GetCheckedPrimitive(id); }
    CParameterBase* GetParameterByIndex(std::size_t index) override { return Selected().GetParameterByIndex(index); }
    void SetBuffer(CBinaryBuffer& buffer) override { Selected().SetBuffer(buffer); }
    CBinaryBuffer& GetBuffer(EBuffer which) override { return Selected().GetBuffer(which); }
    IParameterBufferAdministration& GetBufferAdministration() override { return Selected().GetBufferAdministration(); }
    std::vector<ParameterId> GetChangedParameters() override { return Selected().GetChangedParameters(); }
    void SetRawValue(ParameterId id, ByteSpan bytes) override { Selected().SetRawValue(id, bytes); }
    bool SetRawValueIf(ParameterId id, ByteSpan expected, ByteSpan bytes) override
    {
        return Selected().SetRawValueIf(id, expected, bytes);
    }
    // The answers to every memory are kept in the memory of the device's values; without one, none is kept.
    void KeepAnswer(ParameterId id, ByteSpan bytes) override;
    void TellAnswer(ParameterId id) override;
    void ForgetAnswers() override;
    bool ReadAnswer(ParameterId id, const std::function<void()>& read) override;
    void NotifyValueChanged(ParameterId id) override { Selected().NotifyValueChanged(id); }
    void RunAllUpdaters() override { Selected().RunAllUpdaters(); }
    void SetUIManager(IUINotifier* manager) override { Selected().SetUIManager(manager); }
    std::wstring GetName() const override { return Selected().GetName(); }
    bool IsDeviceValueMemory() const override { return Selected().IsDeviceValueMemory(); }

private:
    IVirtualMemory& Selected() const;
    IVirtualMemory* DeviceValues() const;
    MemoryId FindSetByName(const std::wstring& name) const;

    // Borrowed pointers: a registered memory has to outlive its use through this object, as no
    // method takes an entry out again.
    std::map<MemoryId, IVirtualMemory*> m_memories;
    std::atomic<IVirtualMemory*> m_selected = nullptr; // the transfers change it on the worker thread
    // Mutable, so that const methods can lock it and hand it out.
    mutable Threading::CCriticalSection m_lock;
};
