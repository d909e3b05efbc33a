// The HART unit codes that the positioner knows, and conversions from the units it works in.
#pragma once

namespace testbed::Unit {

inline constexpr int kPsi = 6;
inline constexpr int kBar = 7;
inline constexpr int kKgPerCm2 = 10;
inline constexpr int kKiloPascal = 12;
inline constexpr int kLitresPerMinute = 17;
inline constexpr int kCelsius = 32;
inline constexpr int kFahrenheit = 33;
inline constexpr int kMilliampere = 39;
inline constexpr int kInch = 47;
inline constexpr int kSeconds = 51;
inline constexpr int kPercent = 57;
inline constexpr int kKilogramForce = 61;
inline constexpr int kPoundForce = 63;
inline constexpr int kNewton = 68;
inline constexpr int kLitresPerHour = 121;
inline constexpr int kCubicMetresPerHour = 122;
inline constexpr int kScfm = 123;
inline constexpr int kNone = 251;

/// From psi, lbf, scfm or degrees Celsius, whichever measures the same as `unit`.
constexpr double Convert(double value, int unit)
{
    switch (unit) {
    case kBar: return value * 0.0689476;
    case kKgPerCm2: return value * 0.070307;
    case kKiloPascal: return value * 6.89476;
    case kKilogramForce: return value * 0.453592;
    case kNewton: return value * 4.44822;
    case kLitresPerMinute: return value * 28.3168;
    case kLitresPerHour: return value * 1699.01;
    case kCubicMetresPerHour: return value * 1.69901;
    case kFahrenheit: return value * 1.8 + 32;
    default: return value;
    }
}

} // namespace testbed::Unit
