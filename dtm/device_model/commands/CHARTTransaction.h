// A transaction whose own response codes take precedence over those of its command.
#pragma once

#include "dtm/device_model/commands/CResponseCodeTable.h"
#include "dtm/device_model/commands/CTransaction.h"

class CHARTTransaction : public CTransaction, public CResponseCodeTable {
public:
    using CTransaction::CTransaction;
};
