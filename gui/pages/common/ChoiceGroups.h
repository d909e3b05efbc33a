// Which of the actuator sizes and valve models belong to which maker.
#pragma once

#include "gui/pages/common/CGlobalSupport.h"

inline constexpr std::uint32_t kOtherChoice = 254;
inline constexpr std::uint32_t kNotConfiguredChoice = 255;

/// Those of all the choices of ACT_Size or VALVE_Model that are in the group; an unknown group counts as the first.
std::vector<CGlobalSupport::Choice> ChoicesOfGroup(ParameterId id, unsigned group,
                                                   std::vector<CGlobalSupport::Choice> choices);
