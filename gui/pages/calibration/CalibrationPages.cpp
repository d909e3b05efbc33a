#include "gui/pages/common/PageEntry.h"

std::span<const PageEntry> CalibrationPages()
{
    return {};
}
