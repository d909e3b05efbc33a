/*
 * Converts between a time as text and its stored form, a count of days and the milliseconds within
 * the day. SetValueFromText scans the text into Fields, checks each field against kRules, turns
 * them into elapsed seconds and splits these into the two stored numbers. Reading goes the other
 * way from the working buffer. Dates pass through the local time zone in both directions, so the
 * two conversions have to stay a matching pair.
 */
#include "dtm/device_model/parameters/CTimeParameter.h"

#include "dtm/device_model/parameters/CValueLock.h"
#include "dtm/device_model/parameters/NumberFormat.h"

#include <ctime>
#include <cwchar>
#include <limits>

namespace {

constexpr std::size_t kDaysPosition = 4; // behind the milliseconds
constexpr std::int64_t kMaxDays = std::numeric_limits<std::uint16_t>::max();
// 64 bits wide, because 65535 days are 5,662,224,000 seconds, more than 32 bits can hold.
constexpr std::int64_t kSecondsPerDay = std::int64_t{24} * 60 * 60;
constexpr int kEpochYear = 1984;
constexpr int kCalendarBaseYear = 1900;

constexpr wchar_t kDatePattern[] = L"%04d-%02d-%02d ";
constexpr wchar_t kDaysPattern[] = L"%dDays-";
constexpr wchar_t kClockPattern[] = L"%02d:%02d:%02d.%03d";

// The defaults are the start of the day count, 1984-01-01 00:00:00.000. They also lie within all
// the rules, so fields that a format does not scan pass the check.
struct Fields {
    int year = kEpochYear, month = 1, day = 1;
    int days = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// Both limits are inclusive; the member pointer lets a single loop check all the fields.
struct FieldRule {
    int Fields::*field;
    std::int64_t lowest;
    std::int64_t highest;
    const wchar_t* complaint;
};

// The order decides which complaint the user sees when several fields are wrong: the first one
// listed wins.
constexpr FieldRule kRules[] = {
    {&Fields::days, 0, kMaxDays, L"wrong days number (0-65535)."},
    {&Fields::year, kEpochYear, 2168, L"wrong year number (1984-2168)."},
    {&Fields::month, 1, 12, L"wrong month number (1-12)."},
    {&Fields::day, 1, 31, L"wrong day of month number (1-31)."},
    {&Fields::hour, 0, 23, L"wrong hour number (0-23)."},
    {&Fields::minute, 0, 59, L"wrong minute number (0-59)."},
    {&Fields::second, 0, 59, L"wrong second number (0-59)."},
    {&Fields::millisecond, 0, 999, L"wrong millisecond number (0-999)."},
};

// Succeeds only if every field of the format was converted: seven, four or five. After a failure,
// f may be partly filled.
bool Scan(const std::wstring& text, ETimeFormat format, Fields& f)
{
    const std::wstring clock = kClockPattern;
    switch (format) {
    case ETimeFormat::DateAndTime:
        return std::swscanf(text.c_str(), (kDatePattern + clock).c_str(), &f.year, &f.month, &f.day, &f.hour, &f.minute,
                            &f.second, &f.millisecond) == 7;
    case ETimeFormat::TimeOfDay:
        return std::swscanf(text.c_str(), clock.c_str(), &f.hour, &f.minute, &f.second, &f.millisecond) == 4;
    case ETimeFormat::DaysAndTime:
        return std::swscanf(text.c_str(), (kDaysPattern + clock).c_str(), &f.days, &f.hour, &f.minute, &f.second,
                            &f.millisecond) == 5;
    }
    return false;
}

std::int64_t ToLocalSeconds(const Fields& fields)
{
    // The tm structure counts months from 0 and years from 1900, so January 1984 is month 0 of
    // year 84. The -1 lets the runtime decide whether daylight saving time applies.
    std::tm time{.tm_sec = fields.second,
                 .tm_min = fields.minute,
                 .tm_hour = fields.hour,
                 .tm_mday = fields.day,
                 .tm_mon = fields.month - 1,
                 .tm_year = fields.year - kCalendarBaseYear,
                 .tm_isdst = -1};
    return _mktime64(&time);
}

// Whole seconds from the start of the day count.
std::int64_t ToElapsedSeconds(const Fields& fields, ETimeFormat format)
{
    // The empty braces give the default Fields, so the start of the day count is subtracted.
    if (format == ETimeFormat::DateAndTime)
        return ToLocalSeconds(fields) - ToLocalSeconds({});
    // For 2 days and 03:04:05 this is 2 * 86400 + 11045 = 183845. A time of day has 0 days and
    // yields just the seconds since midnight.
    return fields.days * kSecondsPerDay + (std::int64_t{fields.hour} * 60 + fields.minute) * 60 + fields.second;
}

// 11045006 becomes 03:04:05.006. Hours are not wrapped at 24, so 90000000 shows as 25:00:00.000.
std::wstring FormatClock(std::uint32_t milliseconds)
{
    // The conversions cut off the fractions.
    return FormatNumbers(kClockPattern, {milliseconds / 3600000.0, milliseconds % 3600000 / 60000.0,
                                         milliseconds % 60000 / 1000.0, static_cast<double>(milliseconds % 1000)});
}

std::wstring FormatDateAndTime(std::uint16_t days, std::uint32_t milliseconds)
{
    // Adding the milliseconds as whole seconds carries a count of a day or more over into the
    // date. The fraction lost in the division comes back in ofDay.
    const __time64_t seconds = ToLocalSeconds({}) + days * kSecondsPerDay + milliseconds / 1000;
    std::tm time{};
    _localtime64_s(&time, &seconds);
    // Rebuilt from the local clock fields, so the clock fits the date printed before it.
    const std::uint32_t ofDay = ((time.tm_hour * 60 + time.tm_min) * 60 + time.tm_sec) * 1000 + milliseconds % 1000;
    return FormatNumbers(kDatePattern, {static_cast<double>(time.tm_year + kCalendarBaseYear),
                                        static_cast<double>(time.tm_mon + 1), static_cast<double>(time.tm_mday)}) +
           FormatClock(ofDay);
}

class CTimeValueWrapper final : public CValueWrapper {
public:
    CTimeValueWrapper(IVirtualMemory& memory, ParameterId id, ETimeFormat format)
        : CValueWrapper(EValueType::ETime, memory, id), m_format(format)
    {
    }

