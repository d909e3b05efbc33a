// Words the three lines of the header. The tag and each field of the two lines below it are worded from the device's
// latest answer of them, whichever request brought that, and a field that the device has not answered is left out:
// the model's value would only be the one it was created with, an edit, or a put that never reached the positioner.
#pragma once

#include "common/ParameterId.h"

#include <optional>
#include <span>
#include <string>

class CDeviceAnswers;
class ITextResource;
struct HeaderField;

class CIdentificationLines {
public:
    CIdentificationLines(const ITextResource& texts, const CDeviceAnswers& answers) : m_texts(texts), m_answers(answers)
    {
    }

    /// The parameter of the two lines below the tag that a notification names, if it names one.
    static std::optional<ParameterId> FieldOf(const std::wstring& notified);

    /// The tag as the device last answered it; empty while it has not.
    std::wstring DeviceTag() const;

    std::wstring TagLine(const std::wstring& dtmName, const std::wstring& tag) const;
    std::wstring ActuatorLine() const;
    std::wstring BodyLine() const;

private:
    std::wstring Field(const wchar_t* labelKey, const std::wstring& value) const;
    std::wstring Line(const wchar_t* headingKey, std::span<const HeaderField> fields) const;

    const ITextResource& m_texts;
    const CDeviceAnswers& m_answers;
};
