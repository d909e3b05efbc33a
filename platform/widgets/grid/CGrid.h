// A table of texts under a heading row, in which the user picks a row. Its contents are those of CGridModel.
#pragma once

#include "platform/widgets/CWidget.h"
#include "platform/widgets/grid/CGridModel.h"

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
    void OnCreated(bool placeholderWasEnabled) override;
    void OnColumnsChanged() override;
    void OnRowsChanged() override;
    void OnRowsReplaced() override;
    bool OnInspect(Topic topic, const Inquiry& inquiry) override;
    win::Result OnMessage(const win::Message& message) override;

private:
    // Tells the grid when a key is let go, which a list view does not.
    class CList : public win::CWindowBase {
        win::Result OnMessage(const win::Message& message) override;
    };

    LRESULT OnCustomDraw(NMHDR& header) const;
    /// The whole texts of the row's cells that its columns cut short: what the row's tooltip shows.
    std::wstring ClippedTexts(int row) const;
    void Choose(int row);

    CList m_list;
};

} // namespace widgets
