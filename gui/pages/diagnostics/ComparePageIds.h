// The items that every test comparison page has.
#pragma once

#include "gui/pages/common/PageIds.h"

#define IDC_FILE1 100
#define IDC_FILE2 101
#define IDC_TAG1 102
#define IDC_DATE1 103
#define IDC_NAME1 104
#define IDC_TAG2 105
#define IDC_DATE2 106
#define IDC_NAME2 107
#define IDC_COMPARE_PLOT 108

// A row of curve boxes: run 1, run 2 and their difference, which carries the row's caption.
#define IDC_CURVE_BOX(row, run) (110 + 3 * (row) + (run))

// A row of settings: its label, the values of both runs and, for some, the unit that they share.
#define IDC_SETTING_LABEL(row) (130 + (row))
#define IDC_SETTING1(row) (140 + (row))
#define IDC_SETTING2(row) (150 + (row))
#define IDC_SETTING_UNIT(row) (160 + (row))

// The headings of the two runs' columns, one pair for each block of columns.
#define IDC_RUN_HEADING(block, run) (190 + 2 * (block) + (run))
#define kRunHeadingBlocks 5

#define IDC_VIEW_OVER_TIME 170
#define IDC_VIEW_AGAINST_COMMAND 171
