// Words the three lines of the header from what the DTM's model holds. A value that it lacks stays empty, and a field
// whose value the device has not yet answered is left out: the model's value would only be the one it was created with.
#pragma once

#include "common/ParameterId.h"

#include <optional>
#include <set>
#include <span>
#include <string>

class IDirectParameterAccess;
class ITextResource;
struct HeaderField;

class CIdentificationLines {
public:
    CIdentificationLines(IDirectParameterAccess& descriptions, const ITextResource& texts,
                         const std::set<ParameterId>* answered = nullptr)
        : m_descriptions(descriptions), m_texts(texts), m_answered(answered)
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
    std::wstring Choice(ParameterId id) const;
    std::wstring Field(const wchar_t* labelKey, const std::wstring& value) const;
    std::wstring Line(const wchar_t* headingKey, std::span<const HeaderField> fields) const;
    std::wstring ValueOf(const HeaderField& field) const;

    IDirectParameterAccess& m_descriptions;
    const ITextResource& m_texts;
    const std::set<ParameterId>* m_answered; ///< without it no field of the two lines is shown
};
