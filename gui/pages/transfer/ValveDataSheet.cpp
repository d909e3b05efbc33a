/*
 * Fills the report's data sheet from a table. Each row of kSheet names a label field, the key of
 * its text and up to two values, and each value names a report field, a parameter and a Form.
 * FillValveDataSheet walks the rows, gets the label from LabelText, looks the parameter up among
 * the device's answers and lets ValueText print the answer as its Form demands. Adding an entry
 * usually means adding a row; a new way of printing needs a new Form and a case in ValueText.
 */
#include "gui/pages/transfer/ValveDataSheet.h"

#include "common/CConversions.h"
#include "gui/framework/descriptors/CEnumParameterDescriptor.h"

#include <array>

namespace {

// Selects the branch of ValueText that prints an answer. It has to fit the parameter's type, since
// the branch alone decides how the raw text is converted.
enum class Form {
    Nothing,
    Key,    ///< the text of the key
    String, ///< of a string parameter
    Date,
    Choice,           ///< the caption of an enumeration's choice
    Maker,            ///< the same, printed without umlaut
    Number,           ///< with one decimal
    Integer,          ///< unsigned 16 bits
    SwitchBit,        ///< the caption of the choice of `choices` for the masked DIP switch byte
    AreaUnit,         ///< "sq.in" or "sq.cm"
    PressureControl,  ///< whether the pressure control of ControlEnable is on
    FeedbackRotation, ///< the direction of the feedback potentiometer
};

// One field of the sheet and where its text comes from. `mask` and `choices` matter only to
// Form::SwitchBit; the other forms leave them at zero.
struct Value {
    // Null marks an unused slot of Line::values, which FillValveDataSheet skips.
    const wchar_t* field = nullptr;
    Form form = Form::Nothing;
    // The parameter looked up among the device's answers. For a switch this is the whole DIP
    // switch byte, shared by all the switch rows.
    ParameterId parameter = 0;
    std::uint8_t mask = 0;
    // The enumeration that supplies the captions; its own answer is not looked up.
    ParameterId choices = 0;
};

// How LabelText alters the text of the key before it is printed.
enum class Label { Plain, Colon, WithoutRegisteredSign };

// One row: a label with no value, one value, or two, such as the opening and closing times. Slots
// that a row does not fill keep a null field.
struct Line {
    const wchar_t* labelField;
    const wchar_t* labelKey;
    std::array<Value, 2> values{};
    Label label = Label::Plain;
};

// Tested as a bit, so the other bits of ControlEnable do not matter: 0x0C counts as on, 0x07 as
// off.
constexpr std::uint8_t kPressureControlBit = 0x08;
// Compared as a whole code and not as a bit; every other code prints as square inches.
constexpr std::uint8_t kSquareCentimetres = 1;

// This helper and the three after it set only field, form and parameter. The forms without a
// helper are written out as Value{...} in the table.
Value Choice(const wchar_t* field, ParameterId id)
{
    return {field, Form::Choice, id};
}

Value Number(const wchar_t* field, ParameterId id)
{
    return {field, Form::Number, id};
}

Value Integer(const wchar_t* field, ParameterId id)
{
    return {field, Form::Integer, id};
}

Value String(const wchar_t* field, ParameterId id)
{
    return {field, Form::String, id};
}

// Fixes the parameter to DipSwSaved, so a row gives only the bit that it shows and the enumeration
// that names its two positions.
Value Switch(const wchar_t* field, std::uint8_t mask, ParameterId choices)
{
    return {field, Form::SwitchBit, Param::DipSwSaved, mask, choices};
}

// In the order of the sheet. Labels of the headings and of lines without a value stand alone.
const Line kSheet[] = {
    {L"ValveInfoLbl", L"IDC_BUTTON_INFO_BODY"},
    {L"TagNameLbl", L"IDC_STATICBODTAG", {String(L"TagValue", Param::tag)}},
    {L"SerialLbl", L"IDC_STATICBODSN", {String(L"SerialValue", Param::VALVE_Sn)}},
    {L"ManufLbl", L"IDC_STATICMAN", {Choice(L"ManufValue", Param::VALVE_Manufact)}},
    {L"ModelLbl", L"IDC_STATICMODEL", {Choice(L"BodModValue", Param::VALVE_Model)}},
    {L"BodySizeLbl", L"IDC_STATICBODSIZE", {Choice(L"BodSizeValue", Param::VALVE_Body_Size)}},
    {L"BodyMatLbl", L"IDC_STATICBODMAT", {Choice(L"BodMatValue", Param::VALVE_Body_Mat)}},
    {L"EndConnLbl", L"IDC_STATICBODCONN", {Choice(L"EndConnValue", Param::VALVE_End_Con)}},
    {L"FlowDirLbl", L"IDC_STATICBODFLOWDIR", {Choice(L"FlowDirValue", Param::ValveFlowDirection)}},
    {L"PressClLbl", L"IDC_STATICBODPRCLASS", {Choice(L"PressClValue", Param::VALVE_Press_Class)}},
    {L"LeakClLbl", L"IDC_STATICBODLEAK", {Choice(L"LeakClValue", Param::VALVE_Leak_Class)}},
    {L"ValTrimLbl", L"IDC_STATICTRIMGRP"},
    {L"TrimSizeLbl", L"IDC_STATICNUMSIZE", {Choice(L"TrimSizeValue", Param::VT_Trim_Num)}},
    {L"TrimCharLbl", L"IDC_STATICCHARSTIC", {Choice(L"TrimCharValue", Param::VT_Trim_Char)}},
    {L"TrimTypeLbl", L"IDC_STATICTRTYPE", {Choice(L"TrimTypeValue", Param::VT_Trim_Type)}},
    {L"TrimMatLbl", L"IDC_STATICTRMAT", {Choice(L"TrimMatValue", Param::VT_Trim_Material)}},
    {L"StrLenLbl", L"IDC_STATICSTRLEN", {Number(L"StrLenValue", Param::StrokeLength)}},
    {L"StrLenUnitLbl", L"IDC_STATICSTRUNI", {Choice(L"StrLenUnitValue", Param::PARAMETER_TRAVEL_units)}},
    {L"StemDiamLbl", L"IDC_STATICSTDIAM", {Number(L"StemDiamValue", Param::VALVE_Stem_Diam)}},
    {L"PackStyleLbl", L"IDC_STATICPACK", {Choice(L"PackStyleValue", Param::VALVE_Pack_Type)}},
    {L"ActInfoLbl", L"IDC_STATICACTUATOR"},
    {L"AirActLbl", L"IDC_STATICACTAIRACTN", {Switch(L"AirActValue", 0x01, Param::DipSwSaved_AirAction)}},
    {L"ActManLbl", L"IDC_STATICMAN", {Value{L"ActManValue", Form::Maker, Param::ACT_Manufact_Id}}},
    {L"ActModelLbl", L"IDC_STATICMODEL", {Choice(L"ActModelValue", Param::ACT_Size)}},
    {L"ActSizeLbl",
     L"IDC_STATICSIZE",
     {Number(L"ActSizeValue", Param::ActuatorAreaUser), Value{L"ActSizeUnitStr", Form::AreaUnit, Param::AreaUnits}}},
    {L"ActSprTypeLbl", L"IDC_STATICSPRTYPE", {Choice(L"ActSprTypeValue", Param::ACT_Spring_Type)}},
    {L"ActSprStyleLbl", L"IDC_STATICSTYLE", {Choice(L"ActSprStyleValue", Param::ACT_Type_LR)}},
    {L"ActFailLbl", L"IDC_STATICFAILPOS", {Choice(L"ActFailValue", Param::ValveFailDirection)}},
    {L"PilotTypeLbl", L"PILOTMENU", {Choice(L"PilotTypeValue", Param::PilotRelayType)}, Label::Colon},
    {L"PosnInfoLbl", L"POSNINFO"},
    {L"PosnModLbl", L"PosnModLbl"},
    {L"LocalLockLbl", L"IDC_STATICLOCALGRP", {Choice(L"LocalLockValue", Param::LocalPanel)}, Label::Colon},
    {L"SigClosedLbl", L"IDC_STATICSIGCLOSED", {Switch(L"SigClosedValue", 0x04, Param::DipSwSaved_SignalClosed)}},
    {L"CharacterLbl",
     L"M58IDC_STATICPOSCHAR",
     {Switch(L"CharacterValue", 0x08, Param::DipSwSaved_CharacterizationType)}},
    {L"CharacterTypeLbl",
     L"IDC_STATIC_CHARSETTING",
     {Choice(L"CharacterTypeValue", Param::CharacterizationCurveSelect)}},
    {L"AutoTuneLbl", L"IDC_STATICAUTOTUNE", {Switch(L"AutoTuneValue", 0x10, Param::DipSwSaved_AutoTune)}},
    {L"ValStableLbl", L"IDC_STATICSTABLITY", {Switch(L"ValStableValue", 0x40, Param::DipSwSaved_ValveStability)}},
    {L"AutoJogLbl", L"IDC_STATICQUICKCALIBRATION", {Switch(L"AutoJogValue", 0x20, Param::DipSwSaved_QuickCalibration)}},
    {L"EmbedVerLbl", L"EmbedVerLbl", {String(L"EmbedVerValue", Param::ESR)}},
    {L"GainSwLbl", L"GainSwLbl", {Choice(L"GainSwValue", Param::RotarySwSaved)}},
    {L"InnerLoopLbl", L"StrkCalILOLbl", {Number(L"InnerLoopValue", Param::PARAMETER_IL_OffsetF)}},
    {L"PressCtrlLbl", L"PressCtrlLbl", {Value{L"PressCtrlValue", Form::PressureControl, Param::ControlEnable}}},
    {L"FeedBkLbl", L"FeedBkLbl", {Value{L"FeedBkValue", Form::FeedbackRotation, Param::PotRotation}}},
    {L"PosnGainLbl", L"IDC_STATICGAINS"},
    {L"OpenLbl", L"IDC_STATICOPENGAINS"},
    {L"CloseLbl", L"IDC_STATICCLOSEGAIN"},
    {L"StrokeTimeLbl",
     L"IDC_STATICSTRTIMES",
     {Integer(L"TimeOpenValue", Param::MinOpenTime), Integer(L"TimeCloseValue", Param::MinCloseTime)}},
    {L"PGainLbl",
     L"IDC_STATICPGAINLBL",
     {Integer(L"PGainOpnVal", Param::PGainMaxOpn), Integer(L"PGainClsVal", Param::PGainMaxCls)}},
    {L"MaxGainLbl",
     L"IDC_STATICIGAINLBL",
     {Integer(L"IGainOpnVal", Param::IGainOpn), Integer(L"IGainClsVal", Param::IGainCls)}},
    {L"DGainLbl",
     L"IDC_STATICDGAINLBL",
     {Integer(L"DGainOpnVal", Param::DGainBasicOpn), Integer(L"DGainClsVal", Param::DGainBasicCls)}},
    {L"RateLbl",
     L"IDC_STATICLIMITS",
     {Number(L"RateOpenVal", Param::PARAMETER_Open_LimitF), Number(L"RateClsVal", Param::PARAMETER_Close_LimitF)}},
    {L"RateUnitLbl", L"IDC_STATICTRAVUNIT"},
    {L"HartInfoLbl", L"IDC_BUTTON_INFO"},
    {L"HartDevTypeLbl", L"IDC_STATICDEVTYPE"},
    {L"HartMsgLbl", L"IDC_STATICHARTMSG", {String(L"HartMsgValue", Param::message)}},
    {L"HartDescLbl", L"IDC_STATICHARTDESC", {String(L"HartDescValue", Param::descriptor)}},
    {L"HartDateLbl",
     L"IDC_STATICHARTDATE",
     {Value{L"HartDateValue", Form::Date, Param::date}},
     Label::WithoutRegisteredSign},
};

std::wstring LabelText(const Line& line, const CGlobalSupport& support)
{
    const std::wstring text = support.Text(line.labelKey);
    // The change applies to the translated text, so it holds in whatever language the key is
    // resolved.
    switch (line.label) {
    case Label::Colon: return text + L":";
    case Label::WithoutRegisteredSign: return CGlobalSupport::ReplaceText(text, L"®", L"");
    case Label::Plain: break;
    }
    return text;
}

std::wstring SelectedChoice(const IParameterDescription& answer)
{
    // The caption exists only on an enumeration's descriptor. An answer of another type gives an
    // empty text, so a row with the wrong Form prints blank instead of failing.
    const auto* choices = dynamic_cast<const CEnumParameterDescriptor*>(&answer);
    return choices ? choices->GetSelectedChoice() : std::wstring();
}

// The common reading step of the forms that look at bits or small codes: SwitchBit, AreaUnit,
// PressureControl and FeedbackRotation.
std::uint8_t Byte(const IParameterDescription& answer)
{
    return CConversions::to_uchar(answer.GetValue());
}

// Each value is printed as the device last answered it.
std::wstring ValueText(const Value& value, const CGlobalSupport& support, const IParameterDescription& answer)
{
    // The switch has no default: every Form returns from its own case, and the return after it
    // serves only a value outside the enumeration.
    switch (value.form) {
    case Form::Key:
    case Form::Nothing: return {};
    // Cuts the text at its first null character, so padding behind it is not printed. Without one,
    // find gives npos and substr keeps the whole text.
    case Form::String: return answer.GetValue().substr(0, answer.GetValue().find(L'\0'));
    case Form::Date: return answer.GetValue();
    case Form::Choice: return SelectedChoice(answer);
    case Form::Maker: return CGlobalSupport::ReplaceText(SelectedChoice(answer), L"ä", L"a");
    case Form::Number: return CGlobalSupport::FormatNumber(CConversions::to_double(answer.GetValue()), 1);
    case Form::Integer: return std::to_wstring(CConversions::to_ushort(answer.GetValue()));
    case Form::SwitchBit:
        // The masked bit is not shifted down. With a byte of 0x50 and the mask 0x40 the caption is
        // looked up under 0x40, and with a byte of 0x10 under 0. The cast is needed because &
        // yields an int.
        return support.GetEnumChoice(value.choices, static_cast<std::uint8_t>(Byte(answer) & value.mask));
    case Form::AreaUnit: return Byte(answer) == kSquareCentimetres ? L"sq.cm" : L"sq.in";
    case Form::PressureControl:
        return support.Text((Byte(answer) & kPressureControlBit) != 0 ? L"ISENABLED" : L"ISDISABLED");
    // Zero means clockwise; any other value prints as counterclockwise.
    case Form::FeedbackRotation: return support.Text(Byte(answer) == 0 ? L"ISCLOCKWISE" : L"ISCOUNTERCLOCKWISE");
    }
    return {};
}

} // namespace

// A value that the device has not answered stays blank, as in the header: the model's would be the one it was created
// with, or an edit, and the sheet would pass it off as the valve's.
void FillValveDataSheet(widgets::CReport& report, const CGlobalSupport& support)
{
    for (const Line& line : kSheet) {
        // The label is written even when the device has answered none of the row's values, so the
        // sheet keeps its full layout.
        report.SetText(line.labelField, LabelText(line, support));
        for (const Value& value : line.values) {
            if (!value.field)
                continue;
            // The answer is owned here and lives for this one value; null means that the device
            // has not answered the parameter.
            const std::unique_ptr<CParameterDescriptor> answer = support.DeviceAnswers().Find(value.parameter);
            // An empty text is written instead of skipping the field, so nothing from an earlier
            // filling stays in it.
            report.SetText(value.field, answer ? ValueText(value, support, *answer) : std::wstring());
        }
    }
}
