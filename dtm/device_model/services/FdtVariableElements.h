// The FDT elements that documented and exported variables have in common.
#pragma once

#include "common/xml/Node.h"

class CParameterBase;

xml::Node AppendEnumeratorEntry(const xml::Node& parent, const std::wstring& index, const std::wstring& name);

/// Nothing for a parameter without a unit.
void AppendUnit(const xml::Node& variable, const CParameterBase& parameter);

/// Nothing unless the parameter is a number with a range that is bounded on at least one side.
void AppendRanges(const xml::Node& variable, const CParameterBase& parameter);
