/*
 * Turns trace calls into time-stamped entries, once a configuration has been accepted. Configure
 * parses the XML through Apply, which picks the maximum level and the output; until that succeeds,
 * Write and Log return false. Both then pass finished text to WriteEntry, whose lock keeps entries
 * from interleaving.
 */
#include "dtm/runtime/CDefaultLogger.h"

#include "common/CConversions.h"
#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/CXMLLoaderImpl.h"

#include <share.h>

namespace {

std::wstring EntryPrefix()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t prefix[64];
    // The hour is padded with a blank, as in "[2024-03-07  9:05:02.041] [TID=1234] ". With a
    // ten-digit thread number the prefix has 43 characters, so the buffer suffices.
    std::swprintf(prefix, std::size(prefix), L"[%04d-%02d-%02d %2d:%02d:%02d.%03d] [TID=%lu] ", now.wYear, now.wMonth,
                  now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds, GetCurrentThreadId());
    return prefix;
}

LogLevel LevelFromNameOrNumber(const std::wstring& text)
{
    try {
        const auto level = static_cast<LogLevel>(CConversions::to_uchar(text));
        // A number outside the known levels counts as Error, the quietest setting.
        return level >= LogLevel::Error && level <= LogLevel::LibraryTrace ? level : LogLevel::Error;
    } catch (const std::exception&) {
        return LogLevelFromText(text);
    }
}

} // namespace

bool CDefaultLogger::Write(const std::wstring& text)
{
    if (!m_configured)
        return false;
    WriteEntry(text + L"\n");
    return true;
}

bool CDefaultLogger::Log(LogLevel level, const std::wstring& context, const std::wstring& location,
                         const std::wstring& message, const std::wstring& details)
{
    if (!m_configured || level > m_maximumLevel)
        return false;
    std::wstring text = L"Level: " + std::to_wstring(static_cast<int>(level));
    if (!context.empty())
        text += L", " + context;
    WriteEntry(text + L"\n" + location + L"\n" + message + L"\n" + details + L"\n");
    return true;
}

bool CDefaultLogger::Configure(const std::wstring& configuration)
{
    CAutoLock lock(m_lock);
    try {
        // The first successful configuration stays; later calls return true without reading
        // theirs.
        if (!m_configured)
            Apply(configuration);
    } catch (...) {
        // There is nowhere to report to yet; the result tells.
    }
    return m_configured;
}

void CDefaultLogger::Apply(const std::wstring& configuration)
{
    const xml::Document document = CXMLLoaderImpl().LoadFromString(configuration);
    if (const xml::Node level = document.Select(L"//Configuration/@logLevel"))
        m_maximumLevel = LevelFromNameOrNumber(level.Value());

    const xml::Node path = document.Select(L"//Configuration/@outFile");
    if (path) {
        const bool truncate = document.TextAt(L"//@truncate") == L"1";
        m_file.reset(_wfsopen(path.Value().c_str(), truncate ? L"wt" : L"at", _SH_DENYNO));
    }
    // Set last, because Write and Log test it without the lock and m_file must be final by then. A
    // file that fails to open leaves it false, so Configure may be tried again.
    m_configured = !path || m_file;
}

void CDefaultLogger::WriteEntry(const std::wstring& text)
{
    CAutoLock lock(m_lock);
    const std::wstring entry = EntryPrefix() + text;
    if (!m_file) {
        OutputDebugStringW(entry.c_str());
        return;
    }
    const std::string bytes = CStringUtilities::ToAnsi(entry);
    std::fwrite(bytes.data(), 1, bytes.size(), m_file.get());
    std::fflush(m_file.get());
}
