// The pictures of a plot's views that a report prints.
#pragma once

#include "platform/widgets/plot/CPlot.h"

#include <functional>
#include <string>

/// Shows each of the views in turn and saves its picture without the toolbar. Whatever happens, the plot is left on
/// its first view with its toolbar.
void SaveViewPictures(widgets::CPlot& plot, int views, const std::function<void(int view)>& show,
                      const std::function<std::wstring(int view)>& file);
