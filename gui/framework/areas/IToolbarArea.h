// The row of small buttons above the page, each of which raises an action event.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

enum class ButtonKind { Checked, Unchecked, Push, Disabled };

class IToolbarArea {
public:
    /// A picture that is missing adds no button. The icon stays the caller's.
    virtual void AddIconButton(int actionId, HICON icon, ButtonKind kind, const std::wstring& tooltip) = 0;
    virtual void AddResourceButton(int actionId, int bitmapId, ButtonKind kind, const std::wstring& tooltip) = 0;
    virtual void AddFileButton(int actionId, const std::wstring& path, ButtonKind kind,
                               const std::wstring& tooltip) = 0;
    virtual void AddSeparator() = 0;

    /// Answers a tooltip's request; false when the action has no button.
    virtual bool GetToolTipText(int actionId, NMTTDISPINFOW& request) = 0;

protected:
    ~IToolbarArea() = default;
};
