/*
 * Draws numbers from an atomic counter and GUID text from COM. The shared counter starts at 1, so
 * its first identifier is 2.
 */
#include "dtm/runtime/CIdGenerator.h"

#include "dtm/runtime/CLogger.h"
#include "dtm/runtime/CStringUtilities.h"

#include <objbase.h>

namespace {

std::atomic<std::uint32_t> g_lastId = 1;

} // namespace

CIdGenerator::CIdGenerator() : m_counter(g_lastId) {}

std::uint32_t CIdGenerator::GetId()
{
    // After 4294967295 the increment wraps to 0, which is skipped.
    if (const std::uint32_t id = ++m_counter; id != 0)
        return id;
    Trace(LogLevel::Warning, {}, L"Id overflow -> 0");
    return ++m_counter;
}

std::wstring CIdGenerator::CreateGuidString()
{
    constexpr std::size_t kLength = 36;
    GUID guid;
    // Room for 36 characters, two braces and the terminator.
    wchar_t inBraces[kLength + 3];
    if (FAILED(CoCreateGuid(&guid)) || StringFromGUID2(guid, inBraces, std::size(inBraces)) == 0)
        return {};
    return CStringUtilities::ToLower({inBraces + 1, kLength});
}
