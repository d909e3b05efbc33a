/*
 * Keeps one memory's parameters by id and decides which byte buffer their typed access reaches. A
 * CValueWrapper asks GetBuffer for its bytes on each access, so edits, committed values and kept
 * device answers share one slot layout and the memory can switch between them. Setters leave their
 * edits in the before image and record them by slot in m_edits, which the commit, refresh and load
 * operations then work from. Device values come in through SetRawValue, or through KeepAnswer,
 * ReadAnswer and TellAnswer, and are announced to the user interface. Buffers and bookkeeping are
 * guarded by the registry's lock, which nested calls take again on the same thread.
 */
#include "dtm/device_model/parameters/CVirtualMemory.h"

#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/CValueLock.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/parameters/NumberFormat.h"
#include "dtm/runtime/IUINotifier.h"

#include <ctime>
#include <stdexcept>

namespace {

constexpr wchar_t kAccessViolation[] = L"Access violation!";
constexpr wchar_t kTypeViolation[] = L"Type violation!";

void LogError(ICommonServices& services, const wchar_t* title, std::wstring_view pattern, ParameterId id)
{
    services.GetDeviceModelLogger().LogError(title, FormatNumbers(pattern, {static_cast<double>(id)}));
}

// Gives null for a missing parameter as well as for one of another type, so a lookup can be passed
// straight in; the type is checked before the cast.
CPrimitiveParameter* AsPrimitive(CParameterBase* parameter)
{
    const bool primitive = parameter && parameter->GetParameterType() == EParameterType::EPrimitive;
    return primitive ? static_cast<CPrimitiveParameter*>(parameter) : nullptr;
}

} // namespace

CVirtualMemory::CVirtualMemory(CBinaryBuffer& liveBuffer, ICommonServices& services, std::wstring name,
                               bool holdsDeviceValues)
    : m_liveBuffer(&liveBuffer), m_services(services), m_name(std::move(name)), m_holdsDeviceValues(holdsDeviceValues)
{
}

CVirtualMemory::~CVirtualMemory() = default;

void CVirtualMemory::AddParameter(std::unique_ptr<CParameterBase> parameter, ParameterId id)
{
    std::unique_ptr<CParameterBase>& entry = m_parameters[id];
    if (entry) {
        LogError(m_services, kAccessViolation,
                 L"There is already a parameter with id %d ! The old one was overwritten.", id);
        // The replaced parameter's slot stays in the buffer too, so the offsets of later
        // parameters don't move.
        m_replaced.push_back(std::move(entry));
    }
    entry = std::move(parameter);
}

// The silent lookup, for callers to whom an unknown id is no error; GetParameter logs it.
CParameterBase* CVirtualMemory::Find(ParameterId id) const
{
    const auto found = m_parameters.find(id);
    return found == m_parameters.end() ? nullptr : found->second.get();
}

CParameterBase* CVirtualMemory::GetParameter(ParameterId id)
{
    CParameterBase* parameter = Find(id);
    if (!parameter)
        LogError(m_services, kAccessViolation, L"Parameter with id %d does not exist", id);
    return parameter;
}

CPrimitiveParameter& CVirtualMemory::GetPrimitiveParameter(ParameterId id)
{
    CParameterBase* parameter = Find(id);
    if (!parameter) {
        LogError(m_services, kAccessViolation, L"Variable with id %d does not exist", id);
        throw std::runtime_error("Parameter is unknown");
    }
    CPrimitiveParameter* primitive = AsPrimitive(parameter);
    if (!primitive) {
        LogError(m_services, kTypeViolation, L"Variable with id %d is not a primitive one", id);
        throw std::runtime_error("Parameter is not of type primitive");
    }
    return *primitive;
}

CPrimitiveParameter& CVirtualMemory::GetCheckedPrimitive(ParameterId id)
{
    CPrimitiveParameter* primitive = AsPrimitive(GetParameter(id));
    if (!primitive || !primitive->GetValueWrapper().IsNumeric())
        throw std::exception();
    return *primitive;
}

CParameterBase* CVirtualMemory::GetParameterByIndex(std::size_t index)
{
    if (index >= GetParameterCount())
        throw std::runtime_error("Invalid index at CBinaryData::operator[]");
    // The index is used as an id, so it matches a position only where the ids run from 0 without
    // gaps; an id that is not taken gives null.
    return Find(static_cast<ParameterId>(index));
}

void CVirtualMemory::SetBuffer(CBinaryBuffer& buffer)
{
    const CValueLock lock(*this);
    m_liveBuffer = &buffer;
}

