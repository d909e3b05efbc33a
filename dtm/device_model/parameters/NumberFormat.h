// Puts numbers into a printf-style pattern that cannot be trusted, such as a translated text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Each of %d, %i, %u, %f, %e, %g and %s takes the next number and converts it to suit (the first three truncate), with
// the flags "-+0", width and precision. Any other conversion, and one for which no number is left, stays as it is
// written. The decimal point does not depend on the locale.
std::wstring FormatNumbers(std::wstring_view pattern, std::initializer_list<double> numbers);
