// Words the three lines of the header from what the DTM's model holds; a value that it lacks stays empty.
#pragma once

#include "common/ParameterId.h"

#include <string>

class IDirectParameterAccess;
class ITextResource;

class CIdentificationLines {
public:
    CIdentificationLines(IDirectParameterAccess& descriptions, const ITextResource& texts)
        : m_descriptions(descriptions), m_texts(texts)
    {
    }

    std::wstring DeviceTag() const;

    std::wstring TagLine(const std::wstring& dtmName, const std::wstring& tag) const;
    std::wstring ActuatorLine() const;
    std::wstring BodyLine() const;

private:
    template <class Descriptor>
    const Descriptor* Find(ParameterId id) const;
    std::wstring Choice(ParameterId id) const;
    std::wstring Field(const wchar_t* labelKey, const std::wstring& value) const;

    IDirectParameterAccess& m_descriptions;
    const ITextResource& m_texts;
};
