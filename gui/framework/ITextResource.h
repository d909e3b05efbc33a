// The source of every text that the control shows in the user's language.
#pragma once

#include <string>

/// The framework's own texts, which have built-in English wording.
enum class TextId : unsigned {
    Connected = 0,
    Disconnected = 1,
    ValidModified = 3,
    InvalidModified = 4,
    AllDataLoaded = 5,
    DefaultDataSet = 6,
    Communicating = 7,
    DataSet = 8,
    DataSetLocked = 9,
    Device = 10,
    DeviceLocked = 11,
    Failure = 13,
    FunctionalCheck = 14,
    OffSpecification = 15,
    MaintenanceRequired = 16,
    Ok = 17,
    DiagnosisDeactivated = 18,
    UnknownValidationError = 19,
    ValueOutOfRange = 20,
    LengthOutOfRange = 21,
    NotAWholeNumber = 22,
    NotAFloatingNumber = 23,
    NotDivisible = 24,
};

class ITextResource {
public:
    virtual ~ITextResource() = default;

    /// "##" and the key, when the key has no text.
    virtual std::wstring GetText(const std::wstring& key) const = 0;
    virtual std::wstring GetText(TextId id) const = 0;

    /// The translation of a text that may be a key; any other text as it is.
    std::wstring Translate(const std::wstring& text) const
    {
        const std::wstring translation = GetText(text);
        return translation.starts_with(L"##") ? text : translation;
    }
};
