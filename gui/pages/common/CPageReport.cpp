#include "gui/pages/common/CPageReport.h"

#include "platform/window/FileStamp.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace {

struct LineItem {
    const wchar_t* labelKey;
    ParameterId parameter;
};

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

// As in the header, a field that the device has not answered is left out, and a line without one stays empty: the
// model's value would be the one it was created with.
std::wstring Line(const CGlobalSupport& support, const wchar_t* headingKey, std::span<const LineItem> items)
{
    std::wstring line;
    for (const auto& [labelKey, parameter] : items) {
        if (!CPageReport::IsAnswered(support, parameter))
            continue;
        std::wstring caption = support.GetEnumText(parameter);
        if (parameter == Param::ACT_Manufact_Id)
            caption = CGlobalSupport::ReplaceText(caption, L"ä", L"a");
        line += (line.empty() ? support.Text(headingKey) + L" --> " : std::wstring(L", ")) + support.Text(labelKey) +
                L" " + caption;
    }
    return line;
}

} // namespace

bool CPageReport::IsAnswered(const CGlobalSupport& support, ParameterId id)
{
    const auto names = [id](const LineItem& item) { return item.parameter == id; };
    const bool identifying = std::ranges::any_of(kActuatorItems, names) || std::ranges::any_of(kBodyItems, names);
    return !identifying || support.state.identificationAnswered.contains(id);
}

std::wstring CPageReport::DeviceLine() const
{
    return m_page.Text(L"DEVTAGID") + L" " + m_page.Support().GetStringValue(Param::tag);
}

std::wstring CPageReport::ActuatorLine() const
{
    return Line(m_page.Support(), L"HEADACTINFO", kActuatorItems);
}

std::wstring CPageReport::BodyLine() const
{
    return Line(m_page.Support(), L"HEADBODINFO", kBodyItems);
}

std::wstring CPageReport::TemplatePath() const
{
    return CGlobalSupport::GetInstallFolder() + L"Reports\\" + m_source.file;
}

bool CPageReport::Load(widgets::CReport& report) const
{
    const std::wstring path = TemplatePath();
    try {
        report.Load(path, m_source.name);
        return true;
    } catch (const std::exception&) {
        m_page.Inform(m_page.Text(L"INSTALLATION_CORRUPTED") + L"\n" + path);
        return false;
    }
}

// A template that has loaded once loads again while the file stays as it was; parsing it costs a page's opening
// more than many of its windows.
void CPageReport::CheckTemplate() const
{
    static std::mutex mutex;
    static std::map<std::wstring, win::FileStamp> loaded;
    const std::wstring key = TemplatePath() + L"|" + m_source.name;
    const std::optional<win::FileStamp> stamp = win::StampOf(TemplatePath());
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = loaded.find(key); stamp && found != loaded.end() && found->second == *stamp)
            return;
    }
    widgets::CReport report;
    if (!Load(report) || !stamp)
        return;
    const std::scoped_lock lock(mutex);
    loaded.insert_or_assign(key, *stamp);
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
    if (!m_page.MayOpenDialogs() || !Load(report))
        return false;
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
