#include "gui/pages/configuration/CConfig_Cust_Units.h"

#include "gui/pages/configuration/CUnitsIds.h"
#include "platform/widgets/CLabel.h"

namespace {

// The units command carries all six units.
constexpr ParameterId kUnitsCommand = Param::PARAMETER_TRAVEL_units;

struct UnitSystem {
    const wchar_t* key;
    std::uint32_t temperature;
    std::uint32_t area;
    std::uint32_t dateFormat;
};

constexpr std::uint32_t kCelsius = 32;
constexpr std::uint32_t kFahrenheit = 33;
constexpr std::uint32_t kSquareInches = 0;
constexpr std::uint32_t kSquareCentimetres = 1;
constexpr std::uint32_t kMonthFirst = 0;
constexpr std::uint32_t kDayFirst = 1;

// In the order of the all-units list.
constexpr UnitSystem kSystems[] = {
    {L"IDC_COMBO_UNITS_NA", kFahrenheit, kSquareInches, kMonthFirst},
    {L"IDC_COMBO_UNITS_SI", kCelsius, kSquareCentimetres, kDayFirst},
};

} // namespace

CConfig_Cust_Units::CConfig_Cust_Units(CGlobalSupport& support)
    : CDevicePage(support, IDD_CONFIG_CUST_UNITS, L"IDD_CONFIG_CUST_UNITS")
{
}

void CConfig_Cust_Units::OnInitDialog()
{
    SetItemTip(IDC_ALL_UNITS, L"IDC_COMBO_UNITS_ALLTIP");
    for (const UnitSystem& system : kSystems)
        Item(IDC_ALL_UNITS).Send(CB_ADDSTRING, 0, Text(system.key).c_str());
    MapCommand(IDC_ALL_UNITS, CBN_SELCHANGE, [this] { ChooseSystem(); });

    m_temperature.Create(*this, IDC_TEMPERATURE_UNITS, L"IDC_COMBO_UNITS_TEMPTIP", Param::TEMPERATURE_units);
    m_area.Create(*this, IDC_AREA_UNITS, L"IDC_COMBO_UNITS_AREATIP", Param::AreaUnits);
    m_dateFormat.Create(*this, IDC_DATE_FORMAT, L"IDC_COMBO_DATEFORMATTIP", Param::DateFormat);

    CGlobalSupport::CreateLinkLabel(*this, IDC_TRIM_LINK, L"IDC_BTN_CFG_SETTINGS", L"IDC_BUTTON_INFO_TRIMTIP",
                                    ViewId::TrimInformation, true);
    MapRequest(IDC_APPLY, &CConfig_Cust_Units::Apply);
    MapRequest(IDC_RETRIEVE, &CConfig_Cust_Units::Retrieve);
}

void CConfig_Cust_Units::Open()
{
    Send(ReadEndOfBatchParameter(), Then(&CConfig_Cust_Units::Retrieve));
}

void CConfig_Cust_Units::Retrieve()
{
    Post(ReadList({Param::DateFormat}));
    Send(ReadOne(kUnitsCommand), &CConfig_Cust_Units::ShowUnits);
}

// The units command also writes the travel, pressure, force and flow units, as the DTM's model holds them.
void CConfig_Cust_Units::Apply()
{
    m_temperature.PutInto(*this, Param::TEMPERATURE_units);
    m_area.PutInto(*this, Param::AreaUnits);
    m_dateFormat.PutInto(*this, Param::DateFormat);
    Post(WriteList({Param::DateFormat}));
    Send(WriteOne(kUnitsCommand), &CConfig_Cust_Units::ShowUnits);
}

void CConfig_Cust_Units::ShowUnits()
{
    m_area.ShowModel(Param::AreaUnits);
    m_temperature.ShowModel(Param::TEMPERATURE_units);
    m_dateFormat.ShowModel(Param::DateFormat);
    Item(IDC_TRAVEL_UNITS).SetText(Support().GetEnumText(Param::PARAMETER_TRAVEL_units));
    Item(IDC_ALL_UNITS).Send(CB_SETCURSEL, -1);
    EnableButtons(true);
}

// Only on the page: the choice reaches the positioner with Apply.
void CConfig_Cust_Units::ChooseSystem()
{
    const LRESULT chosen = Item(IDC_ALL_UNITS).Send(CB_GETCURSEL);
    if (chosen < 0 || chosen >= std::ssize(kSystems))
        return;
    const UnitSystem& system = kSystems[chosen];
    m_area.Select(system.area);
    m_temperature.Select(system.temperature);
    m_dateFormat.Select(system.dateFormat);
}
