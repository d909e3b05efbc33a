// A report: loaded from a template (docs/file-formats.md), filled by field name, and printed. It has no window.
//
//     m_report.Load(folder + L"\\Reports\\Ramp.xml", L"Ramp");
//     m_report.SetPageNumber(L"PageLine", pageCaption);
//     m_report.SetTexts({{L"TitleLbl", title}, {L"StartPosn", start}});
//     m_report.SetPicture(L"Graph", picturePath);
//     m_report.Print(Handle());
#pragma once

#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/report/ReportDefinition.h"

#include <string_view>

namespace widgets {

// The printer, not the installation, is at fault: there is none, or it refused the job.
class CPrinterError : public CWidgetError {
    using CWidgetError::CWidgetError;
};

// Whatever fails throws CWidgetError: so does a section or field that the template lacks. Names match exactly.
// Fields keep their values until they are set again or the template is loaded anew.
class CReport {
public:
    // After a failure the report is empty.
    void Load(const std::wstring& path, const std::wstring& reportName);
    bool IsLoaded() const { return !m_definition.empty(); }
    const ReportDefinition& GetDefinition() const { return m_definition; }

    // A text is printed as it stands, whatever it contains.
    void SetText(std::wstring_view field, const std::wstring& text, std::wstring_view sectionName = section::kDetail);
    void SetTexts(std::initializer_list<std::pair<std::wstring_view, std::wstring>> texts,
                  std::wstring_view sectionName = section::kDetail);
    // Prints as "caption 2/5" on page 2 of 5.
    void SetPageNumber(std::wstring_view field, const std::wstring& caption,
                       std::wstring_view sectionName = section::kPageFooter);
    // The file is read when the report is printed.
    void SetPicture(std::wstring_view field, const std::wstring& path,
                    std::wstring_view sectionName = section::kDetail);

    // Adds a line of unnamed fields to the last table of the section; the lines flow over as many pages as they need.
    void AddRow(const std::vector<std::wstring>& texts, std::wstring_view sectionName = section::kDetail);

    // On the default printer, without asking. If a scripting host above the window names a folder
    // (win::ScriptRequest::PrintFolder), the pages go there instead: see PrintFolder.h.
    void Print(HWND owner) const;

private:
    ReportSection& GetSection(std::wstring_view name);
    void Fill(std::wstring_view sectionName, const ReportCell& content);

    std::wstring m_name;
    ReportDefinition m_definition;
};

} // namespace widgets
