// Words the three lines of the header. The tag is the model's; each field of the two lines below it is worded from
// the device's latest answer of it, whichever request brought that, and a field that the device has not answered is
// left out: the model's value would only be the one it was created with, or an edit.
#pragma once

#include "common/MemoryId.h"
#include "common/ParameterId.h"

#include <optional>
#include <span>
#include <string>

class CDeviceAnswers;
class IDirectParameterAccess;
class ITextResource;
struct HeaderField;

class CIdentificationLines {
public:
    CIdentificationLines(IDirectParameterAccess& descriptions, const ITextResource& texts,
                         const CDeviceAnswers* answers = nullptr)
        : m_descriptions(descriptions), m_texts(texts), m_answers(answers)
    {
    }

    /// The parameter of the two lines below the tag that a notification names, if it names one.
    static std::optional<ParameterId> FieldOf(const std::wstring& notified);

    std::wstring DeviceTag() const;

    std::wstring TagLine(const std::wstring& dtmName, const std::wstring& tag) const;
    std::wstring ActuatorLine() const;
    std::wstring BodyLine() const;

private:
    template <class Descriptor>
    const Descriptor* Find(ParameterId id) const;
    std::wstring Field(const wchar_t* labelKey, const std::wstring& value) const;
    std::wstring Line(const wchar_t* headingKey, std::span<const HeaderField> fields) const;

    IDirectParameterAccess& m_descriptions;
    const ITextResource& m_texts;
    const CDeviceAnswers* m_answers; ///< without it no field of the two lines is shown
};
