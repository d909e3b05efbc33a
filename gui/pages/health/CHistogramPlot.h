// A plot of histogram curves: the share of samples in percent over the binned quantity.
#pragma once

#include "gui/pages/common/CPage.h"
#include "gui/pages/health/HistogramCurve.h"

#include <span>

namespace widgets {
class CPlot;
}

struct HistogramPlotSettings {
    const wchar_t* titleKey;
    const wchar_t* xTitleKey;
    double xMinimum;
    double xMaximum;
    const wchar_t* xTitleSuffix = L""; ///< the unit after the title, as " (%)", where it never changes
};

struct HistogramChannel {
    const wchar_t* name;
    const wchar_t* titleKey;
    COLORREF colour;
    bool visible = true; // a channel created hidden shows neither its curve nor its legend entry until shown
};

inline constexpr HistogramChannel kCurrentChannel{L"Current", L"CURRENTLBL", RGB(0, 0, 255)};

class CHistogramPlot {
public:
    void Create(CPage& page, int id, const HistogramPlotSettings& settings,
                std::span<const HistogramChannel> channels = {&kCurrentChannel, 1});

    widgets::CPlot& Plot() const { return *m_plot; }
    void SetXTitle(const std::wstring& title) const;
    void SetXRange(double minimum, double maximum) const;
    void ShowChannel(const wchar_t* name, bool show) const;

    void Clear() const;
    void Clear(const wchar_t* channel) const;
    void Draw(const wchar_t* channel, const std::vector<CurvePoint>& curve) const;

private:
    widgets::CPlot* m_plot = nullptr;
};
