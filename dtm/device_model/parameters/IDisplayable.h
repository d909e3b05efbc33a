// A parameter as the user sees it: texts in engineering units.
#pragma once

#include <string>

class IDisplayable {
public:
    virtual ~IDisplayable() = default;

    virtual std::wstring GetValueText() const = 0;
    // A refusal gives its reason in errorText and leaves the value alone.
    virtual bool SetValueFromText(const std::wstring& text, std::wstring& errorText) = 0;
    // Translated.
    virtual std::wstring GetUnitText() const = 0;
    // Text keys, not translated.
    virtual const std::wstring& GetTooltip() const = 0;
    virtual const std::wstring& GetLabel() const = 0;
};
