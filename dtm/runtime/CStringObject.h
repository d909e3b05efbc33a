// The smallest persistent object: one text that knows whether it has changed.
#pragma once

#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/IPersistence.h"

// Any thread may use it.
class CStringObject : public IPersistence {
public:
    // Takes the content of a StringObject element where the text has one, else the text itself.
    void LoadFromXML(const std::wstring& text) override;
    std::wstring WriteToXML() const override { return GetValue(); }
    bool IsDirty() const override;
    void ClearDirty() override;

    std::wstring GetValue() const;
    void SetValue(const std::wstring& value);

private:
    Threading::CCriticalSection m_lock;
    std::wstring m_value;
    bool m_modified = true;
};
