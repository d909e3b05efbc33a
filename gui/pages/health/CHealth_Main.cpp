/*
 * Builds a menu page bound to the valve health view.
 */
#include "gui/pages/health/CHealth_Main.h"

CHealth_Main::CHealth_Main(CGlobalSupport& support) : CMenuPage(support, ViewId::ValveHealth) {}
