/*
 * Gives the pages of a control their access to its DTM: values are read from parameter
 * descriptions, while requests and changes go out as COM calls whose results become a bool or an
 * optional. The getters for numbers convert the locale-free text of GetNumericText, and those for
 * choices go through GetEnumDescription, which throws for a parameter of another kind. Text typed
 * by or shown to the user passes through InUserLocale instead. TestAppDataWrite has to run before
 * ExchangeLanguage, which reports the missing write access that it found. The alarm and command
 * source texts are copies that change only when their Refresh method is called.
 */
#include "gui/pages/common/CGlobalSupport.h"

#include "common/CConversions.h"
#include "common/ItemName.h"
#include "common/MemoryId.h"
#include "gui/framework/ITextResource.h"
#include "gui/framework/SystemUtilities.h"
#include "gui/framework/descriptors/CEnumParameterDescriptor.h"
#include "gui/framework/descriptors/IDirectParameterAccess.h"
#include "gui/pages/common/ChoiceGroups.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/widgets/Text.h"

#include <shlobj.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace {

std::wstring CreateTempFolder()
{
    const auto home = [](const wchar_t* name) {
        return ReadRegistryString(HKEY_CURRENT_USER, L"Volatile Environment", name);
    };
    // The drive and the path are separate values, such as "C:" and "\Users\name", and are joined
    // without a separator of their own.
    std::wstring folder = home(L"HOMEDRIVE") + home(L"HOMEPATH") + L"\\Tarno610Temp";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    // The path is returned whether the folder was created now, existed before or could not be
    // created.
    return folder;
}

// Through the invariant locale, so that a number shown to the user and read back from what was shown keep their value.
// A text whose thousands separator parts no group of three digits is no number.
std::optional<com::Variant> InUserLocale(com::Variant value, VARTYPE type)
{
    // Text coming in loses the user's separators before the conversion and text going out gets
    // them after it, so the system call sees just the invariant form. Where the comma is the
    // decimal sign, "1,5" becomes "1.5" and then the number 1.5.
    if (value.vt == VT_BSTR) {
        const std::optional<std::wstring> number = widgets::ToInvariantNumber(value.Str());
        if (!number)
            return std::nullopt;
        value = com::Variant(*number);
    }
    // The conversion also fails when the number does not fit the type: "70000" as VT_UI2 gives
    // nothing rather than a value cut to 16 bits.
    if (FAILED(::VariantChangeTypeEx(&value, &value, LOCALE_INVARIANT, 0, type)))
        return std::nullopt;
    if (type == VT_BSTR)
        value = com::Variant(widgets::FromInvariantNumber(value.Str()));
    return value;
}

} // namespace

// Members are built in the order of their declaration, not of this list. m_deviceAnswers takes
// m_dtm and must stay declared behind it, and m_restores takes this object and so comes last.
CGlobalSupport::CGlobalSupport(IDirectParameterAccess& descriptions, com::Ptr<IDTMParameterAccess> dtm,
                               ITextResource& texts, std::wstring invokeId)
    : m_descriptions(descriptions),
      m_dtm(std::move(dtm)),
      m_invokeId(std::move(invokeId)),
      m_texts(texts),
      m_tempFolder(CreateTempFolder())
{
    // If the file cannot be opened, Read finds no line and the table stays empty. GetErrorClass
    // then answers 0 for every error, which RefreshAlarmStatus shows in red.
    std::ifstream file(std::filesystem::path(GetInstallFolder() + L"TarnoPlusErrors.dlm"));
    m_errorClasses.Read(file);
}

void CGlobalSupport::TestAppDataWrite()
{
    // Set ahead of the checks, so that the early return below counts as write-protected.
    m_writeProtected = true;
    wchar_t appData[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE, nullptr, 0, appData)))
        return;
    const std::filesystem::path folder = std::filesystem::path(appData) / L"Quellmark\\Corvistane\\Tarno610";
    ::SHCreateDirectoryExW(nullptr, folder.c_str(), nullptr);
    // The results of creating the folder are not looked at, because opening a file in it for
    // writing is the real test: it fails too when the folder is absent. The file is left behind
    // empty.
    m_writeProtected = !std::ofstream(folder / L"test.fil");
}

void CGlobalSupport::ExchangeLanguage()
{
    // The language is taken in any case: the control hands it back, and must not switch the DTM to another one.
    com::Variant language;
    m_dtm.Require<IDTMBaseServices>()->GetItem(com::Bstr(ItemName::kLangId), language.Out());
    m_language = CConversions::to_ushort(language.Str());
    if (m_writeProtected)
        SendModeCommand(ItemName::kErrorDialog, Text(L"INSUFFICIENT_ACCESS_RIGHTS"));
}

