// The polling address of a HART device.
#pragma once

#include "dtm/documents/CBusInformation.h"

#include <cstdint>

// A value: to validate before committing, parse into a copy and assign that.
class CSlaveAddressInfo : public CBusInformation {
public:
    void Parse(const std::wstring& text) override;
    std::wstring ToXMLText() const override;
    bool IsEqual(const CBusInformation* other) const override;
    std::unique_ptr<CBusInformation> Clone() const override;

    // Throws when there is none, or it is above 255.
    std::uint8_t GetSlaveAddress() const;
    void SetSlaveAddress(int address);
    bool HasSlaveAddress() const { return !m_address.empty(); }
    void Clear();

private:
    std::wstring m_address;
    Access m_access;
};
