/*
 * Steps through views 0 to views - 1; one restore lambda serves both ways out, and an exception is
 * passed on after the plot is restored.
 */
#include "gui/pages/transfer/ViewPictures.h"

void SaveViewPictures(widgets::CPlot& plot, int views, const std::function<void(int view)>& show,
                      const std::function<std::wstring(int view)>& file)
{
    const auto restore = [&] {
        show(0);
        plot.ShowToolbar(true);
    };
    plot.ShowToolbar(false);
    try {
        for (int view = 0; view < views; ++view) {
            show(view);
            plot.SavePicture(file(view));
        }
    } catch (...) {
        restore();
        throw;
    }
    restore();
}
