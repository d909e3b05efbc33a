// A table of texts under a heading row, in which the user picks a row. Its contents are those of CGridModel. It is the
// system's list view itself: a dialog template holds it as a GRID item, and the grid takes that item over.
#pragma once

#include "platform/widgets/CWidget.h"
#include "platform/widgets/grid/CGridModel.h"
#include "platform/widgets/grid/GridList.h"

#include <vector>

namespace widgets {

class CGrid : public CWidget, public CGridModel {
public:
    // The user has clicked a row, or has let go of the key with which they moved to it.
    std::function<void(int row)> onRowChosen;

    // 0, the heading row, while none is selected.
    int GetCurrentRow() const;
    // Selects the row and scrolls to it; a row that the grid lacks selects none.
    void SetCurrentRow(int row);
    // Scrolls the row into view, if there is such a row.
    void ShowRow(int row);

protected:
    const SystemControl* BuiltOn() const override;
    void OnCreated(bool placeholderWasEnabled) override;
    void OnColumnsChanged() override;
    void OnTableReplaced() override;
    void OnRowsChanged() override;
    void OnRowsReplaced() override;
    bool OnInspect(Topic topic, const Inquiry& inquiry) override;
    win::Result OnMessage(const win::Message& message) override;

private:
    void HoldLayout(const std::function<void()>& change);
    /// Makes a change in which the list may lay itself out, and then fits the columns.
    template <class Change>
    void ThenFit(const Change& change);
    void MakeColumns();
    /// What the columns have of the list's width with the rows that it holds.
    int Room() const;
    /// Gives the columns their widths within the room; the last one what the others leave.
    void FitColumns();
    /// Chooses no row, and scrolls to the top.
    void ForgetRows();
    /// Gives the list as many items as there are rows below the headings.
    void CountRows();

    /// What the list tells its parent about itself, which the parent hands back.
    win::Result OnNotify(NMHDR& header);
    LRESULT OnCustomDraw(NMHDR& header) const;
    /// The whole texts of the row's cells that its columns cut short: what the row's tooltip shows.
    std::wstring ClippedTexts(int row) const;
    void Choose(int row);

    std::vector<int> m_wanted; ///< of each column, in pixels: as given, or as the user has dragged it since
    std::vector<int> m_shown;  ///< of each column, in pixels, as the list has it
    bool m_fitting = false;    ///< while the grid itself sets the widths
    bool m_layingOut = false;  ///< while the list may lay out its scroll bars
};

} // namespace widgets
