// Words the three lines of the header from what the DTM's model holds. A value that it lacks stays empty, and a field
// whose value the device has not yet answered is left out: the model's value would only be the one it was created with.
// A field is worded from the memory that holds the device's latest answer of it, the live values or the data set.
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
    const Descriptor* Find(ParameterId id, MemoryId memory = Memory::Diagnosis) const;
    std::wstring Choice(ParameterId id, MemoryId memory) const;
    std::wstring Field(const wchar_t* labelKey, const std::wstring& value) const;
    std::wstring Line(const wchar_t* headingKey, std::span<const HeaderField> fields) const;
    std::wstring ValueOf(const HeaderField& field, MemoryId memory) const;

    IDirectParameterAccess& m_descriptions;
    const ITextResource& m_texts;
    const CDeviceAnswers* m_answers; ///< without it no field of the two lines is shown
};
