/*
 * Parses a document into owed writes and lets it through whole or not at all: the first broken
 * rule throws, and no list is returned. Read takes the writes in document order, has KindOf check
 * each by itself, and then compares its kind with those already seen. KindOf goes from parameters
 * to kind to values, because each step relies on the one before. The model is only consulted here,
 * and no value in it is set.
 */
#include "dtm/core/COwedWriteRules.h"

#include "common/OwedWriteKind.h"
#include "dtm/device_model/parameters/CListedValueParameter.h"
#include "dtm/device_model/parameters/CNumericParameter.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CStringUtilities.h"

#include <algorithm>

namespace {

/// Enough of a value to know it again in the trace.
constexpr std::size_t kShownCharacters = 24;

std::wstring Shown(const std::wstring& value)
{
    // A value of 24 characters is shown whole; one of 30 is cut to its first 24, followed by "...
    // (30 characters)", with the quotation mark closing before the count.
    return value.size() <= kShownCharacters ? L"\"" + value + L"\""
                                            : L"\"" + value.substr(0, kShownCharacters) + L"...\" (" +
                                                  std::to_wstring(value.size()) + L" characters)";
}

std::wstring Described(const OwedWrite& write, IVirtualMemory& memory)
{
    std::wstring text = L"a write of";
    // Each parameter is dereferenced unchecked, so a caller must first have established that the
    // model has them all, as KindOf does.
    for (const OwedWrite::Value& value : write.values)
        text += L" " + memory.GetParameter(value.id)->GetName();
    return text + L" with the mode request \"" + write.modeKey + L"\" \"" + write.modeValue + L"\" and the text \"" +
           write.stillOnKey + L"\"";
}

/// Whether the parameter's own rules take the value, as a write of it would; the reason where they do not.
bool CanHold(const CParameterBase& parameter, const std::wstring& value, std::wstring& refusal)
{
    if (const auto* number = dynamic_cast<const CNumericParameter*>(&parameter))
        return number->CanHold(value, refusal);
    if (const auto* listed = dynamic_cast<const CListedValueParameter*>(&parameter))
        return listed->CanHold(value, refusal);
    refusal = L"no page puts back a value of its type";
    return false;
}

} // namespace

std::vector<OwedWrite> COwedWriteRules::Read(const std::wstring& document) const
{
    std::vector<OwedWrite> writes;
    try {
        writes = OwedWrite::Read(document);
    } catch (const std::exception& error) {
        throw CBaseException(Here(), ErrorCode::InvalidXmlFormat, CStringUtilities::FromAnsi(error.what()));
    }
    std::vector<const OwedWriteKind*> kinds;
    for (const OwedWrite& write : writes) {
        const OwedWriteKind& kind = KindOf(write);
        // Kinds are compared by address, which works because KindOf returns a reference to the
        // kind itself and not a copy.
        if (std::ranges::find(kinds, &kind) != kinds.end())
            throw CBaseException(Here(), ErrorCode::ParametersNotAccepted,
                                 L"Two owed writes of the " + std::wstring(kind.name));
        kinds.push_back(&kind);
    }
    return writes;
}

const OwedWriteKind& COwedWriteRules::KindOf(const OwedWrite& write) const
{
    IVirtualMemory& memory = m_parameters.GetMemory(Memory::Diagnosis);
    // All parameters are looked up before anything else, since both the message for an unknown
    // kind and the value checks below dereference them.
    for (const OwedWrite::Value& value : write.values) {
        if (!memory.GetParameter(value.id))
            throw CBaseException(Here(), ErrorCode::UnknownParameter,
                                 L"An owed write of parameter " + std::to_wstring(value.id) + L", which the DTM lacks");
    }
    const OwedWriteKind* kind = OwedWriteKind::Of(write);
    if (!kind)
        throw CBaseException(Here(), ErrorCode::ParametersNotAccepted, L"No page owes " + Described(write, memory));
    for (const OwedWrite::Value& value : write.values) {
        const CParameterBase& parameter = *memory.GetParameter(value.id);
        std::wstring refusal;
        if (!CanHold(parameter, value.value, refusal))
            throw CBaseException(Here(), ErrorCode::ParametersNotAccepted,
                                 parameter.GetName() + L" cannot hold " + Shown(value.value) + L": " + refusal);
        // A value can lie within what the parameter holds and still not be one that ends what the
        // page began, so this is asked in addition to CanHold.
        if (!kind->IsNormal(value.id, value.value))
            throw CBaseException(Here(), ErrorCode::ParametersNotAccepted,
                                 Shown(value.value) + L" does not put " + parameter.GetName() + L" back from the " +
                                     kind->name);
    }
    return *kind;
}
