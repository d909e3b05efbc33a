// Fills the values of variables into the messages of a method.
#pragma once

#include "common/ParameterId.h"

#include <span>
#include <string>

class ILocalVariableAccess;
class IParameters;

/// "%{0}" stands for the device parameter at that position of the identifiers, "%{Count}" for the local variable of
/// that name. A format between the percent sign and the brace is dropped.
class CBuiltInEmbedVarBase {
public:
    /// All borrowed. The local variables may be null.
    CBuiltInEmbedVarBase(IParameters& parameters, ILocalVariableAccess* locals,
                         std::span<const ParameterId> identifiers)
        : m_parameters(parameters), m_locals(locals), m_identifiers(identifiers)
    {
    }

    /// Throws invalid_message_exception for a reference that leads nowhere.
    std::wstring ExpandMessage(const std::wstring& text) const;

private:
    std::wstring GetValueOf(const std::wstring& reference) const;

    IParameters& m_parameters;
    ILocalVariableAccess* m_locals;
    std::span<const ParameterId> m_identifiers;
};
