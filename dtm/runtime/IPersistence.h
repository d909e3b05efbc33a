// An object that is stored in the data set as a text.
#pragma once

#include <string>

class IPersistence {
public:
    virtual ~IPersistence() = default;

    virtual void LoadFromXML(const std::wstring& text) = 0;
    virtual std::wstring WriteToXML() const = 0;
    virtual bool IsDirty() const = 0;
    virtual void ClearDirty() = 0;
};
