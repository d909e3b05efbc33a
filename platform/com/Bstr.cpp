#include "platform/com/Bstr.h"

#include <new>

namespace com {

std::wstring ToString(REFGUID guid)
{
    wchar_t text[39] = {};
    ::StringFromGUID2(guid, text, static_cast<int>(std::size(text)));
    return text;
}

Bstr::Bstr(std::wstring_view text) : m_text(::SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
{
    if (!m_text)
        throw std::bad_alloc();
}

} // namespace com
