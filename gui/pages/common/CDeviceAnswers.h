// Keeps, for each parameter, the memory in which the device's latest answer of it stands: what a window shows or
// prints of the device comes only from there, and a value that the device has not answered is shown as nothing.
#pragma once

#include "common/MemoryId.h"
#include "common/ParameterId.h"

#include <map>
#include <optional>

class CDeviceAnswers {
public:
    /// The device's answer of the value landed in that memory: the live values' or the data set.
    void Answered(ParameterId id, MemoryId memory);
    /// An upload that did not finish has put the data set back as it was before it: none of its answers is left there,
    /// and a value then stands only where the live values hold an answer of it.
    void DataSetPutBack();
    void Clear() { m_values.clear(); }

    /// Where the latest answer of the value still stands; nothing when the device has not answered it there.
    std::optional<MemoryId> Find(ParameterId id) const;
    /// Whether the memory holds an answer of the value, the latest or not.
    bool Holds(ParameterId id, MemoryId memory) const;

private:
    struct Answers {
        bool live = false;
        bool dataSet = false;
        MemoryId latest = Memory::Diagnosis;
    };

    std::map<ParameterId, Answers> m_values;
};
