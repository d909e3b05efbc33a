// What a file held when it was read, and whether it still holds that, known without reading it again where that is
// safe.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace win {

// Installation files that pages read at every opening are kept as read and given again while their files stand. A
// file's time is the clock's at its writing, which moves in steps: a file written again within one step, to as many
// bytes, keeps its time and size. So time and size decide only for a file that had stood unchanged for two seconds
// when it was read; before that, its bytes are compared.
class CFileSnapshot {
public:
    enum class Mode {
        Binary,
        Text, ///< as a text stream gives it: line ends and the end mark of a text file as the runtime reads them
    };

    /// Nothing when the file cannot be read, or holds more than `largest` bytes.
    static std::optional<CFileSnapshot> Take(const std::filesystem::path& path, Mode mode = Mode::Binary,
                                             std::uintmax_t largest = UINTMAX_MAX);

    const std::filesystem::path& Path() const { return m_path; }
    const std::string& Content() const { return m_content; }
    /// Whether the file holds now what it held when it was read. Same bytes under a new time are the same file, whose
    /// new time then decides in its place.
    bool StillHolds();

private:
    struct Stamp {
        ULONGLONG written = 0; ///< in the 100 ns of a file time
        ULONGLONG size = 0;

        bool operator==(const Stamp&) const = default;
    };

    CFileSnapshot(std::filesystem::path path, Mode mode, std::uintmax_t largest)
        : m_path(std::move(path)), m_mode(mode), m_largest(largest)
    {
    }
    static std::optional<Stamp> StampOf(const std::filesystem::path& path);
    static ULONGLONG Now();
    std::optional<std::string> Read() const;

    std::filesystem::path m_path;
    Mode m_mode;
    std::uintmax_t m_largest;
    std::string m_content;
    Stamp m_stamp;
    bool m_settled = false; ///< written long enough before it was read that a later writing would change its stamp
};

} // namespace win
