// The header of the control: three lines about the device between two pictures.
#pragma once

#include <string>

class IIdentificationArea {
public:
    virtual void SetFirstLine(const std::wstring& text) = 0;
    virtual void SetSecondLine(const std::wstring& text) = 0;
    virtual void SetThirdLine(const std::wstring& text) = 0;

    /// A picture that does not load leaves its side empty.
    virtual void SetLeftBitmap(int resourceId) = 0;
    virtual void SetLeftBitmapFile(const std::wstring& path) = 0;
    virtual void SetRightBitmap(int resourceId) = 0;
    virtual void SetRightBitmapFile(const std::wstring& path) = 0;

protected:
    ~IIdentificationArea() = default;
};
