// What the tests of the runtime and of the documents share: the process's trace, and a look at thrown exceptions.
#pragma once

#include "dtm/runtime/CatchRule.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace test {

constexpr DWORD kPatience = 30000;

inline std::string ReadFile(const std::filesystem::path& path, std::ios::openmode mode = {})
{
    std::ostringstream content;
    content << std::ifstream(path, mode).rdbuf();
    return content.str();
}

// Makes the process's logger write everything to a file.
class TraceLog {
public:
    TraceLog()
    {
        EXPECT_TRUE(GetLogger().Configure(L"<Configuration logLevel='5' outFile='" + m_path.wstring() + L"'/>"));
    }

    std::string Text() const { return ReadFile(m_path); }

    int Count(const std::string& part) const
    {
        const std::string text = Text();
        int count = 0;
        for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    int Errors() const { return Count("] Level: 1"); }

private:
    std::filesystem::path m_path = TempFolder() / L"trace.txt";
};

// What the work throws, with a location added; an exception without an error when it throws nothing.
template <class Work>
CBaseException Thrown(Work work)
{
    try {
        work();
    } catch (...) {
        return CurrentException();
    }
    return {};
}

template <class Work>
int CodeOf(Work work)
{
    const CBaseException exception = Thrown(work);
    return exception.HasError() ? static_cast<int>(exception.GetErrorCode()) : 0;
}

} // namespace test
