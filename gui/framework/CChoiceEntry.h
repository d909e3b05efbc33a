// The choices of a selection control, in order, with the position of the selected one.
#pragma once

#include "gui/framework/CaptionTagPair.h"

#include <vector>

class CChoiceEntry {
public:
    static constexpr int kNoSelection = -1;

    void Append(CaptionTagPair choice) { m_choices.push_back(std::move(choice)); }
    /// Leaves the selected index as it is.
    void Clear() { m_choices.clear(); }
    void Assign(const CChoiceEntry& other) { *this = other; }

    int GetCount() const { return static_cast<int>(m_choices.size()); }
    /// The empty choice for a position outside the list.
    const CaptionTagPair& GetAt(int position) const;

    int GetSelectedIndex() const { return m_selected; }
    void SetSelectedIndex(int position) { m_selected = position; }
    /// Selects the first choice with the tag and gives its position; without one, kNoSelection and no change.
    int SelectByTag(const std::wstring& tag);

    /// Compares the choices, not the selection.
    bool operator==(const CChoiceEntry& other) const { return m_choices == other.m_choices; }

private:
    std::vector<CaptionTagPair> m_choices;
    int m_selected = kNoSelection;
};
