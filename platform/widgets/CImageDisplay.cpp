#include "platform/widgets/CImageDisplay.h"

#include "platform/widgets/drawing/CCanvas.h"

#include <map>
#include <mutex>
#include <tuple>

namespace widgets {
namespace {

// A file as it was when it was decoded, on the background that it was decoded on.
struct Decoded {
    std::wstring path;
    COLORREF background;
    FILETIME written;
    DWORD size;

    bool operator<(const Decoded& other) const
    {
        const auto key = [](const Decoded& d) {
            return std::tie(d.path, d.background, d.written.dwHighDateTime, d.written.dwLowDateTime, d.size);
        };
        return key(*this) < key(other);
    }
};

// The pages show the same few installed pictures at every visit, and decoding one costs more than many windows.
std::shared_ptr<const CPicture> LoadPicture(const std::wstring& path, COLORREF background)
{
    WIN32_FILE_ATTRIBUTE_DATA file{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &file))
        return nullptr;
    const Decoded key{path, background, file.ftLastWriteTime, file.nFileSizeLow};
    static std::mutex mutex;
    static std::map<Decoded, std::shared_ptr<const CPicture>> decoded;
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = decoded.find(key); found != decoded.end())
            return found->second;
    }
    auto picture = std::make_shared<const CPicture>(CPicture::Load(path, background));
    const std::scoped_lock lock(mutex);
    // What the file held before is gone for good.
    std::erase_if(decoded,
                  [&](const auto& entry) { return entry.first.path == path && entry.first.background == background; });
    decoded.emplace(key, picture);
    return picture;
}

} // namespace

bool CImageDisplay::Load(const std::wstring& path)
{
    try {
        m_picture = LoadPicture(path, win::BackgroundBehind(Handle()));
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
