// Checks a document of owed writes before the DTM sends or keeps any of it: anyone who holds the DTM can hand one, and
// only what a page owes the positioner, with values that its parameters can hold, may go out on a page's behalf.
#pragma once

#include "common/OwedWrite.h"

#include <vector>

class IParameters;
struct OwedWriteKind;

class COwedWriteRules {
public:
    /// The model's parameters, which hold the values that an owed write goes out with.
    explicit COwedWriteRules(IParameters& parameters) : m_parameters(parameters) {}

    /// The writes of the document. Throws CBaseException naming the first rule that the document breaks: it is not one,
    /// or too large (InvalidXmlFormat), names a parameter that the model lacks (UnknownParameter), holds a write of no
    /// kind that a page makes, two of one kind, or a value that the parameter cannot hold or that does not put it back
    /// (ParametersNotAccepted).
    std::vector<OwedWrite> Read(const std::wstring& document) const;

private:
    /// Throws for a write that breaks a rule of its own.
    const OwedWriteKind& KindOf(const OwedWrite& write) const;

    IParameters& m_parameters;
};
