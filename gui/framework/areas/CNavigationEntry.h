// What one item of the navigation tree stands for.
#pragma once

#include "common/ViewId.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

struct CNavigationEntry {
    ViewId view;
    HTREEITEM item;
    std::wstring tag{};
};
