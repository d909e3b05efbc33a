// The form of one parameter as an fdt:DtmVariable, for writing and for reading.
#pragma once

#include "common/xml/Node.h"

class CParameterBase;
class CPrimitiveParameter;

/// Nothing for a parameter whose value type is not exported.
void AppendExportedVariable(const xml::Node& variables, CParameterBase& parameter);

struct ImportedValue {
    std::wstring text;
    const wchar_t* refusal; ///< what to log when the parameter does not take the text
};

/// Empty for a value type that is not imported. Throws CBaseException when a value other than a number is missing;
/// a missing number reads as the empty text, which no parameter takes.
std::optional<ImportedValue> ReadImportedValue(const xml::Node& variable, const CPrimitiveParameter& parameter);
