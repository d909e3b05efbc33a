// The page on which the user reads and writes any one of the positioner's configuration variables.
#pragma once

#include "gui/pages/common/CDevicePage.h"
#include "gui/pages/common/CVariableList.h"

class CConfig_Cust_Edit_Var : public CDevicePage {
public:
    explicit CConfig_Cust_Edit_Var(CGlobalSupport& support);

    /// The list comes from the file, so it stands whether or not a device is connected.
    void OnActivate() override;

private:
    enum class Kind { Text, Number, Code, Date, None };

    void OnInitDialog() override;

    void Open() override;
    void FillList();
    void LookUp();
    void ShowValue();
    void Apply();
    void CheckRange();

    bool IsDescribed(ParameterId id) const;
    Kind KindOfVariable() const;
    /// Within the limits as the page shows them; texts and dates are always in range.
    bool IsInRange(const std::wstring& text) const;
    void ShowRangeResult(bool inRange);
    void EnableEditing(bool enable) const;

    widgets::CGrid* m_grid = nullptr;
    widgets::CLabel* m_rangeResult = nullptr;
    widgets::CLabel* m_lowLimit = nullptr;
    widgets::CLabel* m_highLimit = nullptr;
    std::shared_ptr<const CVariableList> m_list;
    std::optional<CVariableList::Variable> m_variable; ///< the one whose value is shown
    int m_selectedRow = 1;
    std::wstring m_shownValue; ///< as read
    std::wstring m_accepted;   ///< the last text that passed the range check
    bool m_valueShown = false;
    bool m_shownBefore = false;
};
