/*
 * Pairs each view of the health branch with the page class that serves it, in one fixed table that
 * callers receive as a span. A new page needs its header included here and a row in the table.
 */
#include "gui/pages/common/PageEntry.h"

#include "gui/pages/health/CHealth_Act_Main.h"
#include "gui/pages/health/CHealth_Ctrl_Dev.h"
#include "gui/pages/health/CHealth_Ctrl_Main.h"
#include "gui/pages/health/CHealth_Ctrl_Travel.h"
#include "gui/pages/health/CHealth_Main.h"
#include "gui/pages/health/CHealth_Positioner_Main.h"
#include "gui/pages/health/CHealth_Positioner_Piezo.h"
#include "gui/pages/health/CHealth_Positioner_Pilot.h"
#include "gui/pages/health/CHealth_Positioner_TempHum.h"
#include "gui/pages/health/CHealth_Valve_Cycles.h"
#include "gui/pages/health/CHealth_Valve_Main.h"
#include "gui/pages/health/CHealth_Valve_ToleranceSetting.h"

std::span<const PageEntry> HealthPages()
{
    // The span that is returned only points at this array and does not copy it, so the array must
    // be static: a local one would be gone when the caller reads the rows.
    static constexpr PageEntry kPages[] = {
        PageFor<CHealth_Main>(ViewId::HealthMenu),
        PageFor<CHealth_Positioner_Main>(ViewId::PositionerHealth),
        PageFor<CHealth_Positioner_Pilot>(ViewId::PilotRelay),
        PageFor<CHealth_Positioner_Piezo>(ViewId::PiezoVoltage),
        PageFor<CHealth_Positioner_TempHum>(ViewId::TemperatureHumidity),
        PageFor<CHealth_Act_Main>(ViewId::ActuatorHealth),
        PageFor<CHealth_Ctrl_Main>(ViewId::ControlHealth),
        PageFor<CHealth_Ctrl_Dev>(ViewId::PositionDeviation),
        PageFor<CHealth_Ctrl_Travel>(ViewId::TravelAlerts),
        PageFor<CHealth_Valve_Main>(ViewId::ValveHealth),
        PageFor<CHealth_Valve_Cycles>(ViewId::ValveCycles),
        PageFor<CHealth_Valve_ToleranceSetting>(ViewId::FrictionTolerance),
    };
    return kPages;
}
