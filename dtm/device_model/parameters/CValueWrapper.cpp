#include "dtm/device_model/parameters/CValueWrapper.h"

#include "dtm/device_model/parameters/CValueLock.h"

#include <algorithm>
#include <stdexcept>

CValueWrapper::CValueWrapper(EValueType type, IVirtualMemory& memory, ParameterId id, std::size_t length)
    : m_type(type), m_memory(memory), m_id(id), m_size(GetValueWidth(type, length))
{
    const CValueLock lock(m_memory);
    const std::vector<std::uint8_t> zeros(m_size);
    m_offset = m_memory.GetBuffer(EBuffer::Live).AppendBytes(zeros);
    m_memory.GetBuffer(EBuffer::Working).Write(zeros, m_offset);
}

void CValueWrapper::Refuse()
{
    throw std::exception();
}

ByteSpan CValueWrapper::SlotOf(const CBinaryBuffer& buffer) const
{
    // A buffer can be replaced from outside, by a stored data set for one.
    if (m_offset + m_size > buffer.GetSize())
        throw std::runtime_error("The buffer ends before the parameter's value");
    return buffer.GetBytes().subspan(m_offset, m_size);
}

const std::uint8_t* CValueWrapper::GetValuePointer() const
{
    return SlotOf(m_memory.GetBuffer(EBuffer::Live)).data();
}

std::vector<std::uint8_t> CValueWrapper::GetRawData() const
{
    const CValueLock lock(m_memory);
    const ByteSpan slot = SlotOf(m_memory.GetBuffer(EBuffer::Live));
    return {slot.begin(), slot.end()};
}

std::vector<std::uint8_t> CValueWrapper::ReadWorkingBytes() const
{
    const CValueLock lock(m_memory);
    const ByteSpan slot = SlotOf(m_memory.GetBuffer(EBuffer::Working));
    return {slot.begin(), slot.end()};
}

void CValueWrapper::SetRawValue(ByteSpan bytes)
{
    if (bytes.size() < m_size)
        throw std::invalid_argument("Too few bytes for the parameter's value");
    const CValueLock lock(m_memory);
    // The device's value is the committed one, beneath the user's edit.
    if (!IsEdited())
        m_memory.GetBuffer(EBuffer::Working).Write(bytes.first(m_size), m_offset);
    m_memory.GetBuffer(EBuffer::Live).Write(bytes.first(m_size), m_offset);
}

void CValueWrapper::Commit()
{
    const CValueLock lock(m_memory);
    m_memory.GetBuffer(EBuffer::Live).Write(ReadWorkingBytes(), m_offset);
    m_memory.GetBufferAdministration().ForgetEdit(m_offset);
}

bool CValueWrapper::IsEdited() const
{
    return m_memory.GetBufferAdministration().IsEdited(m_offset);
}

bool CValueWrapper::IsEqualToBuffer(const CBinaryBuffer& buffer) const
{
    return std::ranges::equal(GetRawData(), SlotOf(buffer));
}

bool CValueWrapper::HoldSameValue(ByteSpan first, ByteSpan second) const
{
    return std::ranges::equal(first, second);
}

void CValueWrapper::Modify(const std::function<bool(CBinaryBuffer&)>& change)
{
    bool changed = false;
    {
        const CValueLock lock(m_memory);
        changed = change(m_memory.GetBuffer(EBuffer::Working));
        IParameterBufferAdministration& edits = m_memory.GetBufferAdministration();
        const std::vector<std::uint8_t> typed = ReadWorkingBytes();
        const ByteSpan committed = SlotOf(m_memory.GetBuffer(EBuffer::Live));
        const CBinaryBuffer* putBack = edits.GetValuesToPutBack();
        if (putBack && putBack->GetSize() < m_offset + m_size)
            putBack = nullptr;
        // Whatever the setter says of it and whatever was typed before, the value that it leaves is an edit while it
        // differs from the committed one, or from the one that may yet be put back. A value typed back follows the
        // committed one again, to the byte.
        if (HoldSameValue(typed, committed) && (!putBack || HoldSameValue(typed, SlotOf(*putBack)))) {
            m_memory.GetBuffer(EBuffer::Working)
                .Write(std::vector<std::uint8_t>(committed.begin(), committed.end()), m_offset);
            edits.ForgetEdit(m_offset);
        } else {
            edits.MarkEdited(m_offset, m_size);
        }
    }
    if (changed)
        m_memory.NotifyValueChanged(m_id);
}
