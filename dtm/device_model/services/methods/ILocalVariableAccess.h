// Finds the local variables of a method's run by name.
#pragma once

#include <string>

class CParameterBase;
class CPrimitiveParameter;

/// A name that the run does not hold answers null, with an entry in the log.
class ILocalVariableAccess {
public:
    virtual ~ILocalVariableAccess() = default;

    virtual CParameterBase* GetLocalVariable(const std::wstring& name) = 0;
    /// Throws for a variable without a value of its own.
    virtual CPrimitiveParameter* GetLocalPrimitive(const std::wstring& name) = 0;
    /// Throws also for one that is not a number.
    virtual CPrimitiveParameter* GetCheckedLocalPrimitive(const std::wstring& name) = 0;
};
