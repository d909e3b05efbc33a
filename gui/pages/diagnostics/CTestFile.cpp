/*
 * Saves a test run as the plot's data file and reads it back, with the settings, the tag and any
 * results kept as points in channels of the plot. Saving asks for a name, fills those channels in
 * the live plot and then writes the files. Loading goes through a separate model that is read and
 * checked first, so the visible plot changes only after the file has been accepted. The functions
 * that write and read a channel must agree on its point layout, because files outlive the session
 * that wrote them.
 */
#include "gui/pages/diagnostics/CTestFile.h"

#include "gui/pages/common/CPage.h"

#include <cmath>
#include <filesystem>

namespace {

std::string ToAnsi(const std::wstring& text)
{
    if (text.empty())
        return {};
    // The first call only measures. With an explicit length no terminator is counted or written,
    // so the string holds just the text; a failure gives size 0 and an empty string.
    const int size =
        ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(std::max(size, 0)), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring FromAnsi(const std::string& bytes)
{
    if (bytes.empty())
        return {};
    const int size = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(std::max(size, 0)), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
    return text;
}

/// A point's Y as the byte that it stands for; -28 is 0xE4.
char ByteOf(double y)
{
    // Infinity and NaN cannot be converted to an integer, so they become a zero byte, which ends a
    // LowByte tag.
    if (!std::isfinite(y))
        return 0;
    // The remainder brings a huge Y into the range of long long without changing its low byte:
    // 65608 becomes 72, which is 'H'.
    return static_cast<char>(static_cast<long long>(std::trunc(std::fmod(y, 65536.0))) & 0xFF);
}

// Pairs channels by position, not by name, and stops at the shorter list; channels beyond it keep
// their points.
void CopyPoints(const widgets::CPlotModel& from, widgets::CPlotModel& to)
{
    auto& channels = to.GetChannels();
    for (std::size_t k = 0; k < channels.size() && k < from.GetChannels().size(); ++k)
        channels[k].SetPoints(from.GetChannels()[k].GetPoints());
}

/// An empty plot with the channels of another, for reading a file aside.
void CopyChannels(const widgets::CPlotModel& from, widgets::CPlotModel& to)
{
    for (const widgets::CPlotChannel& channel : from.GetChannels())
        to.AddChannel({.name = channel.GetStyle().name});
}

SYSTEMTIME LocalTime()
{
    SYSTEMTIME time{};
    ::GetLocalTime(&time);
    return time;
}

} // namespace

std::wstring CTestFile::ProposedName(const std::wstring& tag, const std::wstring& word, const SYSTEMTIME& localTime)
{
    // The numbers are joined by hyphens and letters because a Windows file name may not hold a
    // colon or a slash.
    const auto number = [](WORD value) { return std::to_wstring(value); };
    return tag + L"_" + word + L"_" + number(localTime.wYear) + L"-" + number(localTime.wMonth) + L"-" +
           number(localTime.wDay) + L"_" + number(localTime.wHour) + L"h-" + number(localTime.wMinute) + L"m";
}

std::wstring CTestFile::Filter() const
{
    return m_page.Text(m_kind.filterKey);
}

bool CTestFile::Save(widgets::CPlot& plot, const std::wstring& tag, const std::vector<double>& settings,
                     const std::vector<double>& results) const
{
    const auto path = m_page.AskFileToSave({.title = m_page.Text(m_kind.saveTitleKey),
                                            .filter = Filter(),
                                            .defaultExtension = m_kind.extension,
                                            .fileName = ProposedName(tag, m_page.Text(m_kind.nameKey), LocalTime()),
                                            .initialFolder = m_page.Support().GetTempFolder()});
    if (!path)
        return false;
    try {
        // The channels are filled first because SaveData writes what the plot holds. A channel
        // that the plot lacks throws, and the user gets the same message as for a failed write.
        WriteSettings(plot, m_kind.settingsChannel, settings);
        if (m_kind.resultsChannel)
            WriteSettings(plot, m_kind.resultsChannel, results);
        WriteTag(plot, m_kind.tagChannel, tag, m_kind.tagEncoding);
        // The properties go first, so a failure here leaves the data file unwritten. With ".prp",
        // a run saved as a.rmp gets a.prp beside it.
        if (m_kind.propertiesExtension)
            plot.SaveProperties(std::filesystem::path(*path).replace_extension(m_kind.propertiesExtension).wstring());
        plot.SaveData(*path);
        return true;
    } catch (const std::exception&) {
        m_page.ShowError(m_page.Text(L"FILESAVEERR"));
        return false;
    }
}

std::optional<std::wstring> CTestFile::LoadAside(widgets::CPlotModel& plot) const
{
    const auto path = m_page.AskFileToOpen({.title = m_page.Text(m_kind.openTitleKey),
                                            .filter = Filter(),
                                            .defaultExtension = m_kind.extension,
                                            .fileName = std::wstring(L".") + m_kind.extension,
                                            .initialFolder = m_page.Support().GetTempFolder()});
    if (!path)
        return std::nullopt;
    try {
        plot.LoadData(*path);
        return path;
    } catch (const std::exception&) {
        m_page.ShowError(m_page.Text(L"FILEOPENERR"));
        return std::nullopt;
    }
}

std::optional<StoredRun> CTestFile::Load(widgets::CPlot& plot) const
{
    widgets::CPlotModel aside;
    // The same channels in the same order let CopyPoints pair them by position once the file is
    // accepted.
    CopyChannels(plot, aside);
    const auto path = LoadAside(aside);
    if (!path)
        return std::nullopt;
    StoredRun run = ReadRun(aside);
    // Runs before the plot is touched, so a refused file changes nothing on the page. A kind that
    // does not require settings passes the gaps on, and the caller must check each optional.
    if (m_kind.settingsRequired && (!run.settings || (m_kind.resultsChannel && !run.results))) {
        m_page.ShowError(m_page.Text(L"FILEOPENERR"));
        return std::nullopt;
    }

    if (m_kind.propertiesExtension) {
        // A file without looks of its own keeps those that the plot has now.
        const std::wstring ownLooks = std::filesystem::path(*path).replace_extension(m_kind.propertiesExtension);
        const std::wstring currentLooks = m_page.Support().GetTempFolder() + L"\\default" + m_kind.propertiesExtension;
        try {
            plot.SaveProperties(currentLooks);
        } catch (const std::exception&) {
        }
        // The first looks that load end the loop. The ones saved just above come second, for when
        // the file's own are absent or unreadable; if neither loads, the points are still copied.
        for (const std::wstring& looks : {ownLooks, currentLooks}) {
            try {
                plot.LoadProperties(looks);
                break;
            } catch (const std::exception&) {
            }
        }
    }
    CopyPoints(aside, plot);
    return run;
}

StoredRun CTestFile::ReadRun(const widgets::CPlotModel& plot) const
{
    return {ReadSettings(plot, m_kind.settingsChannel, m_kind.settingsCount),
            ReadTag(plot, m_kind.tagChannel, m_kind.tagEncoding),
            m_kind.resultsChannel ? ReadSettings(plot, m_kind.resultsChannel, m_kind.resultsCount) : std::nullopt};
}

void CTestFile::WriteSettings(widgets::CPlotModel& plot, std::wstring_view channel, const std::vector<double>& values)
{
    widgets::CPointSeries points;
    for (std::size_t k = 0; k < values.size(); ++k)
        points.Append({static_cast<double>(k), values[k]});
    plot.GetChannel(channel).SetPoints(std::move(points));
}

std::optional<std::vector<double>> CTestFile::ReadSettings(const widgets::CPlotModel& plot, std::wstring_view channel,
                                                           int count)
{
    // The cast only gives access to FindChannel on a const plot; the result is held as const and
    // just read.
    const widgets::CPlotChannel* found = const_cast<widgets::CPlotModel&>(plot).FindChannel(channel);
    if (!found || found->GetPointCount() < count)
        return std::nullopt;
    std::vector<double> values;
    // Points beyond the count are ignored. With a count of 3, Y values 20, 80, 5 and 9 give {20,
    // 80, 5}, while two points give nothing.
    for (int k = 0; k < count; ++k)
        values.push_back(found->GetPointY(k));
    return values;
}

void CTestFile::WriteTag(widgets::CPlotModel& plot, std::wstring_view channel, const std::wstring& tag,
                         TagEncoding encoding)
{
    std::string bytes;
    if (encoding == TagEncoding::AnsiCodePage) {
        bytes = ToAnsi(tag);
    } else {
        for (const wchar_t character : tag) {
            // A character such as U+0100 has a zero low byte, which would read back as the end of
            // the tag, so writing stops there too.
            if ((character & 0xFF) == 0)
                break;
            bytes.push_back(static_cast<char>(character & 0xFF));
        }
    }
    widgets::CPointSeries points;
    // The step through signed char stores bytes above 127 as negative numbers, whatever the
    // compiler's plain char is: 0xE4 becomes -28, which ByteOf turns back into 0xE4.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        points.Append({static_cast<double>(i), static_cast<double>(static_cast<signed char>(bytes[i]))});
    plot.GetChannel(channel).SetPoints(std::move(points));
}

std::wstring CTestFile::ReadTag(const widgets::CPlotModel& plot, std::wstring_view channel, TagEncoding encoding)
{
    const widgets::CPlotChannel* found = const_cast<widgets::CPlotModel&>(plot).FindChannel(channel);
    if (!found)
        return {};
    std::string bytes;
    for (int i = 0; i < found->GetPointCount(); ++i) {
        const char byte = ByteOf(found->GetPointY(i));
        if (byte == 0 && encoding == TagEncoding::LowByte)
            break;
        bytes.push_back(byte);
    }
    // Both encodings are decoded through the ANSI code page, so a LowByte tag also depends on the
    // system's code page for bytes above 127.
    return FromAnsi(bytes);
}
