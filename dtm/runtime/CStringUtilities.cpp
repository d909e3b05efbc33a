#include "dtm/runtime/CStringUtilities.h"

#include <objidl.h>
#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace {

void WriteAll(IStream& stream, const void* bytes, ULONG count)
{
    ULONG written = 0;
    HRESULT result = stream.Write(bytes, count, &written);
    if (result == S_OK && written != count)
        result = STG_E_MEDIUMFULL;
    if (result != S_OK)
        throw std::runtime_error("CStringUtilities::WriteToStream: Failed writing to stream. HRESULT=" +
                                 std::to_string(result));
}

[[noreturn]] void FailReading(HRESULT result)
{
    throw std::runtime_error("CStringUtilities::ReadFromStream: Failed reading from stream. HRESULT=" +
                             std::to_string(result));
}

void ReadAll(IStream& stream, void* bytes, ULONG count)
{
    ULONG read = 0;
    const HRESULT result = stream.Read(bytes, count, &read);
    if (result != S_OK)
        FailReading(result);
    if (read != count)
        FailReading(STG_E_READFAULT);
}

// The text grows with what really arrives, so a damaged count costs no more memory than the stream holds, even
// where the stream cannot tell its size.
std::wstring ReadCharacters(IStream& stream, std::size_t length)
{
    constexpr std::size_t kChunkLength = 0x8000;
    std::wstring text;
    while (text.size() < length) {
        const std::size_t offset = text.size();
        const std::size_t chunk = std::min(kChunkLength, length - offset);
        text.resize(offset + chunk);
        ReadAll(stream, text.data() + offset, static_cast<ULONG>(chunk * sizeof(wchar_t)));
    }
    return text;
}

} // namespace

bool CStringUtilities::IsEqual(std::wstring_view first, std::wstring_view second, bool ignoreCase)
{
    return ignoreCase ? ToLower(first) == ToLower(second) : first == second;
}

std::wstring CStringUtilities::ToLower(std::wstring_view text)
{
    std::wstring lower(text);
    CharLowerBuffW(lower.data(), static_cast<DWORD>(lower.size()));
    return lower;
}

std::wstring CStringUtilities::GetTextAfterLastOf(std::wstring_view text, std::wstring_view characters)
{
    const auto position = text.find_last_of(characters);
    return std::wstring(position == text.npos ? text : text.substr(position + 1));
}

std::wstring CStringUtilities::GetTextBeforeFirstOf(std::wstring_view text, std::wstring_view characters)
{
    return std::wstring(text.substr(0, text.find_first_of(characters)));
}

std::wstring CStringUtilities::ReplaceFirst(std::wstring_view text, std::wstring_view what, std::wstring_view with)
{
    std::wstring result(text);
    if (const auto position = result.find(what); position != result.npos)
        result.replace(position, what.size(), with);
    return result;
}

std::wstring CStringUtilities::FromAnsi(std::string_view text)
{
    const int length = static_cast<int>(text.size());
    std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string CStringUtilities::ToAnsi(std::wstring_view text)
{
    const int length = static_cast<int>(text.size());
    std::string narrow(WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), length, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                        nullptr);
    return narrow;
}

void CStringUtilities::WriteToStream(std::wstring_view text, IStream* stream)
{
    if (!stream)
        throw std::invalid_argument("CStringUtilities::WriteToStream: Stream is null");
    const auto count = static_cast<std::uint32_t>(text.size() * sizeof(wchar_t));
    WriteAll(*stream, &count, sizeof count);
    if (count != 0)
        WriteAll(*stream, text.data(), count);
}

std::wstring CStringUtilities::ReadFromStream(IStream* stream)
{
    if (!stream)
        throw std::invalid_argument("CStringUtilities::ReadFromStream: Stream is null");
    std::uint32_t count = 0;
    ReadAll(*stream, &count, sizeof count);
    if (count % sizeof(wchar_t) != 0)
        FailReading(STG_E_READFAULT);
    try {
        return ReadCharacters(*stream, count / sizeof(wchar_t));
    } catch (const std::bad_alloc&) {
        throw std::runtime_error("CStringUtilities::ReadFromStream: Out of memory");
    }
}
