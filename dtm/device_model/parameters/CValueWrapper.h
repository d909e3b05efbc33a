// The typed access to one value slot of a parameter memory.
#pragma once

#include "common/ParameterId.h"
#include "dtm/device_model/parameters/CBinaryBuffer.h"
#include "dtm/device_model/parameters/ParameterTypes.h"

#include <functional>

class IVirtualMemory;

// Values are device values, without scaling. Typed access goes to the working buffer, under the registry's lock; a
// setter that changes the value then runs the parameter's OnValueChanged. An operation that does not suit the value's
// type throws std::exception.
class CValueWrapper {
public:
    CValueWrapper(const CValueWrapper&) = delete;
    CValueWrapper& operator=(const CValueWrapper&) = delete;
    virtual ~CValueWrapper() = default;

    EValueType GetValueType() const { return m_type; }
    bool IsNumeric() const { return m_type < EValueType::EPackedAscii; }
    std::size_t GetSize() const { return m_size; }
    std::size_t GetOffset() const { return m_offset; }
    ParameterId GetId() const { return m_id; }
    IVirtualMemory& GetMemory() const { return m_memory; }

    virtual std::wstring GetValueText() const = 0;

    // Any integer, enumeration or bit enumeration. A value that does not fit throws std::range_error.
    virtual std::int64_t GetInteger() const { Refuse(); }
    virtual void SetInteger(std::int64_t) { Refuse(); }

    virtual std::int8_t GetInt8() const { Refuse(); }
    virtual std::int16_t GetInt16() const { Refuse(); }
    virtual std::int32_t GetInt32() const { Refuse(); }
    virtual std::uint8_t GetUInt8() const { Refuse(); }
    virtual std::uint16_t GetUInt16() const { Refuse(); }
    virtual std::uint32_t GetUInt32() const { Refuse(); }
    virtual float GetFloat() const { Refuse(); }
    virtual double GetDouble() const { Refuse(); }
    virtual void SetInt8(std::int8_t) { Refuse(); }
    virtual void SetInt16(std::int16_t) { Refuse(); }
    virtual void SetInt32(std::int32_t) { Refuse(); }
    virtual void SetUInt8(std::uint8_t) { Refuse(); }
    virtual void SetUInt16(std::uint16_t) { Refuse(); }
    virtual void SetUInt32(std::uint32_t) { Refuse(); }
    virtual void SetFloat(float) { Refuse(); }
    virtual void SetDouble(double) { Refuse(); }

    virtual std::uint8_t GetDay() const { Refuse(); }
    virtual std::uint8_t GetMonth() const { Refuse(); }
    virtual std::uint16_t GetYear() const { Refuse(); }
    virtual void SetDay(std::uint8_t) { Refuse(); }
    virtual void SetMonth(std::uint8_t) { Refuse(); }
    virtual void SetYear(std::uint16_t) { Refuse(); }

    virtual std::uint32_t GetMilliseconds() const { Refuse(); }
    virtual std::uint16_t GetDays() const { Refuse(); }
    virtual void SetMilliseconds(std::uint32_t) { Refuse(); }
    virtual void SetDays(std::uint16_t) { Refuse(); }

    virtual void SetString(const std::wstring&) { Refuse(); }

    // Into the live buffer: good only while the lock is held.
    const std::uint8_t* GetValuePointer() const;
    // A copy of the live bytes.
    std::vector<std::uint8_t> GetRawData() const;
    // Writes the live buffer, and the working one unless an edit waits there for its commit; tells nobody.
    void SetRawValue(ByteSpan bytes);
    // The live bytes take the working ones: this value is committed, and the edits of other values still wait.
    void Commit();
    // Whether an edit of this value waits for its commit: from the setter that made it unlike the committed value until
    // a setter makes it equal again, its commit or the end of the edit session. What replaces the committed value
    // meanwhile does not end it, even where the two come to be equal.
    bool IsEdited() const;

    // These compare the live bytes: with the other's, with the same slot of a buffer.
    bool IsEqual(const CValueWrapper& other) const { return GetRawData() == other.GetRawData(); }
    bool IsEqualToBuffer(const CBinaryBuffer& buffer) const;

protected:
    // Appends a slot of zero bytes to the memory's buffer; length counts the characters of a text.
    CValueWrapper(EValueType type, IVirtualMemory& memory, ParameterId id, std::size_t length = 0);

    [[noreturn]] static void Refuse();

    std::vector<std::uint8_t> ReadWorkingBytes() const;
    // Whether two slots of this value hold one value; by default, when their bytes are the same.
    virtual bool HoldSameValue(ByteSpan first, ByteSpan second) const;
    // Runs the change on the working buffer under the lock: where it leaves the value equal to the committed one (and
    // to the one that may yet be put back), no edit waits any more; otherwise an edit waits. When it answers true, the
    // parameter is told, unlocked.
    void Modify(const std::function<bool(CBinaryBuffer&)>& change);

private:
    ByteSpan SlotOf(const CBinaryBuffer& buffer) const;

    EValueType m_type;
    IVirtualMemory& m_memory;
    ParameterId m_id;
    std::size_t m_size;
    std::size_t m_offset;
};
