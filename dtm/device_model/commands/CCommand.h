// A command of any protocol: its transactions and the items they carry.
#pragma once

#include "dtm/device_model/commands/CTransaction.h"

#include <memory>
#include <vector>

/// Every operation throws std::out_of_range for a transaction that the command does not have.
class CCommand {
public:
    virtual ~CCommand() = default;

    // With kWholeValue the parameter takes up bytes of its own; with any other mask it is a bit
    // field that may share its bytes with neighbouring items.
    void AddRequestItem(ParameterId id, unsigned transaction = 0,
                        std::uint32_t packingMask = CTransactionItem::kWholeValue);
    // Goes out high byte first: 0x1234 becomes 12 34.
    void AddRequestWord(std::uint16_t value, unsigned transaction = 0);
    void AddResponseItem(ParameterId id, unsigned transaction = 0,
                         std::uint32_t packingMask = CTransactionItem::kWholeValue);
    void AddIndexedResponseItem(ParameterId id, unsigned transaction = 0,
                                std::uint32_t packingMask = CTransactionItem::kWholeValue);
    void AddResponseByte(std::uint8_t value, unsigned transaction = 0);

    std::size_t GetTransactionCount() const { return m_transactions.size(); }
    // The vector holds pointers, so a reference got here stays valid when further transactions are
    // added.
    CTransaction& GetTransaction(unsigned transaction) { return *m_transactions.at(transaction); }
    const CTransaction& GetTransaction(unsigned transaction) const { return *m_transactions.at(transaction); }
    bool HasRequestItems(unsigned transaction = 0) const;
    bool HasResponseItems(unsigned transaction = 0) const;

protected:
    // Takes ownership. The pointer must not be null, as GetTransaction dereferences it without a
    // test. Being protected, it leaves the set of transactions to the derived command.
    void AddTransaction(std::unique_ptr<CTransaction> transaction);

private:
    std::vector<std::unique_ptr<CTransaction>> m_transactions;
};
