// The simulated positioner's variables: one for each parameter of the catalogues, kept as it travels on the wire.
#pragma once

#include "testbed/positioner/Exchange.h"

#include <span>

struct ParameterRow;

namespace testbed {

/// Numbers are engineering values, as the pages show them: a curve point of 12.5 % is 12.5, not 1250.
/// An unknown identifier, or a value of the wrong sort, throws.
class CVariableStore {
public:
    CVariableStore();

    double Get(ParameterId id) const;
    int GetInt(ParameterId id) const { return static_cast<int>(Get(id)); }
    /// An integer is rounded and kept within its type.
    void Set(ParameterId id, double value);

    /// Set for values that follow from others: it does nothing while the value is the one published last, so that
    /// what a test has put there stays until the simulation has something new to say.
    void Publish(ParameterId id, double value);

    bool HasAnyBit(ParameterId id, unsigned mask) const;
    void SetBits(ParameterId id, unsigned mask, bool on = true);

    /// Without the padding.
    std::wstring GetText(ParameterId id) const;
    void SetText(ParameterId id, std::wstring_view text);

    const Bytes& GetBytes(ParameterId id) const { return At(id).bytes; }
    void SetBytes(ParameterId id, std::span<const std::uint8_t> bytes);

    /// The bytes that a number would be for the variable.
    Bytes Encode(ParameterId id, double value) const;
    /// What these bytes would mean for the variable.
    VariableWrite Decode(ParameterId id, std::span<const std::uint8_t> bytes) const;

private:
    struct Variable {
        const ParameterRow* row = nullptr;
        Bytes bytes;
        std::optional<double> published;
    };

    const Variable& At(ParameterId id) const;
    Variable& At(ParameterId id);

    std::vector<Variable> m_variables; ///< by identifier
};

} // namespace testbed
