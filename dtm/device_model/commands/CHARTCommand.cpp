#include "dtm/device_model/commands/CHARTCommand.h"

#include "dtm/device_model/commands/CHARTTransaction.h"

CHARTCommand::CHARTCommand(unsigned number) : m_number(number)
{
    AddTransaction(std::make_unique<CHARTTransaction>(0));
}

const CHARTResponseCode* CHARTCommand::FindResponseCode(unsigned code, unsigned transaction) const
{
    const auto& own = static_cast<const CHARTTransaction&>(GetTransaction(transaction));
    const CHARTResponseCode* found = own.GetResponseCode(code);
    return found ? found : GetResponseCode(code);
}