std::wstring CGlobalSupport::GetInstallFolder()
{
    return GetModuleFolder(win::ThisModule());
}

bool CGlobalSupport::SendModeCommand(const std::wstring& key, const std::wstring& value)
{
    VARIANT_BOOL handled = VARIANT_FALSE;
    // Only the result of the call counts here, whereas AskItem also wants the item to be reported
    // as handled.
    return SUCCEEDED(m_dtm.Require<IDTMBaseServices>()->SetItem(com::Bstr(key), com::Variant(value), &handled));
}

// The values that the mode's own request does not carry are recorded first, so that the mode is never on without them.
bool CGlobalSupport::SendModeCommand(OwedWriteKind::Id kind, bool on, const std::vector<ParameterValue>& given)
{
    const OwedWriteKind& mode = OwedWriteKind::Of(kind);
    // A kind may have no end value, and a std::wstring must not be made from a null pointer, so
    // the empty text stands in for it.
    if (!on)
        return SendModeCommand(mode.endKey, mode.endValue ? mode.endValue : L"");
    std::wstring startValue = mode.startValue ? mode.startValue : L"";
    for (const OwedWriteKind::Parameter& parameter : mode.parameters) {
        if (!parameter.recordedBy)
            continue;
        const auto value = std::ranges::find(given, parameter.id, &ParameterValue::id);
        // Thrown before the start key is sent, so the mode is not reported as started; values of
        // parameters earlier in the list may have been recorded by then.
        if (value == given.end())
            throw std::invalid_argument("A mode started without a value that the DTM records for it");
        // A value recorded by the start key itself travels as the value of the start request; each
        // of the others gets a call of its own ahead of it. The string view makes this a
        // comparison of characters, not of addresses.
        if (std::wstring_view(parameter.recordedBy) == mode.startKey)
            startValue = value->value;
        else
            SendModeCommand(parameter.recordedBy, value->value);
    }
    return SendModeCommand(mode.startKey, startValue);
}

bool CGlobalSupport::AskItem(const wchar_t* key, const std::wstring& value) const
{
    VARIANT_BOOL handled = VARIANT_FALSE;
    const HRESULT result = m_dtm.Require<IDTMBaseServices>()->SetItem(com::Bstr(key), com::Variant(value), &handled);
    return SUCCEEDED(result) && handled != VARIANT_FALSE;
}

std::wstring CGlobalSupport::GetItemText(const wchar_t* key) const
{
    com::Variant value;
    // An item that answers with something other than text is treated like one that does not exist.
    if (FAILED(m_dtm.Require<IDTMBaseServices>()->GetItem(com::Bstr(key), value.Out())) || value.vt != VT_BSTR)
        return {};
    return value.Str();
}

std::optional<RequestNumber> CGlobalSupport::NewRequestNumber() const
{
    return ParseRequestNumber(GetItemText(NewRequestItem(m_invokeId).c_str()));
}

// The number goes with the request, so that it is this window's whatever other windows ask in between.
bool CGlobalSupport::RequestTransfer(RequestNumber number, RequestType type, const std::wstring& argument)
{
    if (!RequestTransfer(type, NumberedArgument(number, argument)))
        return false;
    // Only reads that the DTM has queued are remembered, for OwnReads to name. The 65th pushes out
    // the oldest, which by then has left the DTM's shorter queue.
    if (type == RequestType::ReadParameter) {
        m_reads.push_back(number);
        if (m_reads.size() > kReadsKept)
            m_reads.pop_front();
    }
    return true;
}

bool CGlobalSupport::RequestTransfer(RequestType type, const std::wstring& argument)
{
    VARIANT_BOOL accepted = VARIANT_FALSE;
    const HRESULT result =
        m_dtm->RequestTransfer(Memory::Diagnosis, static_cast<long>(type), com::Bstr(argument), &accepted);
    // The DTM can refuse in two ways, by failing the call or by completing it without accepting
    // the request.
    return SUCCEEDED(result) && accepted != VARIANT_FALSE;
}

std::optional<std::wstring> CGlobalSupport::SetEngineeringValue(ParameterId id, const std::wstring& value) const
{
    com::Bstr answer;
    const HRESULT result = m_dtm->SetEngineeringValue(Memory::Diagnosis, id, com::Bstr(value), answer.Out());
    if (FAILED(result))
        return com::Error(result).Message();
    // Here nothing means success: the DTM answers with an empty text when it takes the value and
    // with its reason when it does not. A failed call gives the system's message as the reason
    // above.
    return answer.Str().empty() ? std::nullopt : std::optional(answer.Str());
}

