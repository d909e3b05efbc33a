// The items that many pages have. A page numbers its own items from 100.
#pragma once

#define IDD_MENU_PAGE 209

#define IDC_STATIC (-1)

#define IDC_ILED_ALARM 10
#define IDC_ALARM_DESCRIPTION 11
#define IDC_COMMAND_SOURCE 12

#define IDC_APPLY 20
#define IDC_RETRIEVE 21
#define IDC_PRINT 22

#define IDC_IMPLICATIONS 30
#define IDC_RESOLUTION 31
#define IDC_LEGEND_LED 32
#define IDC_LEGEND_MASK 33
#define IDC_LEGEND_INFO 34
#define IDC_IMPLICATIONS_TITLE 35
#define IDC_RESOLUTION_TITLE 36

// A flag row takes three identifiers; the first is its lamp's.
#define IDC_FLAG_MASK(row) ((row) + 1)
#define IDC_FLAG_INFO(row) ((row) + 2)