CBinaryBuffer& CVirtualMemory::GetBuffer(EBuffer which)
{
    // Answers come before the before image, but only inside ReadAnswer. With neither in play,
    // Working and Live are the same buffer, and a typed setter changes the committed value
    // directly.
    if (which == EBuffer::Working && m_readingAnswers)
        return *m_answers;
    return which == EBuffer::Working && m_beforeImage ? *m_beforeImage : *m_liveBuffer;
}

std::vector<ParameterId> CVirtualMemory::GetChangedParameters()
{
    // Held around the whole loop, so that the list shows the edits of one moment. The ids come out
    // in ascending order.
    const CValueLock lock(*this);
    std::vector<ParameterId> changed;
    for (const auto& [id, parameter] : m_parameters)
        if (parameter->GetValueWrapper().IsEdited())
            changed.push_back(id);
    return changed;
}

void CVirtualMemory::SetRawValue(ParameterId id, ByteSpan bytes)
{
    CParameterBase* parameter = GetParameter(id);
    if (!parameter)
        return;
    parameter->SetRawValue(bytes);
    Took(*parameter);
}

bool CVirtualMemory::SetRawValueIf(ParameterId id, ByteSpan expected, ByteSpan bytes)
{
    // An unknown id, a parameter that is not primitive and a refused write all answer false, and
    // then neither the timestamp nor the user interface is touched.
    CPrimitiveParameter* parameter = AsPrimitive(GetParameter(id));
    if (!parameter || !parameter->SetRawValueIf(expected, bytes))
        return false;
    Took(*parameter);
    return true;
}

void CVirtualMemory::Took(CParameterBase& parameter)
{
    parameter.SetTimestamp(std::time(nullptr));
    if (m_holdsDeviceValues) {
        const CValueLock lock(*this);
        // The value is told of below, so a later TellAnswer for an answer kept earlier finds
        // nothing left to tell.
        m_untold.erase(parameter.GetId());
    }
    // Pages wait for this as the sign that their request was answered, so an unchanged value sends it too.
    Tell(parameter);
}

void CVirtualMemory::Tell(const CParameterBase& parameter) const
{
    if (!m_uiManager)
        return;
    const NotificationId notification =
        m_holdsDeviceValues ? Notification::ParameterChanged : Notification::DataSetParameterChanged;
    m_uiManager->NotifyAll(notification, std::to_wstring(parameter.GetId()));
    // Goes one level deep: a parameter 17 with the dependents 18 and 40 sends "17", "18" and "40",
    // but nothing for what depends on 18.
    for (const CParameterBase* dependent : parameter.GetDependentParameters())
        m_uiManager->NotifyAll(notification, std::to_wstring(dependent->GetId()));
}

// Sets an answer aside without touching the live or the edited value. For a value of 4 bytes, an
// answer of 6 keeps its first 4, and one of 3 is ignored.
void CVirtualMemory::KeepAnswer(ParameterId id, ByteSpan bytes)
{
    const CPrimitiveParameter* parameter = AsPrimitive(Find(id));
    if (!m_holdsDeviceValues || !parameter)
        return;
    const CValueWrapper& value = parameter->GetValueWrapper();
    if (bytes.size() < value.GetSize())
        return;
    const CValueLock lock(*this);
    if (!m_answers)
        m_answers.emplace(m_liveBuffer->GetBytes());
    m_answers->Write(bytes.first(value.GetSize()), value.GetOffset());
    m_answered.insert(id);
    m_untold.insert(id);
}

void CVirtualMemory::TellAnswer(ParameterId id)
{
    const CParameterBase* parameter = Find(id);
    if (!parameter)
        return;
    {
        // The lock ends with this block, before the user interface is told. Erasing the id makes
        // each kept answer told of once at most, however often this is called.
        const CValueLock lock(*this);
        if (m_untold.erase(id) == 0)
            return;
    }
    Tell(*parameter);
}

void CVirtualMemory::ForgetAnswers()
{
    const CValueLock lock(*this);
    // Must be emptied together with the copy: ReadAnswer relies on an id in here to mean that
    // m_answers exists.
    m_answered.clear();
    m_untold.clear();
    // The next answer starts the copy anew, so that a value that an answer's text takes along (a unit, a scale) is no
    // older than the model's at that moment.
    m_answers.reset();
}

