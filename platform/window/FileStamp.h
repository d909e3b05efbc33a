// When a file was last written and how long it is: what says that a file read before is still the same.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace win {

struct FileStamp {
    FILETIME written;
    ULONGLONG size;

    bool operator==(const FileStamp& other) const
    {
        return ::CompareFileTime(&written, &other.written) == 0 && size == other.size;
    }
};

/// None for a file that cannot be found.
inline std::optional<FileStamp> StampOf(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    return FileStamp{data.ftLastWriteTime, ULARGE_INTEGER{{data.nFileSizeLow, data.nFileSizeHigh}}.QuadPart};
}

} // namespace win
