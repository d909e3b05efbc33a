// A text control for the device's packed-ASCII strings: it takes only the characters that such a string can hold, and
// shows letters in upper case.
#pragma once

#include "gui/controls/CFdtTextControl.h"

class CFdtPackedAsciiControl : public CFdtTextControl {
public:
    using CFdtTextControl::CFdtTextControl;

    std::wstring GetTypeName() const override { return L"FdtPackedAsciiControl"; }

    /// Space to underscore, the lower-case letters (which the field turns into capitals) and backspace.
    static bool IsPackedAscii(wchar_t character);

protected:
    DWORD FieldStyle() const override { return CFdtTextControl::FieldStyle() | ES_UPPERCASE; }
    bool AcceptsCharacter(wchar_t character) const override { return IsPackedAscii(character); }
    std::optional<std::wstring> FilterPaste(const std::wstring& text) const override;
};