    std::wstring GetValueText() const override
    {
        // Held over both reads, so that no write falls between days and milliseconds. The getters
        // take the lock again, so the same thread must be able to enter it twice.
        const CValueLock lock(GetMemory());
        switch (m_format) {
        case ETimeFormat::DateAndTime: return FormatDateAndTime(GetDays(), GetMilliseconds());
        case ETimeFormat::TimeOfDay: return FormatClock(GetMilliseconds());
        case ETimeFormat::DaysAndTime:
            return FormatNumbers(kDaysPattern, {static_cast<double>(GetDays())}) + FormatClock(GetMilliseconds());
        }
        // Reached only with a format value outside the three enumerators.
        return {};
    }

    std::uint32_t GetMilliseconds() const override
    {
        const CValueLock lock(GetMemory());
        return GetMemory().GetBuffer(EBuffer::Working).ReadUInt32(GetOffset());
    }

    std::uint16_t GetDays() const override
    {
        const CValueLock lock(GetMemory());
        return GetMemory().GetBuffer(EBuffer::Working).ReadUInt16(GetOffset() + kDaysPosition);
    }

    void SetMilliseconds(std::uint32_t milliseconds) override { Set(milliseconds, 0, sizeof milliseconds); }
    // The width of two bytes matters: Set receives the days widened to 32 bits, and writing all
    // four would overwrite what follows the day count.
    void SetDays(std::uint16_t days) override { Set(days, kDaysPosition, sizeof days); }

private:
    // Unlike other values, a time tells its observers also when nothing changed.
    void Set(std::uint32_t value, std::size_t position, std::size_t width)
    {
        Modify([&](CBinaryBuffer& buffer) {
            buffer.WriteInteger(value, GetOffset() + position, width);
            return true;
        });
    }

    ETimeFormat m_format;
};

} // namespace

CTimeParameter::CTimeParameter(std::wstring name, IVirtualMemory& memory, ParameterId id, ETimeFormat format)
    : CPrimitiveParameter(std::move(name), std::make_unique<CTimeValueWrapper>(memory, id, format)), m_format(format)
{
}

bool CTimeParameter::SetValueFromText(const std::wstring& text, std::wstring& errorText)
{
    // Relies on DateAndTime being the first enumerator and DaysAndTime the last. For a value
    // outside them, errorText stays untouched.
    if (m_format < ETimeFormat::DateAndTime || m_format > ETimeFormat::DaysAndTime)
        return false;
    const auto refuse = [&](const wchar_t* reason) {
        errorText = reason;
        return false;
    };

    // A local copy collects the scan, so nothing is stored until all checks have passed.
    Fields fields;
    if (!Scan(text, m_format, fields))
        return refuse(L"wrong time format.");
    for (const FieldRule& rule : kRules)
        if (fields.*rule.field < rule.lowest || fields.*rule.field > rule.highest)
            return refuse(rule.complaint);

    // The day count ends in June 2163, before the years do.
    const std::int64_t seconds = ToElapsedSeconds(fields, m_format);
    // A failed _mktime64 returns -1, which lies before the start of the count and so is caught as
    // negative.
    if (seconds < 0 || seconds / kSecondsPerDay > kMaxDays)
        return refuse(L"Invalid time format.");

    // Remainder and quotient split the seconds: 183845 with 6 milliseconds gives 11045 * 1000 + 6
    // = 11045006 here and 2 days below. The largest result, 86399999, fits into 32 bits.
    GetValueWrapper().SetMilliseconds(static_cast<std::uint32_t>(seconds % kSecondsPerDay * 1000 + fields.millisecond));
    GetValueWrapper().SetDays(static_cast<std::uint16_t>(seconds / kSecondsPerDay));
    return true;
}

// Zero in both parts reads as 1984-01-01 00:00:00.000 in the date format and as midnight in the
// others. Writing through the setters tells the observers even if the slot was zero already.
void CTimeParameter::ApplyInitialValue()
{
    GetValueWrapper().SetDays(0);
    GetValueWrapper().SetMilliseconds(0);
}
