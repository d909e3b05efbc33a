// The dialog template of CTechnicianDetails and its items.
#pragma once

#define IDD_TECHNICIAN_DETAILS 413

// Each flag row takes three identifiers (see PageIds.h), in the order of the rows.
#define IDC_DETAIL_ROW(row) (100 + 3 * (row))
