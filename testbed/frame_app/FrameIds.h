// The resources and commands of the frame program.
#pragma once

// Numbers the menu commands, and the icon and the menu, which can share one number because they
// are different types of resource.
#define IDR_FRAME 1

// Clicks and menu items are matched by these numbers, so each must stay unique.
#define ID_DATA_SET_NEW 100
#define ID_DATA_SET_OPEN 101
#define ID_DATA_SET_SAVE 102
#define ID_EXIT 103
#define ID_VIEW_OFFLINE 110
#define ID_VIEW_ONLINE 111
#define ID_VIEW_CLOSE 112
#define ID_CONNECT 120
#define ID_DISCONNECT 121
#define ID_UPLOAD 122
#define ID_DOWNLOAD 123
#define ID_SILENCE 124
#define ID_ANSWER_AGAIN 125
#define ID_BREAK_CONNECTION 126
#define ID_REFUSE_CONNECTIONS 127
#define ID_SILENCE_A_WHILE 128
#define ID_ADD_TECHNICIAN 130
#define ID_ADD_ANALOG_OUT 131
#define ID_ADD_ANALOG_OUT_2 132
