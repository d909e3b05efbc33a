// The identifiers of the module's own resources.
#pragma once

#define IDS_PROJECT_NAME 100
#define IDB_TOOLBOX 102
#define IDI_HELP_BUTTON 322
