#include "dtm/documents/CDeviceType.h"

#include "dtm/runtime/CatchRule.h"
#include "tests/dtm/documents/DocumentsFixture.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

using namespace testing;

namespace {

CDeviceType Describe(const std::wstring& content = {}, const std::wstring& attributes = {})
{
    return {L"<FDT xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><fdt:DtmDeviceType " + attributes + L">" + content +
                L"</fdt:DtmDeviceType></FDT>",
            nullptr};
}

template <class Work>
ErrorCode FailureOf(Work work)
{
    try {
        work();
    } catch (...) {
        return CurrentException().GetErrorCode();
    }
    return ErrorCode::NotSpecified;
}

std::vector<std::wstring> Categories(const std::wstring& protocols)
{
    std::vector<std::wstring> ids;
    for (const xml::Node& id : xml::Document::Parse(protocols).SelectAll(L"/FDT/fdt:BusCategories/*/@busCategory"))
        ids.push_back(id.Value());
    return ids;
}

/// The texts below an element, in document order.
std::vector<std::wstring> Texts(const xml::Node& element)
{
    std::vector<std::wstring> texts;
    for (const xml::Node& child : element.Children()) {
        if (!child.IsElement())
            texts.push_back(child.Value());
        for (const std::wstring& text : child.IsElement() ? Texts(child) : std::vector<std::wstring>{})
            texts.push_back(text);
    }
    return texts;
}

} // namespace

TEST(DeviceType, ReadsWhatIsThereAndRefusesWhatIsNot)
{
    CDeviceType type =
        Describe(L"<fdt:VersionInformation name='Valve' date='2013-08-20'/>", L"manufacturerId='48' deviceTypeId='5x'");
    EXPECT_EQ(type.GetVerInfo_Name(), L"Valve");
    EXPECT_EQ(type.GetVerInfo_Vendor(), L"");
    EXPECT_THAT(type.GetVerInfo_Date(true), AllOf(HasSubstr(L"2013"), HasSubstr(L"20"), HasSubstr(L"8")));
    EXPECT_EQ(type.GetManufacturerId(), 48u);
    EXPECT_EQ(FailureOf([&] { type.GetDeviceTypeId(); }), ErrorCode::StandardException);
    EXPECT_EQ(FailureOf([] { Describe().GetVerInfo_Name(); }), ErrorCode::InvalidXPath);
    EXPECT_EQ(FailureOf([] { CDeviceType().GetCurrentDataSetFormat(); }), ErrorCode::NotInitialized);

    EXPECT_EQ(FailureOf([&] { type.LoadFromXML(L"<FDT/>"); }), ErrorCode::InvalidXmlFormat);
    EXPECT_EQ(type.GetVerInfo_Name(), L"Valve");
    EXPECT_TRUE(type.IsDirty());
}

