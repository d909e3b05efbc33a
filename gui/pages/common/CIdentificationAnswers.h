// Keeps, for each value of the identification lines, the memory in which the device's latest answer of it stands:
// the header and the reports show a value only from there, and nothing for one that the device has not answered.
#pragma once

#include "common/MemoryId.h"
#include "common/ParameterId.h"

#include <map>
#include <optional>

class CIdentificationAnswers {
public:
    /// A value that the lines show.
    static bool IsField(ParameterId id);

    /// The device's answer of the value landed in that memory: the live values' or the data set.
    void Answered(ParameterId id, MemoryId memory);
    /// An upload that did not finish has put the data set back as it was before it: none of its answers is left there,
    /// and a field then shows the live values' answer, if it has one.
    void DataSetPutBack();
    void Clear() { m_fields.clear(); }

    /// Where the latest answer of the value still stands; nothing when the device has not answered it there.
    std::optional<MemoryId> Find(ParameterId id) const;

private:
    struct Field {
        bool live = false;
        bool dataSet = false;
        MemoryId latest = Memory::Diagnosis;
    };

    std::map<ParameterId, Field> m_fields;
};
