// The printable documentation of the DTM's functions.
#pragma once

#include "common/ParameterId.h"

#include <cstdint>
#include <string>

/// A function is documented by a ready-made text or, failing that, by a record: a title and groups of parameters.
class IDocumentation {
public:
    using FunctionId = std::int32_t;
    using GroupId = std::int32_t;

    /// The group that every record starts with.
    static constexpr GroupId kGeneralGroup = 0;

    virtual ~IDocumentation() = default;

    virtual void RequestPrinting(FunctionId function) = 0;
    /// The FDT documentation document, or the empty text for a function that has no documentation.
    virtual std::wstring BuildDocumentation(FunctionId function) = 0;
    /// The same for the function that an FDT function-call document names.
    virtual std::wstring GetDocumentation(const std::wstring& functionCall) = 0;

    /// Only for a printable function that has no record yet.
    virtual bool AddFunction(FunctionId function, const std::wstring& title, const std::wstring& generalGroupName) = 0;
    virtual bool AddGroup(GroupId group, const std::wstring& name, FunctionId function) = 0;
    virtual bool RemoveGroup(GroupId group, FunctionId function) = 0;
    virtual bool AddParameter(ParameterId parameter, FunctionId function, GroupId group) = 0;
    virtual bool RemoveParameter(ParameterId parameter, FunctionId function, GroupId group) = 0;
    virtual void SetGeneralGroupName(const std::wstring& name, FunctionId function) = 0;

    /// Only for a printable function that has no text yet.
    virtual bool RegisterFunctionDocumentation(FunctionId function, const std::wstring& text) = 0;
    virtual bool UnregisterFunctionDocumentation(FunctionId function) = 0;
};
