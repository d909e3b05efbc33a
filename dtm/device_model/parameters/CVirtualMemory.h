// A named parameter memory: owns the parameters of one data set and lends them its byte buffer.
#pragma once

#include "dtm/device_model/parameters/IVirtualMemory.h"

#include <map>
#include <optional>
#include <set>

class ICommonServices;

class CVirtualMemory : public IVirtualMemory, public IParameterBufferAdministration {
public:
    // The buffer and the services are borrowed.
    CVirtualMemory(CBinaryBuffer& liveBuffer, ICommonServices& services, std::wstring name, bool holdsDeviceValues);
    ~CVirtualMemory() override;

    void AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id) override;
    CParameterBase* GetParameter(ParameterId id) override;
    CPrimitiveParameter& GetPrimitiveParameter(ParameterId id) override;
    CPrimitiveParameter& GetCheckedPrimitive(ParameterId id) override;
    CParameterBase* GetParameterByIndex(std::size_t index) override;
    // Counts every AddParameter, also one that replaced a parameter.
    std::size_t GetParameterCount() const { return m_parameters.size() + m_replaced.size(); }

    void SetBuffer(CBinaryBuffer& buffer) override;
    CBinaryBuffer& GetBuffer(EBuffer which) override;
    IParameterBufferAdministration& GetBufferAdministration() override { return *this; }
    std::vector<ParameterId> GetChangedParameters() override;

    void SetRawValue(ParameterId id, ByteSpan bytes) override;
    bool SetRawValueIf(ParameterId id, ByteSpan expected, ByteSpan bytes) override;
    void KeepAnswer(ParameterId id, ByteSpan bytes) override;
    void TellAnswer(ParameterId id) override;
    void ForgetAnswers() override;
    bool ReadAnswer(ParameterId id, const std::function<void()>& read) override;
    void NotifyValueChanged(ParameterId id) override;
    void RunAllUpdaters() override;
    void SetUIManager(IUINotifier* manager) override { m_uiManager = manager; }

    std::wstring GetName() const override { return m_name; }
    bool IsDeviceValueMemory() const override { return m_holdsDeviceValues; }
    Threading::CCriticalSection* GetLock() const override;
    void SetRegistry(IParameters* registry) override { m_registry = registry; }

    void CreateBeforeImage() override;
    bool RefreshBeforeImage() override;
    bool CopyBeforeImageToLive() override;
    void SetLiveValues(const CBinaryBuffer& values) override;
    void HoldValuesToPutBack(const CBinaryBuffer& values) override;
    void ReleaseValuesToPutBack() override;
    const CBinaryBuffer* GetValuesToPutBack() const override;
    void MarkEdited(std::size_t offset, std::size_t size) override;
    void ForgetEdit(std::size_t offset) override;
    bool IsEdited(std::size_t offset) const override;
    bool IsEqualToBeforeImage() const override;
    bool IsModified() const override;

private:
    /// Stamps a value that came from the device, and tells every user interface of it.
    void Took(CParameterBase& parameter);
    /// Tells every user interface that the parameter and those that depend on it have changed.
    void Tell(const CParameterBase& parameter) const;
    CParameterBase* Find(ParameterId id) const;

    CBinaryBuffer* m_liveBuffer;
    std::optional<CBinaryBuffer> m_beforeImage;
    // The slots of the before image that hold an edit: offset and size.
    std::map<std::size_t, std::size_t> m_edits;
    std::optional<CBinaryBuffer> m_valuesToPutBack;
    ICommonServices& m_services;
    std::wstring m_name;
    bool m_holdsDeviceValues;
    // The device's latest answers, in the layout of the live buffer, and the values that they hold.
    std::optional<CBinaryBuffer> m_answers;
    std::set<ParameterId> m_answered;
    std::set<ParameterId> m_untold; ///< answers kept since the memory last told of their values
    bool m_readingAnswers = false;  ///< only while the lock is held
    IUINotifier* m_uiManager = nullptr;
    IParameters* m_registry = nullptr;
    std::map<ParameterId, std::unique_ptr<CParameterBase>> m_parameters;
    // Kept alive because other parameters may still refer to them.
    std::vector<std::unique_ptr<CParameterBase>> m_replaced;
};
