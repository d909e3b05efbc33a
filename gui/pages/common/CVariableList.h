// The positioner's configuration variables as the list file beside the components names them.
#pragma once

#include "common/ParameterId.h"

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One line of the file: "NUMBER PARAMETER LOW HIGH ACCESS", such as "59 104 -10 110 RW". A line that begins with "/"
/// is a comment. A line that is not exactly such a record is skipped, so that no variable takes the fields of another.
class CVariableList {
public:
    struct Variable {
        std::uint16_t number;  ///< the positioner's own number, shown to the user
        ParameterId parameter; ///< the DTM's
        double low;
        double high;
        bool writable;      ///< the access word is "RW", in any case
        std::string access; ///< the access word as the file writes it, which is what the user is shown

        bool operator==(const Variable&) const = default;
    };

    static constexpr const wchar_t* kFileName = L"varnum.txt";

    /// The file in the installation folder; nothing when it cannot be opened. A list that was read is given again
    /// for as long as its file holds what it held then: known by its time and size once it had stood unchanged for
    /// two seconds when it was read, by its bytes before.
    static std::shared_ptr<const CVariableList> Load();
    static std::shared_ptr<const CVariableList> Load(const std::filesystem::path& path);
    static CVariableList Read(std::istream& text);

    /// In the order of the file.
    const std::vector<Variable>& Variables() const { return m_variables; }
    /// The first line with the number.
    const Variable* Find(std::uint16_t number) const;

private:
    static CVariableList Read(std::string_view text);
    static std::optional<Variable> Parse(std::string_view line);

    std::vector<Variable> m_variables;
};
