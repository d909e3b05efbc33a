// A hook that brings dependent state up to date after a parameter's value has changed.
#pragma once

#include <cstdint>

class CUpdaterBase {
public:
    explicit CUpdaterBase(std::int32_t context) : m_context(context) {}
    virtual ~CUpdaterBase() = default;

    virtual void Update() = 0;

protected:
    std::int32_t GetContext() const { return m_context; }

private:
    std::int32_t m_context;
};
