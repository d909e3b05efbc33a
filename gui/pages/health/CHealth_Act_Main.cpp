/*
 * Gives the base page a one-row flag table, static because the base keeps only a span of it.
 */
#include "gui/pages/health/CHealth_Act_Main.h"

#include "gui/pages/health/CHealth_Act_MainIds.h"

namespace {
constexpr Flag kFlags[] = {
    {IDC_SUPPLY_LOW_FLAG, Param::ActuationStatus, 0x04, Colour::kRed, AlarmCode::SupplyLowWarning, L"121"},
};
} // namespace

CHealth_Act_Main::CHealth_Act_Main(CGlobalSupport& support)
    : CFlagPage(support, IDD_HEALTH_ACTUATOR, L"IDD_HEALTH_ACTUATOR", kFlags)
{
}
