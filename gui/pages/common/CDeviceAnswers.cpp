#include "gui/pages/common/CDeviceAnswers.h"

void CDeviceAnswers::Answered(ParameterId id, MemoryId memory)
{
    Answers& answers = m_values[id];
    (memory == Memory::Diagnosis ? answers.live : answers.dataSet) = true;
    answers.latest = memory;
}

void CDeviceAnswers::DataSetPutBack()
{
    for (auto& [id, answers] : m_values) {
        answers.dataSet = false;
        answers.latest = Memory::Diagnosis;
    }
}

bool CDeviceAnswers::Holds(ParameterId id, MemoryId memory) const
{
    const auto answers = m_values.find(id);
    return answers != m_values.end() && (memory == Memory::Diagnosis ? answers->second.live : answers->second.dataSet);
}

std::optional<MemoryId> CDeviceAnswers::Find(ParameterId id) const
{
    const auto answers = m_values.find(id);
    if (answers == m_values.end())
        return std::nullopt;
    const bool holds = answers->second.latest == Memory::Diagnosis ? answers->second.live : answers->second.dataSet;
    return holds ? std::optional(answers->second.latest) : std::nullopt;
}
