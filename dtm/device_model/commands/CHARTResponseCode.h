// What one response code means for the command that answers with it.
#pragma once

#include "dtm/device_model/CSharedText.h"

/// The numbers travel to the user interface.
enum class EResponseCodeType {
    Success = 0,
    MiscWarning = 1,
    DataEntryWarning = 2,
    DataEntryError = 3,
    ModeError = 4,
    ProcessError = 5,
    MiscError = 6,
};

class CHARTResponseCode {
public:
    static constexpr unsigned kSuccess = 0;
    static constexpr unsigned kInvalidSelection = 2;

    /// The description and the help are text keys.
    CHARTResponseCode(unsigned code, EResponseCodeType type, std::wstring_view description, std::wstring_view help = {})
        : m_code(code), m_type(type), m_description(description), m_help(help)
    {
    }

    unsigned GetCode() const { return m_code; }
    EResponseCodeType GetType() const { return m_type; }
    const std::wstring& GetDescription() const { return m_description.Get(); }
    const std::wstring& GetHelp() const { return m_help.Get(); }

    /// Whether the device carried the command out and only has a remark. Most commands list "invalid selection"
    /// as a warning, but a device that answers so has done nothing.
    bool IsMereWarning() const
    {
        return (m_type == EResponseCodeType::MiscWarning || m_type == EResponseCodeType::DataEntryWarning) &&
               m_code != kInvalidSelection;
    }

private:
    unsigned m_code;
    EResponseCodeType m_type;
    CSharedText m_description;
    CSharedText m_help;
};
