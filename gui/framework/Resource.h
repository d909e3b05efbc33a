// The identifiers of the framework's dialog templates and their items.
#pragma once

#define IDD_CONTROL_FRAME 104
#define IDD_ACTION_AREA 105
#define IDD_IDENTIFICATION_AREA 107
#define IDD_GENERIC_VIEW 111

#define IDC_FIRST_LINE 108
#define IDC_SECOND_LINE 110
#define IDC_THIRD_LINE 109
