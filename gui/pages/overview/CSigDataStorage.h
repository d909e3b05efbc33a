// The working data of the ramp test: the last reading it was given, and two lists of signature records.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

class CSigDataStorage {
public:
    /// What a record carries besides its samples; the store does not interpret it.
    using Header = std::array<std::byte, 16>;

    struct Record {
        Header header{};
        std::vector<double> samples;
    };

    CSigDataStorage() = default;
    CSigDataStorage(const CSigDataStorage&) = delete;
    CSigDataStorage& operator=(const CSigDataStorage&) = delete;
    virtual ~CSigDataStorage() = default;

    void SetValue(double value) { m_value = value; }
    double GetValue() const { return m_value; }

    /// The list is 0 or 1.
    void Append(int list, Record record);
    int Count(int list) const { return static_cast<int>(List(list).size()); }
    const Record& At(int list, int index) const { return List(list).at(index); }

    /// Empties both lists.
    void Clear();

private:
    static constexpr int kLists = 2;

    std::vector<Record>& List(int list) { return m_lists.at(list); }
    const std::vector<Record>& List(int list) const { return m_lists.at(list); }

    double m_value = 0;
    std::array<std::vector<Record>, kLists> m_lists;
};
