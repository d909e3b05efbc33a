// A HART command: its number, one transaction and the response codes the device may answer with.
#pragma once

#include "dtm/device_model/commands/CCommand.h"
#include "dtm/device_model/commands/CResponseCodeTable.h"

class CHARTCommand : public CCommand, public CResponseCodeTable {
public:
    explicit CHARTCommand(unsigned number);

    unsigned GetNumber() const { return m_number; }

    /// The transaction's own meaning of the code, else the command's; null when neither knows it.
    const CHARTResponseCode* FindResponseCode(unsigned code, unsigned transaction) const;

private:
    unsigned m_number;
};
