/*
 * Turns a source location into text such as "CFoo::Bar (.\Foo:12)". Here::Text picks the function
 * name, shortens signature and path through the two helpers, and has BuildTraceLocation join the
 * parts.
 */
#include "dtm/runtime/TraceLocation.h"

#include <cctype>

namespace {

// "bool CFoo::Bar(int) const" and "CFoo::Bar(int)::<lambda()>" both give "CFoo::Bar".
std::wstring FunctionName(std::string_view signature)
{
    std::wstring name;
    int templateDepth = 0;
    // A space drops what was gathered so far, which removes the return type. Template arguments
    // are skipped whole, with the spaces and parentheses inside them.
    for (const char character : signature) {
        if (character == '<')
            ++templateDepth;
        else if (character == '>')
            --templateDepth;
        else if (templateDepth > 0)
            continue;
        else if (character == '(')
            break;
        else if (character == ' ')
            name.clear();
        else
            name += static_cast<wchar_t>(character);
    }
    return name;
}

// "dtm/runtime/CGIT.cpp" gives ".\GIT".
std::wstring FileName(std::string_view path)
{
    // Without a separator the search gives npos, and adding 1 wraps to 0, so nothing is cut.
    path.remove_prefix(path.find_last_of("/\\") + 1);
    path = path.substr(0, path.find('.'));
    // "CGIT" loses its C, while "Common" keeps it.
    if (path.size() > 1 && path[0] == 'C' && std::isupper(static_cast<unsigned char>(path[1])))
        path.remove_prefix(1);
    return L".\\" + std::wstring(path.begin(), path.end());
}

} // namespace

std::wstring BuildTraceLocation(std::wstring_view function, std::wstring_view file, int line)
{
    return std::wstring(function) + L" (" + std::wstring(file) + L":" + std::to_wstring(line) + L")";
}

std::wstring Here::Text() const
{
    // An empty given name counts as given; only null falls back to the signature.
    return BuildTraceLocation(m_function ? m_function : FunctionName(m_place.function_name()),
                              FileName(m_place.file_name()), static_cast<int>(m_place.line()));
}
