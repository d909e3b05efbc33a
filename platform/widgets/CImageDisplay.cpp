#include "platform/widgets/CImageDisplay.h"

#include "platform/widgets/drawing/CCanvas.h"

#include <map>
#include <mutex>
#include <tuple>

namespace widgets {

namespace {

// A file as it lies on the disk: a picture written anew is decoded anew.
struct Stamp {
    FILETIME written;
    ULONGLONG size;

    bool operator==(const Stamp& other) const
    {
        return CompareFileTime(&written, &other.written) == 0 && size == other.size;
    }
};

std::optional<Stamp> StampOf(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    return Stamp{data.ftLastWriteTime, ULARGE_INTEGER{{data.nFileSizeLow, data.nFileSizeHigh}}.QuadPart};
}

// The pages show the same few small marks again and again, several on one page; decoding a file costs a display more
// than its window.
std::shared_ptr<const CPicture> LoadShared(const std::wstring& path, COLORREF background)
{
    struct Decoded {
        Stamp stamp;
        std::shared_ptr<const CPicture> picture;
    };
    static std::mutex mutex;
    static std::map<std::tuple<std::wstring, COLORREF>, Decoded> decoded;

    const std::optional<Stamp> stamp = StampOf(path);
    if (!stamp)
        throw CWidgetError(L"Cannot load the picture " + path);
    const auto key = std::tuple(path, background);
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = decoded.find(key); found != decoded.end() && found->second.stamp == *stamp)
            return found->second.picture;
    }
    auto picture = std::make_shared<const CPicture>(CPicture::Load(path, background));
    const std::scoped_lock lock(mutex);
    decoded.insert_or_assign(key, Decoded{*stamp, picture});
    return picture;
}

} // namespace

bool CImageDisplay::Load(const std::wstring& path)
{
    try {
        m_picture = LoadShared(path, win::BackgroundBehind(Handle()));
    } catch (const CWidgetError&) {
        m_picture.reset();
    }
    Publish(m_picture ? path : L"");
    return m_picture != nullptr;
}

void CImageDisplay::Paint(CCanvas& canvas)
{
    if (m_picture)
        canvas.Draw(*m_picture, canvas.Bounds());
}

} // namespace widgets
