/*
 * Gives the tests the numbers by which they load a dialog template and address its items, with -1
 * for items that need none.
 */
#pragma once

#define IDC_STATIC (-1)

#define IDD_ITEMS 100
#define IDD_NO_FONT 101
#define IDD_CREATION_DATA 102
#define IDD_REFUSED 103
#define IDD_DRAWN 104

#define IDC_ENTRY 1001
#define IDC_PLAIN 1002
#define IDC_DEFAULT 1003
#define IDC_LIST 1004
#define IDC_BOX 1005
#define IDC_BAR 1006
#define IDC_FRAMED 1007
#define IDC_OWN 1008
#define IDC_CHECK 1009
#define IDC_NAMED 1010
#define IDC_FIRST_A 1011
#define IDC_SECOND_A 1012
#define IDC_FIRST_B 1013
#define IDC_SECOND_B 1014
