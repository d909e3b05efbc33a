// A constant text that the whole process keeps once, however many device models name it.
#pragma once

#include <string>
#include <string_view>

/// A frame may hold hundreds of DTMs, each with two copies of the same catalogue. The texts are never freed, so this
/// is for names, keys and formats and not for values. Any thread may create one.
class CSharedText {
public:
    CSharedText() : CSharedText(std::wstring_view()) {}
    explicit CSharedText(std::wstring_view text);

    const std::wstring& Get() const { return *m_text; }

private:
    const std::wstring* m_text;
};
