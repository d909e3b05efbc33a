// The dialog template of CRootPage and its items.
#pragma once

#define IDD_ROOT_PAGE 426
#define IDB_DEVICE_PICTURE 533

#define IDC_DEVICE_PICTURE 100
