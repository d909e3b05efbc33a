// The pictures of the health pages.
#pragma once

#define IDB_RESET_BIN 519
#define IDB_DEVIATION_ILLUSTRATION 343
#define IDB_BRACE 348
#define IDB_TRAVEL_ILLUSTRATION 349
