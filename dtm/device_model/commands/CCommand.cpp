/*
 * Fills the item lists of a command's transactions. The order of the calls matters:
 * CCommandAssembler writes and reads the items in the order in which they were added. A
 * transaction has to be there, through AddTransaction, before items can go into it.
 */
#include "dtm/device_model/commands/CCommand.h"

using Kind = ETransactionItemKind;

void CCommand::AddRequestItem(ParameterId id, unsigned transaction, std::uint32_t packingMask)
{
    GetTransaction(transaction).GetRequestItems().push_back({.parameter = id, .packingMask = packingMask});
}

void CCommand::AddRequestWord(std::uint16_t value, unsigned transaction)
{
    GetTransaction(transaction).GetRequestItems().push_back({.kind = Kind::ConstantWord, .constant = value});
}

void CCommand::AddResponseItem(ParameterId id, unsigned transaction, std::uint32_t packingMask)
{
    GetTransaction(transaction).GetResponseItems().push_back({.parameter = id, .packingMask = packingMask});
}

void CCommand::AddIndexedResponseItem(ParameterId id, unsigned transaction, std::uint32_t packingMask)
{
    // This kind makes the assembler pass over two index bytes in front of the value.
    GetTransaction(transaction)
        .GetResponseItems()
        .push_back({.kind = Kind::IndexedParameter, .parameter = id, .packingMask = packingMask});
}

void CCommand::AddResponseByte(std::uint8_t value, unsigned transaction)
{
    // The value is only the initial one: CCommandAssembler::ProcessResponse overwrites it with the
    // byte received.
    GetTransaction(transaction).GetResponseItems().push_back({.kind = Kind::ConstantByte, .constant = value});
}

bool CCommand::HasRequestItems(unsigned transaction) const
{
    return !GetTransaction(transaction).GetRequestItems().empty();
}

bool CCommand::HasResponseItems(unsigned transaction) const
{
    return !GetTransaction(transaction).GetResponseItems().empty();
}

void CCommand::AddTransaction(std::unique_ptr<CTransaction> transaction)
{
    // A transaction's number is its position here, so the first one added is 0.
    m_transactions.push_back(std::move(transaction));
}
