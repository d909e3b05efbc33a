/*
 * Checks the logger's entry format, its level filter and its rules for being configured, by
 * setting up fresh loggers from short XML texts and looking at what comes out. With an outFile,
 * the entries are read back from the temporary folder; without one, they are caught on their way
 * to the debugger by an exception handler. The tests rely on the results of Configure, Log and
 * Write as well, since these tell whether an entry was taken. The handler and its two globals
 * serve a single test.
 */
#include "dtm/runtime/CDefaultLogger.h"
#include "tests/dtm/runtime/RuntimeFixture.h"

#include <atomic>
#include <regex>

namespace {

using namespace test;
using testing::HasSubstr;
using testing::Not;

std::wstring Configuration(const std::filesystem::path& file, const std::wstring& attributes)
{
    return L"<Configuration outFile='" + file.wstring() + L"' " + attributes + L"/>";
}

TEST(Logger, AnEntryIsFourLinesAndOnDiskAtOnce)
{
    const auto file = TempFolder() / L"a.txt";
    CDefaultLogger logger;
    ASSERT_TRUE(logger.Configure(Configuration(file, L"")));
    logger.Log(LogLevel::Error, L"FV-1", L"where", L"what", L"why");
    // An empty tag also drops the comma before it, but an empty text keeps its line: this entry is
    // "Level: 2" followed by three blank lines.
    logger.Log(LogLevel::Warning, L"", L"", L"", L"");
    logger.Write(L"free");

    // The hour is padded with a blank, not a zero, so nine o'clock reads " 9" and matches [ 12]\d.
    const std::string prefix =
        R"(\[\d{4}-\d\d-\d\d [ 12]\d:\d\d:\d\d\.\d{3}\] \[TID=)" + std::to_string(GetCurrentThreadId()) + R"(\] )";
    // Read while the logger still lives, so an entry held back in a buffer would be missed. Binary
    // mode keeps the \r\n that the pattern asks for.
    const std::string text = ReadFile(file, std::ios::binary);
    EXPECT_TRUE(std::regex_match(text, std::regex(prefix + "Level: 1, FV-1\r\nwhere\r\nwhat\r\nwhy\r\n" + prefix +
                                                  "Level: 2\r\n\r\n\r\n\r\n" + prefix + "free\r\n")))
        << text;
}

// What the test's thread sends to a debugger, taken as a debugger would take it. Wine raises every debug text in its
// narrow form, also those given wide.
std::atomic<DWORD> g_debuggedThread = 0;
// Needs no lock, because the handler appends only on the thread named in g_debuggedThread, which
// is also the one that reads it.
std::vector<std::string> g_debugOutput;

LONG WINAPI CaptureDebugOutput(EXCEPTION_POINTERS* exception)
{
    // For this exception the first parameter is the text's length with its terminating null and
    // the second its address; hence the 1 taken off, without which each entry would end in a null
    // character.
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    if (record.ExceptionCode == DBG_PRINTEXCEPTION_C && record.NumberParameters >= 2 &&
        GetCurrentThreadId() == g_debuggedThread)
        g_debugOutput.emplace_back(reinterpret_cast<const char*>(record.ExceptionInformation[1]),
                                   record.ExceptionInformation[0] - 1);
    return EXCEPTION_CONTINUE_SEARCH;
}

TEST(Logger, WithoutAFileEntriesGoToTheDebugger)
{
    g_debuggedThread = GetCurrentThreadId();
    const PVOID handler = AddVectoredExceptionHandler(TRUE, CaptureDebugOutput);
    CDefaultLogger logger;
    EXPECT_FALSE(logger.Log(LogLevel::Error, L"", L"early", L"", L""));
    ASSERT_TRUE(logger.Configure(L"<Configuration logLevel='LOG_LEVEL_INFO'/>"));
    logger.Log(LogLevel::Info, L"FV-1", L"where", L"what", L"why");
    logger.Log(LogLevel::Trace, L"", L"dropped", L"", L"");
    logger.Write(L"free");
    // Taken out before the entries are examined, so that later debug output cannot grow the vector
    // while references into it are in use.
    RemoveVectoredExceptionHandler(handler);

    const std::string prefix =
        R"(\[\d{4}-\d\d-\d\d [ 12]\d:\d\d:\d\d\.\d{3}\] \[TID=)" + std::to_string(GetCurrentThreadId()) + R"(\] )";
    const std::vector<std::string>& entries = g_debugOutput;
    // Four entries and one free text were tried, but "early" came before the configuration and
    // "dropped" lies above the Info level.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(std::regex_match(entries[0], std::regex(prefix + "Level: 3, FV-1\nwhere\nwhat\nwhy\n"))) << entries[0];
    EXPECT_TRUE(std::regex_match(entries[1], std::regex(prefix + "free\n"))) << entries[1];
}

TEST(Logger, TheLevelIsGivenByNameOrNumber)
{
    // Each number is the highest level that still passes: with '3', level 3 is logged and 4
    // refused. A number out of range, such as 6, and a name in the wrong case both leave only
    // level 1, whereas a missing attribute gives 2.
    const std::pair<std::wstring, int> cases[] = {
        {L"", 2},
        {L"logLevel='LOG_LEVEL_TRACE'", 4},
        {L"logLevel='3'", 3},
        {L"logLevel='6'", 1},
        {L"logLevel='log_level_info'", 1},
    };
    for (const auto& [attribute, level] : cases) {
        CDefaultLogger logger;
        ASSERT_TRUE(logger.Configure(L"<Configuration " + attribute + L"/>"));
        EXPECT_TRUE(logger.Log(LogLevel(level), {}, {}, {}, {})) << attribute;
        EXPECT_FALSE(logger.Log(LogLevel(level + 1), {}, {}, {}, {})) << attribute;
    }
}

TEST(Logger, OnlyTheFirstSuccessfulConfigurationCounts)
{
    CDefaultLogger logger;
    EXPECT_FALSE(logger.Configure(L"<Configuration"));
    // The folder "missing" does not exist, so the file cannot be opened. Neither failure uses up
    // the one configuration, and until one succeeds Write returns false.
    EXPECT_FALSE(logger.Configure(Configuration(TempFolder() / L"missing" / L"a.txt", L"")));
    EXPECT_FALSE(logger.Write(L"early"));
    EXPECT_TRUE(logger.Configure(Configuration(TempFolder() / L"a.txt", L"")));
    // Reports success although it changes nothing: "late" still goes to a.txt, and b.txt is not
    // even created.
    EXPECT_TRUE(logger.Configure(Configuration(TempFolder() / L"b.txt", L"")));
    logger.Write(L"late");
    EXPECT_THAT(ReadFile(TempFolder() / L"a.txt"), HasSubstr("late"));
    EXPECT_FALSE(exists(TempFolder() / L"b.txt"));
}

TEST(Logger, AppendsUnlessToldToTruncate)
{
    const auto file = TempFolder() / L"a.txt";
    std::ofstream(file) << "old";
    // Each temporary logger is gone at the end of its statement, which releases the file for the
    // read that follows. The keeping case must come first, as truncation leaves no "old" to find.
    CDefaultLogger().Configure(Configuration(file, L"truncate='0'"));
    EXPECT_EQ(ReadFile(file), "old");
    CDefaultLogger().Configure(Configuration(file, L"truncate='1'"));
    EXPECT_EQ(ReadFile(file), "");
}

} // namespace
