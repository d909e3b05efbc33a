#include "dtm/documents/CXMLTagFilter_1_2.h"

#include "dtm/documents/CDocumentEditor.h"
#include "dtm/documents/IDTMStatus.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/CatchRule.h"

#include <algorithm>
#include <span>

namespace {

// The identifiers that came with FDT 1.2.1.
constexpr std::wstring_view kNewApplications[] = {L"fdtIdentify", L"fdtCalibration", L"fdtMainOperation",
                                                  L"fdtNetworkManagement"};
// clang-format off
constexpr std::wstring_view kNewClassifications[] = {
    L"universal", L"analyser", L"remoteIO", L"analogCombinedIO", L"digitalCombinedIO", L"recorder", L"controller",
    L"angle", L"limitSwitch", L"converter", L"motor", L"switchboard", L"circuitBreaker", L"powerMonitoring",
    L"distributionPanel", L"contactor", L"protectionStarter", L"softStarter", L"drive", L"axisControl",
    L"motorControlCenter", L"controlValve", L"electrical", L"density", L"quality", L"speedOrRotaryFrequency",
    L"radiation", L"weightMass", L"distanceOrPositionPresence", L"pushButton", L"joystick", L"keypad", L"pilotLight",
    L"stackLight", L"display", L"combinedButtonsAndLights", L"operatorStation", L"generalInput", L"generalOutput",
    L"combinedInputOutput", L"relay", L"timer", L"scanner", L"programmableController",
};
// clang-format on

struct Renaming {
    const wchar_t* from;
    const wchar_t* to;
};

constexpr Renaming kStandardFunctionAttributes[] = {
    {L"printableStandardFunction", L"printable"},
    {L"resizableStandardFunction", L"resizable"},
};

bool IsOneOf(std::span<const std::wstring_view> texts, const std::wstring& text)
{
    return std::ranges::find(texts, text) != texts.end();
}

// The text is replaced only when the whole document has been through the rules.
template <class Rules>
void Rewrite(const IDTMStatus& status, const wchar_t* documentName, std::wstring& text, Rules rules)
{
    const std::wstring context = status.GetTag();
    TraceFailures(context, [&] {
        const xml::Document document = GetXMLLoader().LoadFromString(text);
        rules(document, CDocumentEditor(context, documentName));
        text = document.Xml();
    });
}

// FDT 1.2 offers a standard function that it does not know as an ordinary one, labelled with the application.
void MakeOrdinary(const CDocumentEditor& editor, const xml::Node& standard, const wchar_t* ordinaryName,
                  std::span<const Renaming> attributes)
{
    const std::wstring application =
        CXMLUtilities::GetAttributeValue(standard, L"./appId:ApplicationId", L"applicationId", false);
    if (!IsOneOf(kNewApplications, application))
        return;
    const xml::Node ordinary = CXMLUtilities::CloneNode(standard, ordinaryName);
    ordinary.SetAttribute(L"label", application);
    editor.RemoveFirst(ordinary, L"./appId:ApplicationId", LogLevel::Warning);
    for (const Renaming& attribute : attributes) {
        if (const auto value = ordinary.FindAttribute(attribute.from)) {
            ordinary.SetAttribute(attribute.to, *value);
            editor.RemoveXMLAttribute(ordinary, attribute.from, LogLevel::Warning);
        }
    }
    editor.ReplaceXMLElement(standard, ordinary, LogLevel::Warning);
}

// FDT 1.2 has one icon for all states: the first such, or else the very first.
void KeepOneIcon(const CDocumentEditor& editor, const xml::Node& deviceType)
{
    constexpr wchar_t kState[] = L"deviceGraphicState";
    std::vector<xml::Node> icons = deviceType.SelectAll(L".//fdt:DeviceIcon");
    if (icons.empty())
        return;
    auto kept = std::ranges::find_if(icons, [&](const xml::Node& icon) { return !icon.FindAttribute(kState); });
    if (kept == icons.end()) {
        kept = icons.begin();
        editor.RemoveXMLAttribute(*kept, kState);
    }
    icons.erase(kept);
    for (const xml::Node& icon : icons)
        editor.RemoveXMLElement(icon);
}

} // namespace

