#include "platform/com/Error.h"

#include "platform/com/Bstr.h"
#include "platform/com/Ptr.h"

#include <cstdio>

namespace com {

Error::Error(HRESULT result, std::wstring description, std::wstring source)
    : m_result(result), m_description(std::move(description)), m_source(std::move(source))
{
    std::snprintf(m_what, sizeof m_what, "COM error 0x%08lX", static_cast<unsigned long>(result));
}

Error Error::FromErrorInfo(HRESULT result)
{
    Ptr<IErrorInfo> info;
    Bstr description;
    Bstr source;
    if (::GetErrorInfo(0, info.Out()) == S_OK && info) {
        info->GetDescription(description.Out());
        info->GetSource(source.Out());
    }
    return Error(result, description.Str(), source.Str());
}

std::wstring Error::Message() const
{
    wchar_t text[512];
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                          static_cast<DWORD>(m_result), 0, text, std::size(text), nullptr);
    std::wstring message(text, length);
    message.erase(message.find_last_not_of(L"\r\n ") + 1);
    if (!message.empty())
        return message;

    constexpr unsigned long kFirstDispatchError = 0x80040200;
    constexpr unsigned long kLastDispatchError = 0x8004FFFF;
    const auto result = static_cast<unsigned long>(m_result);
    if (result >= kFirstDispatchError && result <= kLastDispatchError)
        return L"IDispatch error #" + std::to_wstring(result - kFirstDispatchError);
    std::swprintf(text, std::size(text), L"Unknown error 0x%lX", result);
    return text;
}

HRESULT Check(HRESULT result)
{
    if (FAILED(result))
        throw Error::FromErrorInfo(result);
    return result;
}

void SetErrorInfo(std::wstring_view description, REFIID iid, std::wstring_view source) noexcept
{
    Guard([&] {
        Ptr<ICreateErrorInfo> info;
        Check(::CreateErrorInfo(info.Out()));
        info->SetGUID(iid);
        info->SetDescription(Bstr(description));
        if (!source.empty())
            info->SetSource(Bstr(source));
        return ::SetErrorInfo(0, info.As<IErrorInfo>().Get());
    });
}

} // namespace com
