// A page's printed report: its template, the header that names the device, and what is said when printing fails.
#pragma once

#include "gui/pages/common/CPage.h"
#include "platform/widgets/report/CReport.h"

#include <functional>

struct ReportTemplate {
    const wchar_t* file; ///< in the installation's Reports folder
    const wchar_t* name;
    const wchar_t* titleKey;
    const wchar_t* titleField = L"TitleLbl";
    const wchar_t* headerSection = widgets::section::kDetail;
    const wchar_t* pageNumberField = L"PageLine";
};

class CPageReport {
public:
    using Fill = std::function<void(widgets::CReport& report)>;

    CPageReport(CPage& page, const ReportTemplate& source) : m_page(page), m_source(source) {}

    /// For a page that wants the user to know at once: says so when the template cannot be loaded.
    void CheckTemplate() const;

    /// Fills the page number, the title and the three lines on the device from its latest answers, then the report's
    /// own fields, and prints. Every print starts from the template, and whatever fails, the user is told and nothing
    /// is printed.
    bool Print(const Fill& fillDetail) const;
    /// The same for a report whose header is its own; only the page number and the title are filled.
    bool PrintWithOwnHeader(const Fill& fill) const;

    std::wstring DeviceLine() const;
    std::wstring ActuatorLine() const;
    std::wstring BodyLine() const;

    /// What a check box prints.
    static std::wstring CheckBoxMarkText(bool checked) { return checked ? L"X" : L""; }

private:
    bool Load(widgets::CReport& report) const;
    /// Informs the user when `read` fails on the template's path.
    bool Load(const std::function<void(const std::wstring& path)>& read) const;

    CPage& m_page;
    ReportTemplate m_source;
};