void CXMLTagFilter_1_2::ParameterDocument(std::wstring& text) const
{
    Rewrite(m_status, L"ParameterDocument", text, [this](const xml::Document& document, const CDocumentEditor& editor) {
        editor.RemoveXMLAttribute(document.Select(L"//FDT"), L"fdt:modifiedInDevice");
        DtmDeviceType(document.Select(L"//FDT/fdt:DtmDeviceType"));
        editor.RemoveAll(document, L"//fdt:ChannelInformation");
        editor.RemoveAllButFirst(document, L"//DtmDevice/BusInformation", LogLevel::Warning);
        for (const xml::Node& bus : document.SelectAll(L"//BusInformation")) {
            editor.RemoveXMLAttribute(bus, L"fdt:busCategory");
            editor.RemoveFirst(bus, L"fdt:BusRedundancy");
            editor.RemoveAllButFirst(bus, L"(SlaveAddress|MasterSlaveBus|UserDefinedBus)", LogLevel::Warning);
        }
        editor.RemoveAll(document, L"//fdt:SemanticInformation");
        editor.RemoveAll(document, L"(//fdt:LowerRawValue|//fdt:UpperRawValue)");
        editor.RemoveAll(document, L"(//fdt:LowerRange/fdt:StringData|//fdt:LowerRange/fdt:TimeData|"
                                   L"//fdt:UpperRange/fdt:StringData|//fdt:UpperRange/fdt:TimeData)");
    });
}

void CXMLTagFilter_1_2::InformationDocument(std::wstring& text) const
{
    Rewrite(m_status, L"InformationDocument", text,
            [this](const xml::Document& document, const CDocumentEditor& editor) {
                editor.RemoveFirst(document, L"//DtmSchemaPaths");
                const xml::Node version = document.Select(L"//FDTVersion");
                editor.RemoveXMLAttribute(version, L"release");
                editor.RemoveXMLAttribute(version, L"build");
                for (const xml::Node& deviceType : document.SelectAll(L"//DtmDeviceTypes/fdt:DtmDeviceType"))
                    DtmDeviceType(deviceType);
            });
}

void CXMLTagFilter_1_2::FunctionsDocument(std::wstring& text) const
{
    Rewrite(m_status, L"FunctionsDocument", text, [](const xml::Document& document, const CDocumentEditor& editor) {
        editor.RemoveXMLAttribute(document.Select(L"//FDT"), L"defaultFunctionId");
        for (const xml::Node& group : document.SelectAll(L"(//Functions|//StandardFunctions)"))
            editor.RemoveXMLAttribute(group, L"moduleId");

        // In document order: an outer group's copy takes its inner groups as they were, and the inner group that is
        // converted after it is the original, which has left the document.
        for (const xml::Node& group : document.SelectAll(L"//StandardFunctions"))
            MakeOrdinary(editor, group, L"Functions", {});
        for (const xml::Node& function : document.SelectAll(L"//StandardFunction"))
            MakeOrdinary(editor, function, L"Function", kStandardFunctionAttributes);

        for (const xml::Node& id : document.SelectAll(L"//Function/appId:FDTApplicationIds/appId:ApplicationId")) {
            if (IsOneOf(kNewApplications, id.Attribute(L"applicationId")))
                editor.RemoveXMLElement(id, LogLevel::Warning);
        }
    });
}

void CXMLTagFilter_1_2::DtmDeviceType(const xml::Node& element) const
{
    if (!element)
        return;
    const std::wstring context = m_status.GetTag();
    TraceFailures(context, [&] {
        const CDocumentEditor editor(context, L"fdt:DtmDeviceType");
        editor.RemoveXMLAttribute(element, L"deviceTypeInformationPath");
        if (IsOneOf(kNewClassifications, element.Attribute(L"classificationId")))
            editor.RemoveXMLAttribute(element, L"classificationId");
        editor.RemoveXMLAttribute(element, L"dtmDevTypeID");
        editor.RemoveXMLAttribute(element, L"dtmDevTypeIDVersion");
        editor.RemoveAll(element, L".//fdt:BusCategories/fdt:BusCategory/fdt:PhysicalLayer");
        KeepOneIcon(editor, element);
        editor.RemoveFirst(element, L".//fdt:DtmDocuments");
        editor.RemoveAll(element, L".//fdt:DeviceBitmap");
        editor.RemoveFirst(element, L".//fdt:ClassificationIds");
        editor.RemoveFirst(element, L".//fdt:DataSetFormats");
        editor.RemoveFirst(element, L"(.//fdt:DeviceTypeVariants|.//fdt:DeviceTypeVariant)");
    });
}
