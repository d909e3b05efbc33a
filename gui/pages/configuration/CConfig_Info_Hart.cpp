#include "gui/pages/configuration/CConfig_Info_Hart.h"

#include "gui/pages/configuration/CHartInfoIds.h"
#include "gui/pages/configuration/HartDate.h"

#include <algorithm>
#include <cwctype>

namespace {

constexpr std::size_t kMessageLength = 32;
constexpr std::size_t kDescriptorLength = 16;
constexpr int kDecimals = 1;
constexpr std::uint8_t kPreReleaseHardware = 128;
constexpr unsigned kDeviceRevisionDigits = 10;

std::wstring Prepared(std::wstring text, std::size_t length)
{
    std::ranges::transform(text, text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text.substr(0, length);
}

std::wstring Trimmed(const std::wstring& text)
{
    const auto first = text.find_first_not_of(L" \t\r\n");
    return first == text.npos ? std::wstring() : text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

} // namespace

CConfig_Info_Hart::CConfig_Info_Hart(CGlobalSupport& support)
    : CDevicePage(support, IDD_CONFIG_INFO_HART, L"IDD_CONFIG_INFO_HART")
{
}

void CConfig_Info_Hart::OnInitDialog()
{
    Item(IDC_DEVICE_TYPE).SetText(L"Tarno610");
    Item(IDC_MESSAGE).Send(EM_LIMITTEXT, kMessageLength);
    Item(IDC_DESCRIPTOR).Send(EM_LIMITTEXT, kDescriptorLength);
    MapRequest(IDC_APPLY, &CConfig_Info_Hart::Apply);
    MapRequest(IDC_RETRIEVE, &CConfig_Info_Hart::Open);
    // Only fills the fields: the user applies the date. Without a device nothing applies it, and filled in it would
    // pass for the positioner's date.
    MapClick(IDC_SYNC_DATE, [this] { SynchroniseDate(); });
    Item(IDC_SYNC_DATE).Enable(TalksToDevice());
}

void CConfig_Info_Hart::OnActivate()
{
    Item(IDC_TODAY).SetText(HartDate::Today());
    CDevicePage::OnActivate();
}

void CConfig_Info_Hart::Open()
{
    Send(ReadEndOfBatchParameter(), Then(&CConfig_Info_Hart::ReadMessage));
}

void CConfig_Info_Hart::ReadMessage()
{
    Send(ReadOne(Param::message), [this] {
        ShowMessage();
        Next(&CConfig_Info_Hart::ReadDescriptorAndDate);
    });
}

void CConfig_Info_Hart::ReadDescriptorAndDate()
{
    Send(ReadOne(Param::tag), [this] {
        ShowDescriptorAndDate();
        Next(&CConfig_Info_Hart::ReadServiceData);
    });
}

void CConfig_Info_Hart::ReadServiceData()
{
    Send(ReadOne(Param::PARAMETER_TemperatureUser), [this] {
        ShowServiceData();
        Next(&CConfig_Info_Hart::ReadRevisions);
    });
}

void CConfig_Info_Hart::ReadRevisions()
{
    Send(ReadOne(Param::manufacturer_id), [this] {
        ShowRevisions();
        EnableButtons(true);
    });
}

void CConfig_Info_Hart::Apply()
{
    const win::CWindow message = Item(IDC_MESSAGE);
    const win::CWindow descriptor = Item(IDC_DESCRIPTOR);
    message.SetText(Prepared(message.Text(), kMessageLength));
    descriptor.SetText(Prepared(descriptor.Text(), kDescriptorLength));
    const std::wstring typed = Item(IDC_YEAR).Text() + L"-" + Item(IDC_MONTH).Text() + L"-" + Item(IDC_DAY).Text();
    const auto date = HartDate::FromParts(Item(IDC_YEAR).Text(), Item(IDC_MONTH).Text(), Item(IDC_DAY).Text());
    if (typed != m_shownDate && !date)
        Refuse(Text(L"HARTDATE_REFUSED") + L"\n\n" + typed);

    // Fields left alone are written as the DTM holds them.
    if (message.Text() != m_shownMessage)
        Put(Param::message, message.Text());
    if (descriptor.Text() != m_shownDescriptor)
        Put(Param::descriptor, descriptor.Text());
    if (typed != m_shownDate)
        Put(Param::date, *date);
    // The message has a command of its own; the tag's command carries descriptor and date with the tag as the
    // positioner holds it. Both are asked for with the puts, so that the puts are their own until they have ended.
    const DeviceRequest writes[] = {WriteOne(Param::message), WriteOne(Param::tag)};
    SendAll(writes, [this] {
        ShowMessage();
        ShowDescriptorAndDate();
        EnableButtons(true);
    });
}

void CConfig_Info_Hart::ShowMessage()
{
    m_shownMessage = Trimmed(Support().GetStringValue(Param::message));
    Item(IDC_MESSAGE).SetText(m_shownMessage);
}

void CConfig_Info_Hart::ShowDescriptorAndDate()
{
    m_shownDescriptor = Trimmed(Support().GetStringValue(Param::descriptor));
    Item(IDC_DESCRIPTOR).SetText(m_shownDescriptor);
    ShowDate(Support().GetDateValue(Param::date));
    m_shownDate = Item(IDC_YEAR).Text() + L"-" + Item(IDC_MONTH).Text() + L"-" + Item(IDC_DAY).Text();
}

// "2024-03-07"
void CConfig_Info_Hart::ShowDate(const std::wstring& date)
{
    constexpr std::size_t kMonthAt = 5;
    constexpr std::size_t kPartLength = 2;
    Item(IDC_YEAR).SetText(date.substr(0, 4));
    Item(IDC_MONTH).SetText(date.size() > kMonthAt ? date.substr(kMonthAt, kPartLength) : std::wstring());
    Item(IDC_DAY).SetText(date.size() >= kPartLength ? date.substr(date.size() - kPartLength) : std::wstring());
}

void CConfig_Info_Hart::SynchroniseDate()
{
    ShowDate(Item(IDC_TODAY).Text());
}

void CConfig_Info_Hart::ShowServiceData()
{
    const std::wstring unit = L" " + Support().GetEnumText(Param::TEMPERATURE_units);
    ShowNumber(IDC_HOURS, Support().GetDoubleValue(Param::PARAMETER_LifetimeHours), kDecimals);
    Item(IDC_LIFETIME_HIGH)
        .SetText(
            CGlobalSupport::FormatNumber(Support().GetDoubleValue(Param::PARAMETER_LifetimeTemperatureMax), kDecimals) +
            unit);
    Item(IDC_LIFETIME_LOW)
        .SetText(
            CGlobalSupport::FormatNumber(Support().GetDoubleValue(Param::PARAMETER_LifetimeTemperatureMin), kDecimals) +
            unit);
}

void CConfig_Info_Hart::ShowRevisions()
{
    const unsigned device = Support().GetUInt8Value(Param::transmitter_revision);
    const unsigned software = Support().GetUInt8Value(Param::software_revision);
    Item(IDC_FIRMWARE).SetText(std::to_wstring(device % kDeviceRevisionDigits) + L"." + std::to_wstring(software));
    const std::uint8_t hardware = Support().GetUInt8Value(Param::hardware_revision);
    Item(IDC_HARDWARE).SetText(hardware == kPreReleaseHardware ? L"Pre" : std::to_wstring(hardware));
}
