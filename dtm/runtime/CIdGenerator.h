// Hands out the identifiers of FDT exchanges and of new objects.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

class CIdGenerator {
public:
    // Counts on the counter that the whole process shares.
    CIdGenerator();
    explicit CIdGenerator(std::atomic<std::uint32_t>& counter) : m_counter(counter) {}

    // Never 0, and never the same for concurrent callers.
    std::uint32_t GetId();
    // In lower case, without braces; empty when there is none to be had.
    static std::wstring CreateGuidString();

private:
    std::atomic<std::uint32_t>& m_counter;
};
