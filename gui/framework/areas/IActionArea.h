// The band below the page: buttons that raise action events, and a caption on their left.
#pragma once

#include <windows.h>

#include <string>

class IActionArea {
public:
    virtual ~IActionArea() = default;

    /// False when the action has a button already, or has none.
    virtual bool AddAction(int actionId, const std::wstring& text, bool left) = 0;
    virtual bool RemoveAction(int actionId) = 0;
    virtual void EnableAction(int actionId, bool enable) = 0;
    virtual void EnableAll(bool enable) = 0;

    /// The caption is a picture or a text; false, and no change, when the file does not load.
    virtual bool SetBitmap(const std::wstring& path) = 0;
    virtual bool SetText(const std::wstring& text, const LOGFONTW& font, COLORREF colour) = 0;
};
