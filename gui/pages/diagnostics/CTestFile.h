// A stored test: the plot's data file, whose hidden channels carry the run's settings and the device's tag, and for
// some tests the plot's properties file beside it.
//
// A test page describes its file once, as a TestFileKind, and lets CTestFile do the rest:
//
//     constexpr TestFileKind kRampFile{.extension = L"rmp", .filterKey = L"RAMP_FILE_FILTER", ...};
//     CTestFile file(*this, kRampFile);
//     file.Save(m_plot, tag, m_run.settings);                          // asks for the name, writes both files
//     if (const auto run = file.Load(m_plot)) ShowSettings(run->settings);
#pragma once

#include "platform/widgets/plot/CPlot.h"

#include <optional>
#include <vector>

class CPage;

/// How the tag is kept as points, one a character. Each test keeps the form that its files have always had.
enum class TagEncoding {
    AnsiCodePage, ///< the bytes of the tag in the system's ANSI code page, as signed numbers
    LowByte,      ///< the low byte of each character, as a signed number; a zero byte ends the tag
};

struct TestFileKind {
    const wchar_t* extension; ///< without the dot
    const wchar_t* filterKey; ///< "Ramp Test Files(*.rmp)|*.rmp|"
    const wchar_t* openTitleKey;
    const wchar_t* saveTitleKey;
    const wchar_t* nameKey; ///< the test's word in a proposed file name
    const wchar_t* settingsChannel;
    const wchar_t* tagChannel;
    TagEncoding tagEncoding;
    int settingsCount;                            ///< a file with fewer has no usable settings
    const wchar_t* propertiesExtension = nullptr; ///< ".prp" for a file with properties beside it
    bool settingsRequired = false;                ///< a file without them is refused
    const wchar_t* resultsChannel = nullptr;      ///< for a test that stores its results beside its settings
    int resultsCount = 0;
};

/// What a file holds besides its curves.
struct StoredRun {
    std::optional<std::vector<double>> settings; ///< nothing when the file holds fewer than it should
    std::wstring tag;                            ///< empty when the file holds none
    std::optional<std::vector<double>> results;  ///< likewise, for a kind of file with results
};

class CTestFile {
public:
    CTestFile(CPage& page, const TestFileKind& kind) : m_page(page), m_kind(kind) {}

    /// The tag, the test's word and the local time: "FV-101_Ramp_2009-3-7_14h-5m".
    static std::wstring ProposedName(const std::wstring& tag, const std::wstring& word, const SYSTEMTIME& localTime);

    /// Asks for a name and writes the plot with the settings and tag in their channels. False when the user cancels;
    /// tells the user when it fails.
    bool Save(widgets::CPlot& plot, const std::wstring& tag, const std::vector<double>& settings,
              const std::vector<double>& results = {}) const;
    /// Asks for a file and puts its points into the plot, and its looks if it has them. Nothing when the user cancels
    /// or the file cannot be read, in which case the user is told and the plot keeps what it shows.
    std::optional<StoredRun> Load(widgets::CPlot& plot) const;
    /// Asks for a file and reads it into a plot of the page's own, which has the channels of the file in their order.
    /// Nothing when the user cancels, or when the file cannot be read, which the user is told.
    std::optional<std::wstring> LoadAside(widgets::CPlotModel& plot) const;

    // The two hidden channels. Setting k is the Y of point k, whatever its X.

    static void WriteSettings(widgets::CPlotModel& plot, std::wstring_view channel, const std::vector<double>& values);
    static std::optional<std::vector<double>> ReadSettings(const widgets::CPlotModel& plot, std::wstring_view channel,
                                                           int count);
    static void WriteTag(widgets::CPlotModel& plot, std::wstring_view channel, const std::wstring& tag,
                         TagEncoding encoding);
    static std::wstring ReadTag(const widgets::CPlotModel& plot, std::wstring_view channel, TagEncoding encoding);

    StoredRun ReadRun(const widgets::CPlotModel& plot) const;

private:
    std::wstring Filter() const;

    CPage& m_page;
    TestFileKind m_kind;
};