TEST(DeviceType, BuildersKeepTheSchemasOrderAndSurviveStorage)
{
    using Document = CDeviceType::DtmDocument;
    CDeviceType built = Describe(L"<fdt:SupportedLanguages/>");
    built.AddSupportedDataSetFormat(L"too early", DataSetFormatKind::Full, L"");
    built.AddCurrentDataSetFormat(L"old", L"");
    built.AddCurrentDataSetFormat(L"new", L"");
    built.AddSupportedDataSetFormat(L"old", DataSetFormatKind::Partial, L"");
    built.AddDeviceBitmap(DeviceGraphicState::Oem, L"oem.bmp");
    built.AddDtmDocument(DocumentClassification::Help, 1031,
                         {Document::Kind::Executable, L"Hilfe", L"view.exe", L"/de"});
    built.AddDtmDocument(DocumentClassification::Help, 1033,
                         {Document::Kind::Url, L"Help", L"http://example.org/?a&b"});
    built.AddDeviceIcon(std::nullopt, L"first.ico");
    built.AddDeviceIcon(std::nullopt, L"second.ico");
    built.AddBusCategory(L"A", L"Bus", CDeviceType::Protocol::Required);
    built.SetVersionInfo(L"Valve", L"Maker", L"1", L"2020-01-02");

    CDeviceType type;
    type.LoadFromXML(built.WriteToXML());
    EXPECT_FALSE(type.IsDirty());
    EXPECT_TRUE(type.IsEqual(built));
    std::vector<std::wstring> children;
    for (const xml::Node& child : type.GetNode().ChildElements())
        children.push_back(child.BaseName());
    EXPECT_THAT(children, ElementsAre(L"VersionInformation", L"SupportedLanguages", L"BusCategories", L"DeviceIcon",
                                      L"DtmDocuments", L"DeviceBitmap", L"DataSetFormats"));
    EXPECT_EQ(type.GetCurrentDataSetFormat(), L"new");
    EXPECT_EQ(type.GetNode().SelectAll(L"fdt:DataSetFormats/*").size(), 2u);
    EXPECT_EQ(type.GetDeviceBitmap(DeviceGraphicState::Oem), L"oem.bmp");
    EXPECT_THAT(type.GetDtmDocument(DocumentClassification::Help, 1031),
                Optional(FieldsAre(Document::Kind::Executable, L"Hilfe", L"view.exe", L"/de")));
    EXPECT_THAT(type.GetDtmDocument(DocumentClassification::Help, 0),
                Optional(Field(&Document::location, L"http://example.org/?a&b")));
    EXPECT_FALSE(type.GetDtmDocument(DocumentClassification::Help, 1036));

    // A lone icon without a state serves every state, but not once it has company.
    EXPECT_EQ(type.GetDeviceIcon(DeviceGraphicState::Device), L"second.ico");
    type.AddDeviceIcon(DeviceGraphicState::Oem, L"oem.ico");
    EXPECT_EQ(type.GetDeviceIcon(DeviceGraphicState::Device), L"");
    EXPECT_EQ(type.GetDeviceIcon(std::nullopt), L"second.ico");
    EXPECT_TRUE(type.IsDirty());
    EXPECT_FALSE(type.IsEqual(built));
}

TEST(DeviceType, ACategoryThatDoesNotSayCountsAsRequired)
{
    using enum CDeviceType::Protocol;
    CDeviceType type = Describe();
    EXPECT_EQ(FailureOf([&] { type.ExtractRequiredProtocols(); }), ErrorCode::NoProtocols);
    type.AddBusCategory(L"required", L"", Required);
    EXPECT_EQ(FailureOf([&] { type.ExtractSupportedProtocols(); }), ErrorCode::NoProtocols);
    type.AddBusCategory(L"supported", L"", Supported);
    type.AddBusCategory(L"both", L"", SupportedAndRequired);
    type.AddBusCategory(L"silent", L"", Unspecified);

    EXPECT_THAT(Categories(type.ExtractSupportedProtocols()), ElementsAre(L"both", L"supported"));
    EXPECT_THAT(Categories(type.ExtractRequiredProtocols()), ElementsAre(L"both", L"required", L"silent"));
}

TEST(DeviceType, TakesItsInformationFromAFileIfThereIsOne)
{
    const std::filesystem::path file = test::TempFolder() / L"information.txt";
    CDeviceType type = Describe();
    type.ClearDirty();
    type.SetDeviceTypeInformationFromFile(file);
    EXPECT_FALSE(type.IsDirty());

    std::ofstream(file) << std::string("<a & b>\0ignored", 15);
    type.SetDeviceTypeInformationFromFile(file);
    EXPECT_EQ(type.GetDeviceTypeInformation(), L"<a & b>");
    EXPECT_EQ(type.GetDeviceTypeInformationPath(), L"");
}

