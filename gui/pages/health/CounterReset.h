// Sets a counter of the positioner back to zero through the selector of its wear command.
#pragma once

#include "gui/pages/common/CDevicePage.h"

struct CounterReset {
    ParameterId readWith;  ///< a parameter of the command that reports the counter and its selector
    ParameterId selector;  ///< the last parameter of both commands
    const wchar_t* value;  ///< of the selector, for this counter
    ParameterId writeWith; ///< a parameter of the command that writes the selector and the counter's limits
};

inline constexpr CounterReset kValveCyclesReset{Param::PARAMETER_ValveTravel, Param::VTVCReset, L"2",
                                                Param::VTHighStartLimit};
inline constexpr CounterReset kValveTravelReset{Param::PARAMETER_ValveTravel, Param::VTVCReset, L"1",
                                                Param::VTHighStartLimit};
inline constexpr CounterReset kPilotCyclesReset{Param::PARAMETER_PilotTravel, Param::PTPCReset, L"2",
                                                Param::PTHighStartLimit};
inline constexpr CounterReset kPilotTravelReset{Param::PARAMETER_PilotTravel, Param::PTPCReset, L"1",
                                                Param::PTHighStartLimit};

/// Steps. The write carries the limits of the command too, so the command is read first: the limits then go back as
/// the device holds them. No confirmation is asked.
void ResetCounter(CDevicePage& page, const CounterReset& reset, CDevicePage::Step done);
