// The local date of a test, as test files keep it and reports print it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

struct TestDate {
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    std::uint16_t year = 0;

    static TestDate Today()
    {
        SYSTEMTIME now{};
        ::GetLocalTime(&now);
        return {now.wMonth, now.wDay, now.wYear};
    }

    /// "3/7/2009"; empty before any test has given the date.
    std::wstring MonthDayYear() const { return year == 0 ? std::wstring() : Join(month, day, year); }
    /// "7/3/2009"
    std::wstring DayMonthYear() const { return year == 0 ? std::wstring() : Join(day, month, year); }

    bool operator==(const TestDate&) const = default;

private:
    static std::wstring Join(unsigned a, unsigned b, unsigned c)
    {
        return std::to_wstring(a) + L"/" + std::to_wstring(b) + L"/" + std::to_wstring(c);
    }
};
