/*
 * Marks for each value in which of the two memories an answer has landed, and which came last.
 * Find looks only at that last memory, and gives it only while its mark stands.
 */
#include "gui/pages/common/CIdentificationAnswers.h"

#include <algorithm>

namespace {

constexpr ParameterId kFields[] = {
    Param::ACT_Size,           Param::ACT_Manufact_Id, Param::ACT_Type_LR,     Param::ACT_Spring_Type,
    Param::ValveFailDirection, Param::VALVE_Model,     Param::VALVE_Body_Size, Param::ValveFlowDirection,
};

} // namespace

bool CIdentificationAnswers::IsField(ParameterId id)
{
    return std::ranges::find(kFields, id) != std::end(kFields);
}

void CIdentificationAnswers::Answered(ParameterId id, MemoryId memory)
{
    if (!IsField(id))
        return;
    // The first answer creates the entry, so a value without one has had no answer since the last
    // Clear.
    Field& field = m_fields[id];
    (memory == Memory::Diagnosis ? field.live : field.dataSet) = true;
    field.latest = memory;
}

void CIdentificationAnswers::DataSetPutBack()
{
    for (auto& [id, field] : m_fields) {
        field.dataSet = false;
        // Find then falls back on the live mark: a value answered only in the data set gives
        // nothing.
        field.latest = Memory::Diagnosis;
    }
}

std::optional<MemoryId> CIdentificationAnswers::Find(ParameterId id) const
{
    const auto field = m_fields.find(id);
    if (field == m_fields.end())
        return std::nullopt;
    const bool holds = field->second.latest == Memory::Diagnosis ? field->second.live : field->second.dataSet;
    return holds ? std::optional(field->second.latest) : std::nullopt;
}
