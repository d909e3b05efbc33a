// A hook that judges a parameter's value by more than its range.
#pragma once

#include <cstdint>
#include <string>

class CPrimitiveParameter;

class CValidatorBase {
public:
    explicit CValidatorBase(std::int32_t context) : m_context(context) {}
    virtual ~CValidatorBase() = default;

    virtual bool Validate(CPrimitiveParameter& parameter, std::wstring& errorText) = 0;
    // Has the last word on a value that Validate refused, where the parameter escalates.
    virtual bool OnInvalid(CPrimitiveParameter& parameter) = 0;

protected:
    std::int32_t GetContext() const { return m_context; }

private:
    std::int32_t m_context;
};