const IParameterDescription& CGlobalSupport::GetDescription(ParameterId id, MemoryId memory) const
{
    const IParameterDescription* description = m_descriptions.Get(memory, id);
    if (!description)
        throw std::runtime_error("The DTM does not describe parameter " + std::to_string(id));
    return *description;
}

const CEnumParameterDescriptor& CGlobalSupport::GetEnumDescription(ParameterId id, MemoryId memory) const
{
    // Casting the pointer gives null for another kind of parameter, where casting the reference
    // would throw std::bad_cast without naming the parameter.
    const auto* description = dynamic_cast<const CEnumParameterDescriptor*>(&GetDescription(id, memory));
    if (!description)
        throw std::runtime_error("Parameter " + std::to_string(id) + " is no enumeration");
    return *description;
}

std::wstring CGlobalSupport::GetNumericText(ParameterId id, MemoryId memory) const
{
    return GetDescription(id, memory).GetValue();
}

std::wstring CGlobalSupport::GetStringValue(ParameterId id, MemoryId memory) const
{
    // A text that does not fill its parameter is padded with nulls.
    const std::wstring& value = GetDescription(id, memory).GetValue();
    // Without a null, find gives npos and substr takes the whole text. Anything behind the first
    // null is dropped.
    return value.substr(0, value.find(L'\0'));
}

double CGlobalSupport::GetDoubleValue(ParameterId id, MemoryId memory) const
{
    return CConversions::to_double(GetNumericText(id, memory));
}

std::uint8_t CGlobalSupport::GetUInt8Value(ParameterId id, MemoryId memory) const
{
    return CConversions::to_uchar(GetNumericText(id, memory));
}

std::uint16_t CGlobalSupport::GetUInt16Value(ParameterId id, MemoryId memory) const
{
    return CConversions::to_ushort(GetNumericText(id, memory));
}

std::uint32_t CGlobalSupport::GetUInt32Value(ParameterId id) const
{
    return CConversions::to_uint(GetNumericText(id));
}

int CGlobalSupport::GetValueType(ParameterId id) const
{
    return static_cast<int>(GetDescription(id).GetValueType());
}

std::wstring CGlobalSupport::GetParameterTooltip(ParameterId id) const
{
    if (std::optional<std::wstring> tooltip = FindParameterTooltip(id))
        return std::move(*tooltip);
    return L"Access problem looking for " + std::to_wstring(id);
}

