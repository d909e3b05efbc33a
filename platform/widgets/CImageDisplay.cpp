/*
 * Loads pictures through a cache shared by the whole process and paints the one it holds. Load
 * replaces the picture or, on failure, drops it, and Paint draws nothing without one.
 */
#include "platform/widgets/CImageDisplay.h"

#include "platform/widgets/drawing/CCanvas.h"
#include "platform/window/FileStamp.h"

#include <map>
#include <mutex>
#include <tuple>

namespace widgets {

namespace {

// The pages show the same few small marks again and again, several on one page; decoding a file costs a display more
// than its window.
std::shared_ptr<const CPicture> LoadShared(const std::wstring& path, COLORREF background)
{
    struct Decoded {
        win::FileStamp stamp;
        std::shared_ptr<const CPicture> picture;
    };
    static std::mutex mutex;
    static std::map<std::tuple<std::wstring, COLORREF>, Decoded> decoded;

    // Taken before decoding, so a file that changes meanwhile is stored with its older stamp and
    // decoded again at the next load.
    const std::optional<win::FileStamp> stamp = win::StampOf(path);
    if (!stamp)
        throw CWidgetError(L"Cannot load the picture " + path);
    const auto key = std::tuple(path, background);
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = decoded.find(key); found != decoded.end() && found->second.stamp == *stamp)
            return found->second.picture;
    }
    // Decoding runs without the lock, so two threads may decode the same file; the later one
    // replaces the entry, and the earlier picture lives on with its holders.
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
