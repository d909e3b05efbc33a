#include "gui/pages/configuration/CInformationPages.h"

#include "gui/pages/common/ChoiceGroups.h"
#include "gui/pages/configuration/CInformationIds.h"

#include <algorithm>
#include <charconv>
#include <cwctype>

namespace {

using ChoiceItem = CInformationPage::ChoiceItem;

constexpr NumberFormat kLength{.minimum = 0, .maximum = CNumberField::kNoUpperBound, .decimals = 1};

// Actuator

constexpr ChoiceItem kActuatorChoices[] = {
    {Param::ACT_Spring_Type, IDC_SPRING_TYPE, L"IDC_COMBO_ACT_SPRINTYPETIP"},
    {Param::ACT_Type_LR, IDC_STYLE, L"IDC_COMBO_ACT_STYLETIP"},
    {Param::ValveFailDirection, IDC_FAIL_POSITION, L"IDC_COMBO_ACT_FAILPOSITIONTIP"},
};
constexpr CInformationPage::MakerAndModel kActuatorModels{
    {Param::ACT_Manufact_Id, IDC_MAKER, L"IDC_COMBO_ACT_MANUFACTURETIP"},
    {Param::ACT_Size, IDC_MODEL, L"IDC_COMBO_ACT_SIZETIP"},
};

constexpr std::uint32_t kSquareCentimetres = 1;
constexpr double kSquareCentimetresPerSquareInch = 6.452;
// The area shown for a model that is not listed, until the user types its own.
constexpr double kUnlistedArea = 23.8;
// Its models' areas are kept under "@@" and the caption, those of all other makers under "@".
constexpr unsigned kMakerWithOwnAreaKeys = 7;

// Body

constexpr ChoiceItem kBodyChoices[] = {
    {Param::VALVE_Body_Size, IDC_BODY_SIZE, L"IDC_COMBO_BODY_SIZETIP"},
    {Param::VALVE_Body_Mat, IDC_BODY_MATERIAL, L"IDC_COMBO_MATERIALTIP"},
    {Param::VALVE_End_Con, IDC_END_CONNECTIONS, L"IDC_COMBO_END_CONNECTIONSTIP"},
    {Param::ValveFlowDirection, IDC_FLOW_DIRECTION, L"IDC_COMBO_FLOW_DIRECTIONTIP"},
    {Param::VALVE_Press_Class, IDC_PRESSURE_CLASS, L"IDC_COMBO_PRESSURE_CLASSTIP"},
    {Param::VALVE_Leak_Class, IDC_LEAK_CLASS, L"IDC_COMBO_LEAKTIP"},
};
constexpr CInformationPage::MakerAndModel kValveModels{
    {Param::VALVE_Manufact, IDC_MAKER, L"IDC_COMBO_MANUFACTURETIP"},
    {Param::VALVE_Model, IDC_MODEL, L"IDC_COMBO_MODELTIP"},
};
constexpr std::uint8_t kFirstRevisionWithLongTag = 6;

// Trim

constexpr ChoiceItem kTrimChoices[] = {
    {Param::VT_Trim_Num, IDC_TRIM_SIZE, L"IDC_COMBO_TRIM_SIZETIP"},
    {Param::VT_Trim_Char, IDC_TRIM_CHARACTERISTIC, L"IDC_COMBO_TRIM_CHARTIP"},
    {Param::VT_Trim_Type, IDC_TRIM_TYPE, L"IDC_COMBO_TRIM_TYPETIP"},
    {Param::VT_Trim_Material, IDC_TRIM_MATERIAL, L"IDC_COMBO_TRIM_MATERIALTIP"},
    {Param::BonnetType, IDC_BONNET_TYPE, L"IDC_COMBO_BONNET_TYPETIP"},
    {Param::PARAMETER_TRAVEL_units, IDC_STROKE_UNITS, L"IDC_COMBO_TRIM_UNITSTIP"},
    {Param::VALVE_Pack_Type, IDC_PACKING, L"IDC_COMBO_TRIM_PACKINGTIP"},
    {Param::PressureBalance, IDC_PRESSURE_BALANCE, L"IDC_COMBO_PRES_BALTIP"},
};
constexpr std::uint32_t kPercent = 57;
constexpr double kFullStrokePercent = 100;

std::wstring UpperCase(std::wstring text)
{
    std::ranges::transform(text, text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text;
}

std::wstring Trimmed(const std::wstring& text)
{
    const auto first = text.find_first_not_of(L" \t");
    return first == text.npos ? std::wstring() : text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

/// The language file writes its numbers as "23.8", whatever the user's notation.
std::optional<double> PlainNumber(const std::wstring& text)
{
    std::string narrow(text.begin(), text.end());
    double value = 0;
    const auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
    return error == std::errc() && end == narrow.data() + narrow.size() ? std::optional(value) : std::nullopt;
}

} // namespace

// Actuator

CConfig_Info_Actuator::CConfig_Info_Actuator(CGlobalSupport& support)
    : CInformationPage(support, IDD_CONFIG_INFO_ACTUATOR, L"IDD_CONFIG_INFO_ACTUATOR", kActuatorChoices,
                       &kActuatorModels)
{
}

void CConfig_Info_Actuator::OnInitDialog()
{
    CInformationPage::OnInitDialog();
    m_area.Create(*this, IDC_AREA, CNumberField::kNoSpin, kLength);
    SetItemTip(IDC_AREA, L"IDC_EDIT_ACT_AREATIP");
    m_area.Enable(false);
    // Typed only for a model that is not listed, also when another window's write has brought one.
    Models().onShown = [this] { m_area.Enable(Support().GetEnumValue(Param::ACT_Size) == kOtherChoice); };
    MapRequest(IDC_APPLY, &CConfig_Info_Actuator::Apply);
    MapRequest(IDC_RETRIEVE, &CConfig_Info_Actuator::Open);
}

void CConfig_Info_Actuator::Open()
{
    Send(ReadList({Param::AreaUnits, Param::ValveFailDirection, Param::ACT_Spring_Type, Param::ACT_Type_LR,
                   Param::ActuatorAreaUser, Param::ACT_Size, Param::ACT_Manufact_Id, Param::ValveFlowDirection,
                   kEndOfBatch}),
         &CConfig_Info_Actuator::ShowValues);
}

void CConfig_Info_Actuator::Apply()
{
    PutChoices();
    m_area.PutInto(*this, Param::ActuatorAreaUser);
    Send(WriteList({Param::ACT_Manufact_Id, Param::ACT_Size, Param::ActuatorAreaUser, Param::ACT_Spring_Type,
                    Param::ACT_Type_LR, Param::ValveFailDirection, Param::ValveFlowDirection}),
         &CConfig_Info_Actuator::ShowValues);
}

void CConfig_Info_Actuator::ShowValues()
{
    ShowChoices();
    m_area.ShowModel(Param::ActuatorAreaUser);
    Item(IDC_AREA_UNIT).SetText(Support().GetEnumText(Param::AreaUnits));
    EnableButtons(true);
}

void CConfig_Info_Actuator::OnModelChosen()
{
    const double factor =
        Support().GetEnumValue(Param::AreaUnits) == kSquareCentimetres ? kSquareCentimetresPerSquareInch : 1.0;
    const auto model = Field(Param::ACT_Size).Value();
    std::optional<double> area = kUnlistedArea;
    if (model && *model != kOtherChoice && *model != kNotConfiguredChoice) {
        const auto& choices = Field(Param::ACT_Size).Choices();
        const auto caption = std::ranges::find(choices, *model, &CChoiceField::Choice::value)->caption;
        area = PlainNumber(Text((Models().MakerPosition() == kMakerWithOwnAreaKeys ? L"@@" : L"@") + caption));
    }
    // A model whose area is not known is entered like one that is not listed.
    m_area.Enable(model == kOtherChoice || !area);
    m_area.Set(area.value_or(kUnlistedArea) * factor);
}

// Body

CConfig_Info_Body::CConfig_Info_Body(CGlobalSupport& support)
    : CInformationPage(support, IDD_CONFIG_INFO_BODY, L"IDD_CONFIG_INFO_BODY", kBodyChoices, &kValveModels)
{
}

void CConfig_Info_Body::OnInitDialog()
{
    CInformationPage::OnInitDialog();
    SetItemTip(IDC_TAG, L"IDC_EDT_TAGTIP");
    SetItemTip(IDC_LONG_TAG, L"IDC_EDT_LONGTAGTIP");
    SetItemTip(IDC_SERIAL_NUMBER, L"IDC_EDT_SNTIP");
    MapRequest(IDC_APPLY, &CConfig_Info_Body::Apply);
    MapRequest(IDC_RETRIEVE, &CConfig_Info_Body::Open);
}

// The identity tells whether the positioner has a long tag.
void CConfig_Info_Body::Open()
{
    Send(ReadOne(Param::manufacturer_id), Then(&CConfig_Info_Body::ReadBody));
}

bool CConfig_Info_Body::HasLongTag() const
{
    return Support().GetUInt8Value(Param::universal_revision) >= kFirstRevisionWithLongTag;
}

void CConfig_Info_Body::ReadBody()
{
    std::vector<ParameterId> list = {Param::VALVE_Press_Class, Param::ValveFlowDirection, Param::VALVE_End_Con,
                                     Param::VALVE_Body_Mat,    Param::VALVE_Body_Size,    Param::VALVE_Model,
                                     Param::VALVE_Manufact,    Param::VALVE_Sn,           Param::VALVE_Leak_Class};
    if (HasLongTag())
        list.insert(list.begin(), Param::HartLongTag);
    Send(ReadList(list), &CConfig_Info_Body::ShowValues);
}

void CConfig_Info_Body::Apply()
{
    const std::wstring tag = UpperCase(Item(IDC_TAG).Text());
    const std::wstring longTag = UpperCase(Item(IDC_LONG_TAG).Text());
    const std::wstring serialNumber = Trimmed(UpperCase(Item(IDC_SERIAL_NUMBER).Text()));
    if (tag != m_shownTag)
        Put(Param::tag, tag);
    if (HasLongTag() && longTag != m_shownLongTag)
        Put(Param::HartLongTag, longTag);
    if (serialNumber != m_shownSerialNumber)
        Put(Param::VALVE_Sn, serialNumber);
    PutChoices();

    std::vector<ParameterId> list = {Param::tag,
                                     Param::VALVE_Sn,
                                     Param::VALVE_Manufact,
                                     Param::VALVE_Model,
                                     Param::VALVE_Body_Size,
                                     Param::VALVE_Body_Mat,
                                     Param::VALVE_End_Con,
                                     Param::ValveFlowDirection,
                                     Param::VALVE_Press_Class,
                                     Param::VALVE_Leak_Class};
    if (HasLongTag())
        list.insert(list.begin() + 1, Param::HartLongTag);
    Send(WriteList(list), &CConfig_Info_Body::ShowValues);
}

void CConfig_Info_Body::ShowValues()
{
    m_shownTag = Support().GetStringValue(Param::tag);
    Item(IDC_TAG).SetText(m_shownTag);
    Item(IDC_TAG).Focus();
    const bool longTag = HasLongTag();
    EnableItems({IDC_LONG_TAG}, longTag);
    if (longTag) {
        m_shownLongTag = Support().GetStringValue(Param::HartLongTag);
        Item(IDC_LONG_TAG).SetText(m_shownLongTag);
    }
    m_shownSerialNumber = Support().GetStringValue(Param::VALVE_Sn);
    Item(IDC_SERIAL_NUMBER).SetText(m_shownSerialNumber);
    ShowChoices();
    EnableButtons(true);
}

// Trim

CConfig_Info_Trim::CConfig_Info_Trim(CGlobalSupport& support)
    : CInformationPage(support, IDD_CONFIG_INFO_TRIM, L"IDD_CONFIG_INFO_TRIM", kTrimChoices)
{
}

void CConfig_Info_Trim::OnInitDialog()
{
    CInformationPage::OnInitDialog();
    m_strokeLength.Create(*this, IDC_STROKE_LENGTH, CNumberField::kNoSpin, kLength);
    m_stemDiameter.Create(*this, IDC_STEM_DIAMETER, CNumberField::kNoSpin, kLength);
    SetItemTip(IDC_STROKE_LENGTH, L"IDC_EDT_STROKE_LENGTHTIP");
    SetItemTip(IDC_STEM_DIAMETER, L"IDC_EDT_STEM_DIAMETERTIP");
    // The stroke goes with the unit that the list shows, also when another window's write has changed it.
    Field(Param::PARAMETER_TRAVEL_units).onShown = [this] { ShowStroke(); };
    MapCommand(IDC_STROKE_UNITS, CBN_SELCHANGE, [this] {
        if (const auto unit = Field(Param::PARAMETER_TRAVEL_units).Value())
            ShowStrokeUnits(*unit, false);
    });
    MapRequest(IDC_APPLY, &CConfig_Info_Trim::Apply);
    MapRequest(IDC_RETRIEVE, &CConfig_Info_Trim::Retrieve);
}

// The area unit names the unit of the stem diameter; the page reads it once a visit.
void CConfig_Info_Trim::Open()
{
    Send(ReadList({Param::AreaUnits, kEndOfBatch}), [this] {
        Item(IDC_STEM_UNIT).SetText(Support().GetEnumValue(Param::AreaUnits) == 0 ? L"in." : L"cm.");
        Next(&CConfig_Info_Trim::Retrieve);
    });
}

void CConfig_Info_Trim::Retrieve()
{
    Send(ReadList({Param::VT_Trim_Num, Param::VT_Trim_Char, Param::VT_Trim_Type, Param::VT_Trim_Material,
                   Param::StrokeLength, Param::PARAMETER_TRAVEL_units, Param::VALVE_Stem_Diam, Param::BonnetType,
                   Param::PressureBalance, Param::VALVE_Pack_Type}),
         &CConfig_Info_Trim::ShowValues);
}

void CConfig_Info_Trim::Apply()
{
    PutChoices();
    // In percent the stroke is the whole travel.
    if (Chosen(Param::PARAMETER_TRAVEL_units) == kPercent) {
        if (Support().GetDoubleValue(Param::StrokeLength) != kFullStrokePercent)
            Put(Param::StrokeLength, kFullStrokePercent);
    } else {
        m_strokeLength.PutInto(*this, Param::StrokeLength);
    }
    m_stemDiameter.PutInto(*this, Param::VALVE_Stem_Diam);
    Send(WriteList({Param::VT_Trim_Num, Param::VT_Trim_Char, Param::VT_Trim_Type, Param::VT_Trim_Material,
                    Param::StrokeLength, Param::PARAMETER_TRAVEL_units, Param::VALVE_Stem_Diam, Param::BonnetType,
                    Param::PressureBalance, Param::VALVE_Pack_Type}),
         &CConfig_Info_Trim::ShowValues);
}

void CConfig_Info_Trim::ShowValues()
{
    m_strokeLength.ShowModel(Param::StrokeLength);
    m_stemDiameter.ShowModel(Param::VALVE_Stem_Diam);
    ShowChoices();
    EnableButtons(true);
}

void CConfig_Info_Trim::ShowStroke()
{
    Item(IDC_STROKE_UNIT).SetText(Support().GetEnumText(Param::PARAMETER_TRAVEL_units));
    if (!m_strokeLength.IsTouched())
        m_strokeLength.ShowModel(Param::StrokeLength);
    ShowStrokeUnits(Support().GetEnumValue(Param::PARAMETER_TRAVEL_units), true);
}

// No value is converted between units: the length is that of the valve in whatever unit the user names.
void CConfig_Info_Trim::ShowStrokeUnits(std::uint32_t unit, bool fromDevice)
{
    const bool percent = unit == kPercent;
    m_strokeLength.Enable(!percent);
    if (percent)
        fromDevice ? m_strokeLength.Show(kFullStrokePercent) : m_strokeLength.Set(kFullStrokePercent);
}
