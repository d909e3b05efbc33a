/*
 * Prints a page's report by loading its template, filling it and sending it to the printer. Print
 * only adds the three device lines in front of the caller's own filling; PrintWithOwnHeader does
 * the rest, from loading to printing. Each print works on a new report object, so no field filled
 * for an earlier one carries over. A failure that is a std::exception ends here as a message
 * through the page and a false result.
 */
#include "gui/pages/common/CPageReport.h"

namespace {

struct LineItem {
    const wchar_t* labelKey;
    ParameterId parameter;
};

// The order of the entries is the order in which the line prints them.
constexpr LineItem kActuatorItems[] = {
    {L"IDC_STATICSIZE", Param::ACT_Size},
    {L"IDC_STATICMAN", Param::ACT_Manufact_Id},
    {L"IDC_STATICTRTYPE", Param::ACT_Type_LR},
    {L"IDC_STATICSPRTYPE", Param::ACT_Spring_Type},
    {L"IDC_STATICFAILPOS", Param::ValveFailDirection},
};

constexpr LineItem kBodyItems[] = {
    {L"IDC_STATICMODEL", Param::VALVE_Model},
    {L"IDC_STATICBODSIZE", Param::VALVE_Body_Size},
    {L"IDC_STATICBODFLOWDIR", Param::ValveFlowDirection},
};

// As in the header, each field is the device's latest answer; one that the device has not answered is left out, and a
// line without one stays empty: the model's value would be the one it was created with, or an edit.
std::wstring Line(const CGlobalSupport& support, const wchar_t* headingKey, std::span<const LineItem> items)
{
    std::wstring line;
    for (const auto& [labelKey, parameter] : items) {
        std::optional<std::wstring> caption = support.DeviceAnswers().Choice(parameter);
        if (!caption)
            continue;
        if (parameter == Param::ACT_Manufact_Id)
            caption = CGlobalSupport::ReplaceText(*caption, L"ä", L"a");
        // The heading comes with the first answered field, not the first entry: if only the second
        // and third are answered, the line reads "heading --> label2 value2, label3 value3".
        line += (line.empty() ? support.Text(headingKey) + L" --> " : std::wstring(L", ")) + support.Text(labelKey) +
                L" " + *caption;
    }
    return line;
}

} // namespace

// The tag as the device last answered it, as in the header: the model may hold a tag that was put and never written.
std::wstring CPageReport::DeviceLine() const
{
    // Unlike the other two lines, this one keeps its label when there is no answer.
    const std::unique_ptr<CParameterDescriptor> answer = m_page.Support().DeviceAnswers().Find(Param::tag);
    return m_page.Text(L"DEVTAGID") + L" " + (answer ? answer->GetValue() : std::wstring());
}

std::wstring CPageReport::ActuatorLine() const
{
    return Line(m_page.Support(), L"HEADACTINFO", kActuatorItems);
}

std::wstring CPageReport::BodyLine() const
{
    return Line(m_page.Support(), L"HEADBODINFO", kBodyItems);
}

bool CPageReport::Load(widgets::CReport& report) const
{
    return Load([&](const std::wstring& path) { report.Load(path, m_source.name); });
}

bool CPageReport::Load(const std::function<void(const std::wstring& path)>& read) const
{
    const std::wstring path = CGlobalSupport::GetInstallFolder() + L"Reports\\" + m_source.file;
    try {
        read(path);
        return true;
    } catch (const std::exception&) {
        m_page.Inform(m_page.Text(L"INSTALLATION_CORRUPTED") + L"\n" + path);
        return false;
    }
}

void CPageReport::CheckTemplate() const
{
    // The result can be dropped, since a failed Load has already told the user.
    Load([this](const std::wstring& path) { widgets::CheckReportTemplate(path, m_source.name); });
}

bool CPageReport::Print(const Fill& fillDetail) const
{
    return PrintWithOwnHeader([&](widgets::CReport& report) {
        report.SetTexts({{L"DeviceLine", DeviceLine()}, {L"ActInfoLine", ActuatorLine()}, {L"BodInfoLine", BodyLine()}},
                        m_source.headerSection);
        fillDetail(report);
    });
}

bool CPageReport::PrintWithOwnHeader(const Fill& fill) const
{
    widgets::CReport report;
    // The permission comes first, so a refusal reads no template and the user gets one message,
    // not two.
    if (!m_page.MayOpenDialogs() || !Load(report))
        return false;
    // The caller's fill runs inside the try as well, so what it throws is reported like a failure
    // of the report itself.
    try {
        report.SetPageNumber(m_source.pageNumberField, m_page.Text(L"Page"));
        report.SetText(m_source.titleField, m_page.Text(m_source.titleKey), m_source.headerSection);
        fill(report);
        report.Print(m_page.Handle());
        return true;
    } catch (const widgets::CPrinterError&) {
        m_page.Inform(m_page.Text(L"PRINTER_FAILED"));
    } catch (const std::exception& failure) {
        const std::string_view detail = failure.what();
        m_page.Inform(m_page.Text(L"REPORT_FAILED") + L"\n\n" + std::wstring(detail.begin(), detail.end()));
    }
    return false;
}
