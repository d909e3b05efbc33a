// An interval of admissible device values, bounds included.
#pragma once

#include <limits>

class CNumericRange {
public:
    // As a bound, these mean "as far as the type goes".
    static constexpr double kNoLowerBound = std::numeric_limits<double>::lowest();
    static constexpr double kNoUpperBound = std::numeric_limits<double>::max();

    CNumericRange(double lower, double upper) : m_lower(lower), m_upper(upper) {}

    double GetLower() const { return m_lower; }
    void SetLower(double lower) { m_lower = lower; }
    double GetUpper() const { return m_upper; }
    void SetUpper(double upper) { m_upper = upper; }
    bool Contains(double deviceValue) const { return m_lower <= deviceValue && deviceValue <= m_upper; }

private:
    double m_lower;
    double m_upper;
};
