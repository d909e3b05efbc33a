// Names the place in the code that a trace entry or an exception comes from.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

// "CGIT::RegisterInterface (.\GIT:82)"
std::wstring BuildTraceLocation(std::wstring_view function, std::wstring_view file, int line);

// The place where it is written: Here() takes the enclosing function's name, Here(L"CFoo::Bar") the given one, which
// must outlive it. As a default argument it stands for the caller. The text is only built when it is needed.
class Here {
public:
    Here(std::source_location place = std::source_location::current()) : m_place(place) {}
    Here(const wchar_t* function, std::source_location place = std::source_location::current())
        : m_function(function), m_place(place)
    {
    }

    std::wstring Text() const;
    operator std::wstring() const { return Text(); }
    // The same place with an empty function name.
    Here Unnamed() const { return Here(L"", m_place); }

private:
    const wchar_t* m_function = nullptr;
    std::source_location m_place;
};
