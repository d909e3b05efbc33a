// One request and its response, each as a list of items in wire order.
#pragma once

#include "dtm/device_model/commands/CTransactionItem.h"

#include <vector>

class CTransaction {
public:
    using Items = std::vector<CTransactionItem>;

    explicit CTransaction(std::uint16_t number) : m_number(number) {}
    virtual ~CTransaction() = default;

    std::uint16_t GetNumber() const { return m_number; }
    Items& GetRequestItems() { return m_request; }
    const Items& GetRequestItems() const { return m_request; }
    Items& GetResponseItems() { return m_response; }
    const Items& GetResponseItems() const { return m_response; }

private:
    std::uint16_t m_number;
    Items m_request;
    Items m_response;
};
