/*
 * Carries a wide text through std::runtime_error, whose message is narrow, by converting it to
 * UTF-8 and back.
 */
#include "platform/widgets/CWidgetError.h"

#include "platform/widgets/Text.h"

namespace widgets {

CWidgetError::CWidgetError(const std::wstring& text) : std::runtime_error(ToUtf8(text)) {}

std::wstring CWidgetError::GetText() const
{
    return FromUtf8(what());
}

} // namespace widgets