// While read runs, typed getters get the kept answers through GetBuffer. It must not call
// ForgetAnswers, which would take away the buffer being read.
bool CVirtualMemory::ReadAnswer(ParameterId id, const std::function<void()>& read)
{
    const CValueLock lock(*this);
    if (!m_answered.contains(id))
        return false;
    // Every other thread reads the values under the same lock, so none of them sees the answers in their place.
    m_readingAnswers = true;
    try {
        read();
    } catch (...) {
        // Without this, typed access after a failed read would go on reaching the answers instead
        // of the values.
        m_readingAnswers = false;
        throw;
    }
    m_readingAnswers = false;
    return true;
}

// CValueWrapper::Modify calls this after it has released its lock.
void CVirtualMemory::NotifyValueChanged(ParameterId id)
{
    if (CPrimitiveParameter* primitive = AsPrimitive(Find(id)))
        primitive->OnValueChanged();
}

void CVirtualMemory::RunAllUpdaters()
{
    for (const auto& [id, parameter] : m_parameters)
        if (CPrimitiveParameter* primitive = AsPrimitive(parameter.get()))
            primitive->RunUpdater();
}

Threading::CCriticalSection* CVirtualMemory::GetLock() const
{
    // Null until a registry is set; CValueLock then locks nothing.
    return m_registry ? m_registry->GetLock() : nullptr;
}

void CVirtualMemory::CreateBeforeImage()
{
    const CValueLock lock(*this);
    m_beforeImage = *m_liveBuffer;
    m_edits.clear();
}

bool CVirtualMemory::RefreshBeforeImage()
{
    const CValueLock lock(*this);
    if (m_beforeImage)
        CreateBeforeImage();
    return m_beforeImage.has_value();
}

bool CVirtualMemory::CopyBeforeImageToLive()
{
    const CValueLock lock(*this);
    if (m_beforeImage) {
        *m_liveBuffer = *m_beforeImage;
        // The before image stays in place, now equal to the live buffer, and goes on collecting
        // edits.
        m_edits.clear();
    }
    return m_beforeImage.has_value();
}

void CVirtualMemory::SetLiveValues(const CBinaryBuffer& values)
{
    const CValueLock lock(*this);
    if (!m_beforeImage) {
        m_liveBuffer->Assign(values.GetBytes());
        return;
    }

    // A value at a time, never a byte: an edit is laid over the new values whole, or not at all.
    CBinaryBuffer image(values.GetBytes());
    // With an edit of 2 bytes, 09 09, at offset 2, the new values 05 06 07 08 go to the live
    // buffer as they are, and the before image becomes 05 06 09 09.
    for (auto edit = m_edits.begin(); edit != m_edits.end();) {
        const auto [offset, size] = *edit;
        if (offset + size > image.GetSize() || offset + size > m_beforeImage->GetSize()) {
            // An edit whose slot does not fit in both buffers is dropped from the record too, or
            // its value would still count as edited while holding a committed one.
            edit = m_edits.erase(edit);
            continue;
        }
        image.Write(m_beforeImage->GetBytes().subspan(offset, size), offset);
        ++edit;
    }
    // Both buffers are assigned only after the loop, which still reads the edits from the old
    // before image.
    m_liveBuffer->Assign(values.GetBytes());
    m_beforeImage->Assign(image.GetBytes());
}

void CVirtualMemory::HoldValuesToPutBack(const CBinaryBuffer& values)
{
    const CValueLock lock(*this);
    // Takes a copy, which CValueWrapper::Modify consults when a value is typed back.
    m_valuesToPutBack = values;
}

void CVirtualMemory::ReleaseValuesToPutBack()
{
    const CValueLock lock(*this);
    m_valuesToPutBack.reset();
}

const CBinaryBuffer* CVirtualMemory::GetValuesToPutBack() const
{
    return m_valuesToPutBack ? &*m_valuesToPutBack : nullptr;
}

void CVirtualMemory::MarkEdited(std::size_t offset, std::size_t size)
{
    // Keyed by offset, so editing the same value again keeps a single entry.
    const CValueLock lock(*this);
    if (m_beforeImage)
        m_edits[offset] = size;
}

void CVirtualMemory::ForgetEdit(std::size_t offset)
{
    const CValueLock lock(*this);
    m_edits.erase(offset);
}

bool CVirtualMemory::IsEdited(std::size_t offset) const
{
    const CValueLock lock(*this);
    return m_edits.contains(offset);
}

bool CVirtualMemory::IsEqualToBeforeImage() const
{
    const CValueLock lock(*this);
    // The before image is tested first because m_edits is empty without one too, and would pass
    // for equal.
    return m_beforeImage && m_edits.empty();
}

bool CVirtualMemory::IsModified() const
{
    const CValueLock lock(*this);
    return m_beforeImage && !m_edits.empty();
}