TEST(DeviceType, AnEmptyDescriptionRefusesEveryOperationThatNeedsItsElement)
{
    using Document = CDeviceType::DtmDocument;
    CDeviceType empty;
    EXPECT_TRUE(empty.IsDirty());
    const std::function<void()> operations[] = {
        [&] { empty.WriteToXML(); },
        [&] { empty.GetNode(); },
        [&] { empty.GetDeviceIcon(std::nullopt); },
        [&] { empty.GetDtmDocument(DocumentClassification::Help, 0); },
        [&] { empty.SetDtmDevTypeID(L"id"); },
        [&] { empty.SetDeviceTypeInformationFromFile(L"nowhere"); },
        [&] { empty.SetVersionInfo(L"Valve", L"", L"", L""); },
        [&] { empty.AddDeviceIcon(std::nullopt, L"a.ico"); },
        [&] {
            empty.AddDtmDocument(DocumentClassification::Help, 0, {Document::Kind::File, L"", L""});
        },
        [&] { empty.AddBusCategory(L"A", L"", CDeviceType::Protocol::Supported); },
        [&] { empty.AddSupportedDataSetFormat(L"A", DataSetFormatKind::Full, L""); },
        [&] { empty.ExtractRequiredProtocols(); },
    };
    for (std::size_t index = 0; index < std::size(operations); ++index)
        EXPECT_EQ(FailureOf(operations[index]), ErrorCode::NotInitialized) << "operation " << index;

    // An empty description copied over a loaded one empties it too.
    CDeviceType loaded = Describe(L"<fdt:VersionInformation name='Valve'/>");
    empty.CopyTo(loaded);
    EXPECT_FALSE(loaded.IsInitialized());
}

TEST(DeviceType, ACopySharesTheElementWithItsSource)
{
    const CDeviceType source = Describe(L"<fdt:VersionInformation name='Valve'/>");
    CDeviceType copy;
    source.CopyTo(copy);
    copy.SetVersionInfo(L"Other", L"Maker", L"2", L"2021-01-01");
    copy.SetDtmDevTypeIDVersion(-1);
    EXPECT_EQ(source.GetVerInfo_Name(), L"Other");
    EXPECT_EQ(FailureOf([&] { source.GetDtmDevTypeIDVersion(); }), ErrorCode::StandardException) << "written signed";
}

TEST(DeviceType, UnderTheNewerFdtVersionAlsoKeepsThePathOfItsInformationFile)
{
    const std::filesystem::path file = test::TempFolder() / L"empty information.txt";
    std::ofstream{file};
    test::FakeStatus status;
    status.version = FdtVersion::V1_2_1;
    CDeviceType type(L"<FDT xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><fdt:DtmDeviceType/></FDT>", &status);
    type.ClearDirty();

    type.SetDeviceTypeInformationFromFile(file);
    EXPECT_EQ(type.GetDeviceTypeInformationPath(), file.wstring());
    EXPECT_FALSE(type.GetNode().Select(L"@deviceTypeInformation")) << "an empty file gives no text";
    EXPECT_TRUE(type.IsDirty());
}

// The data set stores what WriteToXML gives, and a later DTM must write the same again: a text keeps its white space
// whatever its line ends, and white space between elements means nothing.
TEST(DeviceType, ComesBackFromStorageAsItWasWritten)
{
    const struct {
        const wchar_t* content;
        std::vector<std::wstring> texts;
    } cases[] = {
        {L"<fdt:DeviceIcon path='a.ico'/>-\n", {L"-\n"}},
        {L"<fdt:DeviceIcon path='a.ico'/>-\r\n", {L"-\n"}},
        {L"\r\n\t<fdt:DeviceIcon path='a.ico'/>\r\n", {}},
        {L"\n <fdt:DeviceIcon path='a.ico'/> \n", {}},
        {L"<fdt:BusCategories>\n x \n<fdt:BusCategory busCategory='A'/>\n</fdt:BusCategories>y\n",
         {L"\n x \n", L"y\n"}},
    };
    for (const auto& [content, texts] : cases) {
        const std::wstring written = Describe(content).WriteToXML();
        CDeviceType stored;
        stored.LoadFromXML(written);
        EXPECT_EQ(stored.WriteToXML(), written) << content;
        EXPECT_EQ(Texts(stored.GetNode()), texts) << content;
    }
}
