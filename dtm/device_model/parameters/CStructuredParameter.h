// A parameter without a value of its own that refers, by position, to other parameters of its memory.
#pragma once

#include "dtm/device_model/parameters/CParameterBase.h"

#include <map>

// Every operation on "the value" throws std::runtime_error, and so does a lookup at an empty position.
class CStructuredParameter : public CParameterBase {
public:
    struct Entry {
        ParameterId id;
        std::wstring firstText;
        std::wstring secondText;
    };

    const Entry& GetEntry(std::uint32_t position) const;
    ParameterId GetParameterIdAt(std::uint32_t position) const { return GetEntry(position).id; }
    // Null when the memory does not hold the member.
    CParameterBase* GetParameterAt(std::uint32_t position) const;

    void ApplyInitialValue() override {}
    std::wstring GetValueText() const override { Refuse(); }
    bool SetValueFromText(const std::wstring&, std::wstring&) override { Refuse(); }
    const std::uint8_t* GetValuePointer() const override { Refuse(); }
    void SetRawValue(ByteSpan) override { Refuse(); }
    std::vector<std::uint8_t> GetRawData() const override { Refuse(); }
    CValueWrapper& GetValueWrapper() const override { Refuse(); }

protected:
    using CParameterBase::CParameterBase;

    void AddEntry(std::uint32_t position, Entry entry);
    const CParameterBase& RequireMemberAt(std::uint32_t position) const;

private:
    [[noreturn]] static void Refuse();

    std::map<std::uint32_t, Entry> m_entries;
};
