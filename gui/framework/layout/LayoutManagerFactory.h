// Makes the layout manager that a layout description names.
#pragma once

#include "gui/framework/layout/IApplicationViewLayout.h"

#include <string_view>

/// Null for a name that is not known.
std::unique_ptr<ILayoutManager> CreateLayoutManager(std::wstring_view name, IApplicationViewLayout& container);