std::optional<std::wstring> CGlobalSupport::FindParameterTooltip(ParameterId id) const
{
    // An exception from the description is answered like an unknown parameter. GetParameterTooltip
    // depends on this to keep its promise not to throw.
    try {
        const IParameterDescription* description = m_descriptions.Find(Memory::Diagnosis, id);
        return description ? std::optional(description->GetTooltip()) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::wstring CGlobalSupport::GetEnumText(ParameterId id, MemoryId memory) const
{
    return GetEnumDescription(id, memory).GetSelectedChoice();
}

std::wstring CGlobalSupport::GetEnumChoice(ParameterId id, std::uint8_t value) const
{
    return GetEnumDescription(id).GetChoice(value);
}

int CGlobalSupport::GetChoiceIndex(ParameterId id) const
{
    return GetEnumDescription(id).FindChoiceIndex();
}

std::vector<CGlobalSupport::Choice> CGlobalSupport::GetChoices(ParameterId id) const
{
    std::vector<Choice> choices;
    for (const auto& choice : GetEnumDescription(id).GetChoices())
        choices.push_back({choice.value, choice.caption});
    return choices;
}

std::optional<std::uint32_t> CGlobalSupport::GetChoiceValueByCaption(const std::wstring& caption, ParameterId id) const
{
    const std::vector<Choice> choices = GetChoices(id);
    // When two choices have the same caption, the value of the first is given.
    const auto found = std::ranges::find(choices, caption, &Choice::caption);
    return found == choices.end() ? std::nullopt : std::optional(found->value);
}

std::vector<CGlobalSupport::Choice> CGlobalSupport::GetChoiceGroup(ParameterId id, unsigned group) const
{
    std::vector<Choice> choices = ChoicesOfGroup(id, group, GetChoices(id));
    // These two are appended whatever the group holds, so the list is not empty even for a group
    // without choices.
    choices.push_back({kOtherChoice, Text(L"OTHER")});
    choices.push_back({kNotConfiguredChoice, Text(L"IDC_RADIO_AUXNC")});
    return choices;
}

std::wstring CGlobalSupport::Text(const std::wstring& key) const
{
    return key.empty() ? key : m_texts.GetText(key);
}

void CGlobalSupport::ShowAlarmText(AlarmCode code, win::CWindow window) const
{
    window.SetText(Text(TextKeysOf(code).implications));
}

void CGlobalSupport::ShowAlarmResolution(AlarmCode code, win::CWindow window) const
{
    window.SetText(Text(TextKeysOf(code).resolution));
}

std::wstring CGlobalSupport::FormatNumber(double value, int decimals)
{
    // For 0.125 and two decimals, 12.5 + 0.5 is cut to 13, which gives 0.13; for -0.125,
    // floor(-12.0) gives -0.12. With no decimals the offset is 0, so 2.9 becomes 2 and -2.9
    // becomes -3.
    const double offset = decimals >= 1 && decimals <= 3 ? 0.5 : 0.0;
    // A number too large to scale has no fraction left to round: rounding it would overflow to infinity.
    const double scaled = value * std::pow(10.0, decimals);
    // An infinite value or one that is not a number comes through this test unrounded as well.
    const double rounded = std::isfinite(scaled) ? std::floor(scaled + offset) * std::pow(10.0, -decimals) : value;
    const auto text = InUserLocale(com::Variant(rounded), VT_BSTR);
    return text ? text->Str() : std::wstring();
}

std::optional<double> CGlobalSupport::TextToDouble(const std::wstring& text)
{
    const auto number = InUserLocale(com::Variant(text), VT_R8);
    return number ? std::optional(number->dblVal) : std::nullopt;
}

std::optional<std::uint16_t> CGlobalSupport::TextToUInt16(const std::wstring& text)
{
    // The target type sets the range, so "-1" and "65536" give nothing here, while TextToInt16
    // takes "-1" and refuses "32768".
    const auto number = InUserLocale(com::Variant(text), VT_UI2);
    return number ? std::optional(number->uiVal) : std::nullopt;
}

std::optional<std::int16_t> CGlobalSupport::TextToInt16(const std::wstring& text)
{
    const auto number = InUserLocale(com::Variant(text), VT_I2);
    return number ? std::optional(number->iVal) : std::nullopt;
}

std::wstring CGlobalSupport::ReplaceText(std::wstring text, const std::wstring& find, const std::wstring& replacement)
{
    // An empty text is found at every position, so the loop below would insert replacements
    // without end.
    if (find.empty())
        return text;
    // The search goes on behind what was inserted, so a replacement that contains the text sought
    // is not replaced again: "a" by "aa" turns "bab" into "baab".
    for (auto at = text.find(find); at != text.npos; at = text.find(find, at + replacement.size()))
        text.replace(at, find.size(), replacement);
    return text;
}

std::wstring CGlobalSupport::TrimErrorText(const std::wstring& caption)
{
    const auto dash = caption.find(L'-');
    // In "12 - Text" the dash is at 3, and the text starts at 5, behind the blank. For "12 -" that
    // would lie beyond the size of 4, where substr throws, so the start is limited to the size and
    // the result is empty. Only the first dash counts; later ones stay in the text.
    return dash == caption.npos ? caption : caption.substr(std::min(dash + 2, caption.size()));
}

std::wstring CGlobalSupport::GetTravelUnitText(std::uint8_t unitCode)
{
    constexpr std::uint8_t kMillimetres = 49;
    constexpr std::uint8_t kPercent = 57;
    constexpr std::uint8_t kDegrees = 143;
    switch (unitCode) {
    case kMillimetres: return L"mm";
    case kPercent: return L"%";
    case kDegrees: return L"deg";
    // Every code but the three above is shown as inches, including one that is no unit of travel.
    default: return L"in.";
    }
}

void CGlobalSupport::RefreshAlarmStatus()
{
    const std::uint8_t error = GetEnumValue(Param::PriorityBit);
    m_alarmStatusText = error == 0 ? Text(L"SYSNOM") : TrimErrorText(GetEnumText(Param::PriorityBit));
    // Error 0 means no error and is green without asking the table. Otherwise class 1 is green, 2
    // is yellow and all others are red, among them the 0 for a number that the table lacks, so
    // that an unknown error is not played down.
    switch (error == 0 ? CErrorClassTable::kNotice : GetErrorClass(error)) {
    case CErrorClassTable::kNotice: m_alarmStatusColour = Colour::kGreen; break;
    case CErrorClassTable::kWarning: m_alarmStatusColour = Colour::kYellow; break;
    default: m_alarmStatusColour = Colour::kRed;
    }
}

bool CGlobalSupport::IsDigitalCommand() const
{
    return (GetBitEnumValue(Param::ControlEnable) & kDigitalCommandBit) != 0;
}

void CGlobalSupport::RefreshCommandSource()
{
    // The text is looked up now and kept, so a later change of ControlEnable shows only after
    // another call, whereas IsDigitalCommand reads the model each time.
    m_commandSourceText = Text(IsDigitalCommand() ? L"DigOnly" : L"Analog");
}
