// The list view that a grid is: the style that a dialog template gives it and that a grid made in a placeholder of
// its own takes. Read by the resource compiler too.
#pragma once

#include <commctrl.h>

// Rows of texts under headings, one row chosen at a time, the rows' texts asked for when they are drawn. Made out of
// sight: a list view lays out its headings and scroll bars once it is shown, and the grid shows it with its columns.
#define GRID_LIST_STYLE                                                                                                \
    (WS_CHILD | WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_NOSORTHEADER)
