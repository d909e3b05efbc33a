/*
 * Fills the DTM's information document from an XML template, supplies the template of its
 * functions document, and sets in such a document whether two of the functions can be started.
 * FillInformation works from the outside in: first the template, then the data of the DTM as a
 * whole, then those of its one device type. UpdateFunctionStatus touches only `enabled` attributes
 * and finds them by `functionId`, so the numbers in the template and the constants in the header
 * have to change together.
 */
#include "dtm/core/DtmDescription.h"

#include "common/DeviceIdentity.h"
#include "dtm/base/CDTMBase.h"
#include "dtm/base/CDTMStateMachine.h"
#include "dtm/documents/CBusInformation.h"
#include "dtm/documents/CDTMInformationDocumentImpl.h"
#include "dtm/documents/CDeviceType.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/runtime/CUserInfo.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/Paths.h"

namespace DtmDescription {
namespace {

// The attributes that are empty here are filled in.
constexpr wchar_t kInformationTemplate[] = LR"(<?xml version='1.0' encoding='UTF-16' ?>
<?xml-stylesheet type='text/xsl' href='DTMStyleSheet.xsl' ?>
<FDT xmlns='x-schema:DTMInformationSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'
     xmlns:fdtappid='x-schema:FDTApplicationIdSchema.xml'>
  <DtmInfo>
    <FDTVersion major='1' minor='2' />
    <fdt:VersionInformation name='' />
    <DtmDeviceTypes>
      <fdt:DtmDeviceType xmlns:fdt='x-schema:FDTDataTypesSchema.xml' manufacturerId='0' deviceTypeId='0'
                         classificationId='positioner'>
        <fdt:VersionInformation name='' />
        <fdt:SupportedLanguages>
          <fdt:LanguageId languageId='1033' />
          <fdt:LanguageId languageId='1031' />
          <fdt:LanguageId languageId='3082' />
          <fdt:LanguageId languageId='1040' />
          <fdt:LanguageId languageId='1046' />
          <fdt:LanguageId languageId='1036' />
          <fdt:LanguageId languageId='1055' />
        </fdt:SupportedLanguages>
        <fdt:BusCategories />
      </fdt:DtmDeviceType>
    </DtmDeviceTypes>
  </DtmInfo>
</FDT>
)";

// Both standard functions begin with enabled='0' and stay that way until UpdateFunctionStatus has
// been run on the document. Identify begins enabled, and nothing here switches it off.
constexpr wchar_t kFunctionsTemplate[] = LR"(<?xml version='1.0' ?>
<FDT xmlns='x-schema:DTMFunctionsSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'
     xmlns:appId='x-schema:FDTApplicationIdSchema.xml'>
  <Functions label='' fdt:name='' help=''>
    <StandardFunction fdt:name='Configuration' help='Use this function to parameterize the device' functionId='2'
                      printableStandardFunction='0'>
      <Status toggle='0' checked='0' enabled='0' hidden='0' separator='0'/>
      <appId:ApplicationId applicationId='fdtOfflineParameterize' />
    </StandardFunction>
    <StandardFunction fdt:name='Online Parameterize' help='Use this function to find out what is happening'
                      functionId='3' printableStandardFunction='0'>
      <Status toggle='0' checked='0' enabled='0' hidden='0' separator='0'/>
      <appId:ApplicationId applicationId='fdtOnlineParameterize' />
    </StandardFunction>
    <Function label='Identify' fdt:name='IdentificationRequest' help='Requests Identity' hasGUI='0' printable='0'
              functionId='12'>
      <Status toggle='0' checked='0' enabled='1' hidden='0' separator='0'/>
    </Function>
  </Functions>
</FDT>
)";

// The path matches `StandardFunction` elements only: 2 gives
// //StandardFunction[@functionId='2']/Status, while 12 would find nothing, because Identify is a
// plain `Function`.
void SetEnabled(const xml::Document& functions, int function, bool enabled)
{
    CXMLUtilities::SetAttributeValue(functions,
                                     L"//StandardFunction[@functionId='" + std::to_wstring(function) + L"']/Status",
                                     L"enabled", enabled ? L"1" : L"0");
}

} // namespace

void FillInformation(CDTMInformationDocumentImpl& document)
{
    using namespace DeviceIdentity;

    // Has to come first, since the later steps fill in elements that the template brings along.
    document.LoadTemplate(kInformationTemplate);
    document.SetFdtVersion(1, 2, 0, 0);
    document.SetVersionInformation(L"Corvistane DTM for Tarno 610", kVendor, L"1.0.0.0", L"2013-09-13");
    // Replaces the two '0' codes of the template; std::to_wstring writes them in decimal.
    document.GetDocument()
        .Select(L"//fdt:DtmDeviceType")
        .SetAttribute(L"manufacturerId", std::to_wstring(kManufacturerCode))
        .SetAttribute(L"deviceTypeId", std::to_wstring(kDeviceTypeCode));

    CDeviceType deviceType;
    // The template holds a single device type, at index 0. If it cannot be had, the version data
    // and codes set above stay, and only the details of the type are left out.
    if (!document.GetDeviceType(0, deviceType))
        return;
    deviceType.SetVersionInfo(kDeviceTypeName, kVendor, kDeviceTypeVersion, L"2013-08-20");
    deviceType.AddBusCategory(kHartBusCategory, L"HART", CDeviceType::Protocol::Required);
    // Built from the module's own directory, so the icon is found whatever the current directory
    // of the process is.
    deviceType.AddDeviceIcon(std::nullopt, CombinePath(GetModuleDirectory(GetOwnModule()), L"Device.ico"));
}

const wchar_t* FunctionsTemplate()
{
    // Points to a constant that lives as long as the module is loaded; the caller must not free
    // it.
    return kFunctionsTemplate;
}

void UpdateFunctionStatus(const CDTMBase& dtm, const xml::Document& functions)
{
    // One control serves both functions, so while it is open neither can be started a second time.
    const bool controlOpen = dtm.GetUIManager().IsControlRegistered(kControlProgId);
    // Configuration depends on the user and not on communication, the online function the other
    // way round. With no control open and communication possible, an observer gets '0' here and
    // '1' below.
    SetEnabled(functions, kConfigurationFunction,
               !controlOpen && dtm.GetUserInfo().GetUserLevel() != UserLevel::Observer);
    SetEnabled(functions, kOnlineParameterizeFunction, !controlOpen && dtm.GetStateMachine().IsCommunicationPossible());
}

} // namespace DtmDescription
