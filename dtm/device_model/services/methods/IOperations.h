// Runs device methods, one at a time, and passes the user's answers on to them.
#pragma once

#include <cstdint>
#include <string>

class IMethod;

using MethodId = std::int32_t;

class IOperations {
public:
    virtual ~IOperations() = default;

    /// Runs the method on the calling thread. True also when it could not be started, which is logged.
    virtual bool InvokeMethod(MethodId id) = 0;
    /// Throws for a name that the lookup does not know.
    virtual bool InvokeMethodByName(const std::wstring& name) = 0;
    /// Null when no method has that name's identifier; throws for a name that the lookup does not know.
    virtual IMethod* GetMethodByName(const std::wstring& name) = 0;

    // From any thread. Both answer false when no method runs.
    virtual bool Cancel() = 0;
    virtual bool Response(const std::wstring& answer) = 0;

    /// From now until Resume, every wait of a method ends at once as cancelled. Call it before waiting for the
    /// thread that runs the methods: a page that nobody answers would hold that thread for ever.
    virtual void Interrupt() = 0;
    virtual void Resume() = 0;
};
