// A process value as a column of green scale lines, lit from the bottom up to the value, with the value and its unit
// below. It only shows.
#pragma once

#include "gui/controls/CSingleWindowControl.h"

class CFdtBarControl : public CSingleWindowControl {
public:
    CFdtBarControl(int controlId, const ControlContext& context);

    void Create() override;
    /// Shown under the bar until the first value arrives.
    void SetLabel(const std::wstring& label) override { m_valueText = label; }
    void SetUnit(const std::wstring& unit) { m_unitText = unit; }
    std::wstring GetTypeName() const override { return L"FdtBarControl"; }
    void Update(const xml::Node& data) override;

    double GetValue() const { return m_value; }
    std::wstring GetCaption() const { return m_valueText + L" " + m_unitText; }

    /// The rows of the scale, from the top, and the first of them that is lit; for a value off the scale's bottom
    /// none is lit.
    struct Scale {
        int top = 0;      ///< row of the first possible line
        int bottom = 0;   ///< last row that a line may take
        double level = 0; ///< lines at or below this row are lit
    };
    static Scale ComputeScale(const RECT& client, int characterHeight, double value, double minimum, double maximum);

protected:
    win::Result OnWindowMessage(const win::Message& message) override;

private:
    void Paint(HDC dc, const RECT& client) const;

    std::wstring m_unitText;
    std::wstring m_valueText;
    double m_maximum = 100.0;
    double m_minimum = 0.0;
    double m_value = 0.0;
};
