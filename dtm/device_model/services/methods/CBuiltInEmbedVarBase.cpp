#include "dtm/device_model/services/methods/CBuiltInEmbedVarBase.h"

#include "common/CConversions.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/device_model/services/methods/ILocalVariableAccess.h"
#include "dtm/device_model/services/methods/MethodExceptions.h"

namespace {

std::optional<std::size_t> ToPosition(const std::wstring& reference)
{
    try {
        return CConversions::to_uint(reference);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

std::wstring CBuiltInEmbedVarBase::ExpandMessage(const std::wstring& text) const
{
    std::wstring result;
    std::size_t position = 0;
    for (;;) {
        const std::size_t open = text.find(L'{', text.find(L'%', position));
        const std::size_t close = text.find(L'}', open);
        if (close == text.npos)
            return result.append(text, position);

        // Of several percent signs before the brace, only the last starts the reference.
        result.append(text, position, text.rfind(L'%', open) - position);
        result += GetValueOf(text.substr(open + 1, close - open - 1));
        position = close + 1;
    }
}

std::wstring CBuiltInEmbedVarBase::GetValueOf(const std::wstring& reference) const
{
    try {
        const CParameterBase* variable = nullptr;
        if (const auto position = ToPosition(reference); !position)
            variable = m_locals ? m_locals->GetLocalVariable(reference) : nullptr;
        else if (*position < m_identifiers.size())
            variable = m_parameters.GetMemory(Memory::Diagnosis).GetParameter(m_identifiers[*position]);
        if (variable)
            return GetDisplayedValue(*variable);
    } catch (const std::exception&) {
        // A variable without a value is as good as none.
    }
    throw invalid_message_exception();
}
