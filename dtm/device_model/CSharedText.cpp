/*
 * Interns texts in one set for the process, so that equal texts share one string and a CSharedText
 * is just a pointer to it.
 */
#include "dtm/device_model/CSharedText.h"

#include <mutex>
#include <unordered_set>

namespace {

struct Hash : std::hash<std::wstring_view> {
    using is_transparent = void;
};

const std::wstring& Share(std::wstring_view text)
{
    static const std::wstring empty;
    if (text.empty())
        return empty;

    static std::mutex guard;
    // The set's elements keep their addresses when it rehashes, so pointers handed out earlier
    // stay valid as it grows.
    static std::unordered_set<std::wstring, Hash, std::equal_to<>> texts;
    const std::lock_guard lock(guard);
    const auto found = texts.find(text);
    return found != texts.end() ? *found : *texts.emplace(text).first;
}

} // namespace

CSharedText::CSharedText(std::wstring_view text) : m_text(&Share(text)) {}
