/*
 * Filters a list of choices down to those whose value lies in a range of the wanted group, taking
 * the ranges from one of two fixed tables.
 */
#include "gui/pages/common/ChoiceGroups.h"

#include <algorithm>

namespace {

struct Range {
    unsigned group;
    std::uint32_t first;
    std::uint32_t last;
};

// The groups that are missing here, up to the last one, have no choices of their own.
constexpr unsigned kLastActuatorGroup = 9;
constexpr Range kActuatorSizes[] = {
    {0, 0, 10},  {1, 16, 31},  {2, 37, 39},   {3, 45, 74},   {3, 130, 177},
    {4, 81, 91}, {5, 97, 102}, {6, 108, 129}, {7, 178, 189},
};

constexpr unsigned kLastValveGroup = 11;
constexpr Range kValveModels[] = {{0, 0, 14}, {0, 42, 43}, {0, 51, 51}, {1, 20, 31}, {2, 37, 41}};

} // namespace

std::vector<CGlobalSupport::Choice> ChoicesOfGroup(ParameterId id, unsigned group,
                                                   std::vector<CGlobalSupport::Choice> choices)
{
    const bool actuator = id == Param::ACT_Size;
    const auto ranges = actuator ? std::span<const Range>(kActuatorSizes) : std::span<const Range>(kValveModels);
    // Actuator group 8 passes this test and ends with an empty list, while group 10 is treated as
    // group 0.
    if (group > (actuator ? kLastActuatorGroup : kLastValveGroup))
        group = 0;
    // Both ends of a range count: actuator group 3 keeps 74 and 130 but drops 75. No range reaches
    // kOtherChoice or kNotConfiguredChoice, so both are removed.
    std::erase_if(choices, [&](const CGlobalSupport::Choice& choice) {
        return std::ranges::none_of(ranges, [&](const Range& range) {
            return range.group == group && range.first <= choice.value && choice.value <= range.last;
        });
    });
    return choices;
}
