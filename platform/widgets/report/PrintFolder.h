// Printing into a folder, for containers that run unattended, and reading back what was printed there.
//
// The n-th job leaves "print-n-page-1.png" and so on, and last of all the listing "print-n.txt".
#pragma once

#include "platform/widgets/report/ReportDefinition.h"

namespace widgets {

void PrintToFolder(const ReportDefinition& definition, const std::wstring& reportName, const std::wstring& folder);

struct PrintedReport {
    std::wstring name;
    std::vector<std::wstring> pages; // the paths of their pictures
    // By name, from all sections: the text as on page 1, or the path of the picture.
    std::map<std::wstring, std::wstring> fields;
    std::vector<std::vector<std::wstring>> addedRows;
};

// In the order in which they were printed.
std::vector<PrintedReport> ReadPrintFolder(const std::wstring& folder);

} // namespace widgets
