// Says how serious each of the positioner's error numbers is, from the file TarnoPlusErrors.dlm.
#pragma once

#include <cstdint>
#include <istream>
#include <map>

class CErrorClassTable {
public:
    static constexpr std::uint8_t kNotice = 1;
    static constexpr std::uint8_t kWarning = 2;

    /// Takes the lines "number TAB class" and passes over all others; of two lines for a number the first holds.
    void Read(std::istream& lines);
    /// 0 for a number that the table does not hold.
    std::uint8_t Find(std::uint8_t error) const;

private:
    std::map<std::uint8_t, std::uint8_t> m_classes;
};
