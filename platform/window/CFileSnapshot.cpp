#include "platform/window/CFileSnapshot.h"

#include <fstream>
#include <iterator>

namespace win {
namespace {

constexpr ULONGLONG kSettledTime = 2 * 10'000'000; // in the 100 ns of a file time

ULONGLONG Quad(DWORD low, DWORD high)
{
    return ULARGE_INTEGER{{low, high}}.QuadPart;
}

} // namespace

std::optional<CFileSnapshot> CFileSnapshot::Take(const std::filesystem::path& path, Mode mode, std::uintmax_t largest)
{
    CFileSnapshot snapshot(path, mode, largest);
    // The clock before the stamp, and the stamp before the bytes: a writing in between shows as a newer stamp.
    const ULONGLONG now = Now();
    const std::optional<Stamp> stamp = StampOf(path);
    if (!stamp || stamp->size > largest)
        return std::nullopt;
    std::optional<std::string> content = snapshot.Read();
    if (!content)
        return std::nullopt;
    snapshot.m_stamp = *stamp;
    snapshot.m_settled = stamp->written + kSettledTime < now;
    snapshot.m_content = std::move(*content);
    return snapshot;
}

bool CFileSnapshot::StillHolds()
{
    const std::optional<Stamp> stamp = StampOf(m_path);
    if (stamp && m_settled && *stamp == m_stamp)
        return true;
    std::optional<CFileSnapshot> now = Take(m_path, m_mode, m_largest);
    if (!now || now->m_content != m_content)
        return false;
    *this = std::move(*now);
    return true;
}

std::optional<CFileSnapshot::Stamp> CFileSnapshot::StampOf(const std::filesystem::path& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    return Stamp{Quad(data.ftLastWriteTime.dwLowDateTime, data.ftLastWriteTime.dwHighDateTime),
                 Quad(data.nFileSizeLow, data.nFileSizeHigh)};
}

ULONGLONG CFileSnapshot::Now()
{
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    return Quad(now.dwLowDateTime, now.dwHighDateTime);
}

std::optional<std::string> CFileSnapshot::Read() const
{
    std::ifstream file(m_path, m_mode == Mode::Binary ? std::ios::binary : std::ios::openmode{});
    if (!file)
        return std::nullopt;
    std::string content(std::istreambuf_iterator<char>(file), {});
    if (file.bad() || content.size() > m_largest)
        return std::nullopt;
    return content;
}

} // namespace win
