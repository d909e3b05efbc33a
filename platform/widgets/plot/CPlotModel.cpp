/*
 * Holds a plot's title, axes and channels, finds them by name and stores them in two kinds of
 * record file, one for points and one for looks. The templates at the top serve const and
 * non-const lists alike, so names match in the same way everywhere. Channels report their own
 * changes through OnModelChanged; the methods here call it themselves when they alter the title or
 * the lists. Loading reads a whole file into local copies before the first setter runs, so a file
 * that is refused halfway leaves the plot untouched.
 */
#include "platform/widgets/plot/CPlotModel.h"

#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/files/CRecordReader.h"
#include "platform/widgets/files/CRecordWriter.h"

#include <algorithm>
#include <cmath>

namespace widgets {
namespace {

constexpr FileKind kDataFile{L"plot-data", 1};
constexpr FileKind kPropertiesFile{L"plot-properties", 1};
constexpr std::wstring_view kTitle = L"title";
constexpr std::wstring_view kChannels = L"channels";
constexpr std::wstring_view kChannel = L"channel";
constexpr std::size_t kWidestLine = 16;
constexpr std::size_t kWhite = RGB(255, 255, 255);

std::wstring_view KeywordOf(const CPlotAxis& axis)
{
    return axis.GetKind() == AxisKind::X ? L"x-axis" : L"y-axis";
}

// An empty name takes the first axis of the kind, which is how a channel that names no axis gets
// one. Any other name must match within the kind, so an X and a Y axis may share a name. The
// result is null if nothing matches, and points to const when the list is const.
template <class Axes>
auto* FindAxis(Axes& axes, AxisKind kind, std::wstring_view name)
{
    const auto found = std::ranges::find_if(axes, [&](const CPlotAxis& axis) {
        return axis.GetKind() == kind && (name.empty() || EqualsIgnoringCase(axis.GetStyle().name, name));
    });
    return found == axes.end() ? nullptr : &*found;
}

// Nothing keeps two items from having the same name; the one added first is then found.
template <class Items>
auto* FindNamed(Items& items, std::wstring_view name)
{
    const auto found =
        std::ranges::find_if(items, [&](const auto& item) { return EqualsIgnoringCase(item.GetStyle().name, name); });
    return found == items.end() ? nullptr : &*found;
}

template <class Items>
auto& GetNamed(Items& items, std::wstring_view name)
{
    auto* const item = FindNamed(items, name);
    if (!item)
        throw CWidgetError(L"The plot has nothing named " + std::wstring(name));
    return *item;
}

template <class Items>
void ShowOnly(Items& items, std::initializer_list<std::wstring_view> names)
{
    // This pass only looks the names up, so that an unknown one throws before the visibility of
    // any item has changed. An empty list of names passes and hides everything.
    for (const std::wstring_view name : names)
        GetNamed(items, name);
    for (auto& item : items) {
        item.SetVisible(std::ranges::any_of(
            names, [&](std::wstring_view name) { return EqualsIgnoringCase(item.GetStyle().name, name); }));
    }
}

// The pages find axes and channels by name, so a file must never rename them.
std::wstring ExpectName(CRecordReader& file, const std::wstring& name)
{
    if (!EqualsIgnoringCase(file.ReadText(), name))
        file.Refuse(L"these are the properties of another plot");
    // Returns the plot's own spelling, so a file that says "time" leaves an axis named "Time" as
    // it is.
    return name;
}

AxisStyle ReadStyle(CRecordReader& file, const CPlotAxis& axis)
{
    file.NextRecord(KeywordOf(axis));
    // Initialisers in braces run from left to right, so the fields are read in exactly the order
    // in which SaveProperties writes them. A change to one order needs the same change to the
    // other.
    return {.name = ExpectName(file, axis.GetStyle().name),
            .title = file.ReadText(),
            .range = {file.ReadNumber(), file.ReadNumber()},
            .visible = file.ReadFlag()};
}

ChannelStyle ReadStyle(CRecordReader& file, const CPlotChannel& channel)
{
    file.NextRecord(kChannel);
    return {.name = ExpectName(file, channel.GetStyle().name),
            .title = file.ReadText(),
            .colour = static_cast<COLORREF>(file.ReadCount(kWhite)),
            .xAxis = file.ReadText(),
            .yAxis = file.ReadText(),
            .markerShape = static_cast<int>(file.ReadCount()),
            .markers = file.ReadFlag(),
            .visible = file.ReadFlag(),
            .lineWidth = static_cast<int>(file.ReadCount(kWidestLine)),
            .dashed = file.ReadFlag(),
            .draggable = channel.GetStyle().draggable};
}

} // namespace

void CPlotModel::SetTitle(std::wstring title)
{
    m_title = std::move(title);
    OnModelChanged();
}

CPlotAxis& CPlotModel::AddAxis(AxisKind kind, AxisStyle style)
{
    // A deque that grows at its end leaves its elements where they are, so references handed out
    // earlier stay valid. A vector would have to move the axes, which cannot be copied.
    m_axes.emplace_back(*this, kind, std::move(style));
    OnModelChanged();
    return m_axes.back();
}

CPlotAxis& CPlotModel::GetAxis(AxisKind kind, std::wstring_view name)
{
    CPlotAxis* const axis = FindAxis(m_axes, kind, name);
    if (!axis)
        throw CWidgetError(L"The plot has no axis named " + std::wstring(name));
    return *axis;
}

void CPlotModel::ShowOnlyAxes(std::initializer_list<std::wstring_view> names)
{
    ShowOnly(m_axes, names);
}

void CPlotModel::ResetAxes()
{
    for (CPlotAxis& axis : m_axes) {
        if (axis.GetStyle().visible)
            axis.ResetAxis();
    }
}

void CPlotModel::ResumeTracking()
{
    for (CPlotAxis& axis : m_axes)
        axis.ResumeTracking();
}

CPlotChannel& CPlotModel::AddChannel(ChannelStyle style)
{
    // The number is the position that the channel is about to get: with two channels present, the
    // new one becomes "Channel 3".
    if (style.name.empty())
        style.name = L"Channel " + std::to_wstring(m_channels.size() + 1);
    m_channels.emplace_back(*this, std::move(style));
    OnModelChanged();
    return m_channels.back();
}

void CPlotModel::RemoveAllChannels()
{
    // Destroys the channels, so pointers to them, such as those that a CPlotPainter keeps, must
    // not be used after this. The axes stay.
    m_channels.clear();
    OnModelChanged();
}

CPlotChannel* CPlotModel::FindChannel(std::wstring_view name)
{
    return FindNamed(m_channels, name);
}

CPlotChannel& CPlotModel::GetChannel(std::wstring_view name)
{
    return GetNamed(m_channels, name);
}

const CPlotChannel& CPlotModel::GetChannel(std::wstring_view name) const
{
    return GetNamed(m_channels, name);
}

void CPlotModel::ShowOnlyChannels(std::initializer_list<std::wstring_view> names)
{
    ShowOnly(m_channels, names);
}

void CPlotModel::ClearData()
{
    for (CPlotChannel& channel : m_channels)
        channel.ClearPoints();
}

const CPlotAxis* CPlotModel::FindAxisOf(const CPlotChannel& channel, AxisKind kind) const
{
    return FindAxis(m_axes, kind, kind == AxisKind::X ? channel.GetStyle().xAxis : channel.GetStyle().yAxis);
}

bool CPlotModel::IsDrawn(const CPlotChannel& channel) const
{
    // Whether the axes are visible plays no part: a curve on a hidden axis is still drawn. Only an
    // axis name that matches nothing keeps a visible channel off the plot.
    return channel.GetStyle().visible && FindAxisOf(channel, AxisKind::X) && FindAxisOf(channel, AxisKind::Y);
}

void CPlotModel::SaveData(const std::wstring& path) const
{
    CRecordWriter file(path, kDataFile);
    // The counts written here and before the points of each channel tell LoadData how many records
    // to read; there is no end mark.
    file.Write(kChannels, m_channels.size());
    for (const CPlotChannel& channel : m_channels) {
        const CPointSeries& points = channel.GetPoints();
        file.Write(kChannel, channel.GetStyle().name, std::to_wstring(points.Size()));
        for (std::size_t i = 0; i < points.Size(); ++i)
            file.Write(points[i].x, points[i].y);
    }
    file.Commit();
}

void CPlotModel::LoadData(const std::wstring& path)
{
    CRecordReader file(path, kDataFile);
    // One series for each channel of the plot, not of the file. Those that the file does not fill
    // stay empty.
    std::vector<CPointSeries> loaded(m_channels.size());
    file.NextRecord(kChannels);
    for (std::size_t channel = 0, channels = file.ReadCount(); channel < channels; ++channel) {
        file.NextRecord(kChannel);
        file.ReadText(); // the name is there for people
        for (std::size_t points = file.ReadCount(); points > 0; --points) {
            file.NextRecord();
            const DataPoint point{file.ReadNumber(), file.ReadNumber()};
            // Points of surplus channels are read and dropped, since the records after them can
            // only be reached by reading on. With two channels in the plot and three in the file,
            // the third one's points end here.
            if (channel < loaded.size())
                loaded[channel].Append(point);
        }
    }
    file.Finish();

    // The file has been read to its end by now. SetPoints also removes the marks, which belonged
    // to the old points.
    for (std::size_t channel = 0; channel < loaded.size(); ++channel)
        m_channels[channel].SetPoints(std::move(loaded[channel]));
}

void CPlotModel::SaveProperties(const std::wstring& path) const
{
    CRecordWriter file(path, kPropertiesFile);
    file.Write(kTitle, m_title);
    for (const CPlotAxis& axis : m_axes) {
        const AxisStyle& style = axis.GetStyle();
        file.Write(KeywordOf(axis), style.name, style.title, style.range.minimum, style.range.maximum, style.visible);
    }
    for (const CPlotChannel& channel : m_channels) {
        const ChannelStyle& style = channel.GetStyle();
        file.Write(kChannel, style.name, style.title, style.colour, style.xAxis, style.yAxis, style.markerShape,
                   style.markers, style.visible, style.lineWidth, style.dashed);
    }
    file.Commit();
}

void CPlotModel::LoadProperties(const std::wstring& path)
{
    CRecordReader file(path, kPropertiesFile);
    file.NextRecord(kTitle);
    std::wstring title = file.ReadText();
    std::vector<AxisStyle> axes;
    // SaveProperties writes no counts, so the plot's own axes, and below them its channels, decide
    // how many records are asked for and with which keyword.
    for (const CPlotAxis& axis : m_axes)
        axes.push_back(ReadStyle(file, axis));
    std::vector<ChannelStyle> channels;
    for (const CPlotChannel& channel : m_channels)
        channels.push_back(ReadStyle(file, channel));
    file.Finish();

    SetTitle(std::move(title));
    // The styles were collected in the order of m_axes and m_channels, so the same index names the
    // same item.
    for (std::size_t i = 0; i < axes.size(); ++i)
        m_axes[i].SetStyle(std::move(axes[i]));
    for (std::size_t i = 0; i < channels.size(); ++i)
        m_channels[i].SetStyle(std::move(channels[i]));
}

} // namespace widgets
