// What a plot holds and stores: title, axes and channels. It needs no window, so it also serves to read a file aside.
#pragma once

#include "platform/widgets/plot/CPlotAxis.h"
#include "platform/widgets/plot/CPlotChannel.h"

#include <deque>
#include <string_view>

namespace widgets {

// A new plot has no axes and no channels. Names match whatever their case; Get... throws CWidgetError for a name or
// an index that the plot lacks. References to axes and channels stay valid until RemoveAllChannels.
class CPlotModel {
public:
    CPlotModel() = default;
    CPlotModel(const CPlotModel&) = delete;
    virtual ~CPlotModel() = default;

    const std::wstring& GetTitle() const { return m_title; }
    void SetTitle(std::wstring title);

    // Axes are stacked outwards from the curves in the order in which they are added.
    CPlotAxis& AddXAxis(AxisStyle style) { return AddAxis(AxisKind::X, std::move(style)); }
    CPlotAxis& AddYAxis(AxisStyle style) { return AddAxis(AxisKind::Y, std::move(style)); }
    // The empty name stands for the first axis.
    CPlotAxis& GetXAxis(std::wstring_view name = {}) { return GetAxis(AxisKind::X, name); }
    CPlotAxis& GetYAxis(std::wstring_view name = {}) { return GetAxis(AxisKind::Y, name); }
    const std::deque<CPlotAxis>& GetAxes() const { return m_axes; }
    std::deque<CPlotAxis>& GetAxes() { return m_axes; }
    // Shows the named axes, X or Y, and hides all others.
    void ShowOnlyAxes(std::initializer_list<std::wstring_view> names);
    // CPlotAxis::ResetAxis for every visible axis.
    void ResetAxes();
    // Ends the user's zoom on every axis.
    void ResumeTracking();

    CPlotChannel& AddChannel(ChannelStyle style = {});
    void RemoveAllChannels();
    CPlotChannel* FindChannel(std::wstring_view name);
    CPlotChannel& GetChannel(std::wstring_view name);
    const CPlotChannel& GetChannel(std::wstring_view name) const;
    const std::deque<CPlotChannel>& GetChannels() const { return m_channels; }
    std::deque<CPlotChannel>& GetChannels() { return m_channels; }
    // Shows the named channels and hides all others.
    void ShowOnlyChannels(std::initializer_list<std::wstring_view> names);
    // Removes the points of every channel.
    void ClearData();

    const CPlotAxis* FindAxisOf(const CPlotChannel& channel, AxisKind kind) const;
    bool IsDrawn(const CPlotChannel& channel) const;

    // A save or load that fails throws CWidgetError and leaves both the file and the plot as they were.
    void SaveData(const std::wstring& path) const;
    // The k-th channel of the file fills the k-th of the plot. Channels beyond those of the file are emptied.
    void LoadData(const std::wstring& path);
    void SaveProperties(const std::wstring& path) const;
    // Restyles the plot. The properties of a plot with other axes or channels are refused.
    void LoadProperties(const std::wstring& path);

protected:
    friend class CPlotAxis;
    friend class CPlotChannel;
    virtual void OnModelChanged() {}

private:
    CPlotAxis& AddAxis(AxisKind kind, AxisStyle style);
    CPlotAxis& GetAxis(AxisKind kind, std::wstring_view name);

    std::wstring m_title;
    std::deque<CPlotAxis> m_axes;
    std::deque<CPlotChannel> m_channels;
};

} // namespace widgets
