#include "dtm/device_model/services/ui/CUIService.h"

#include "dtm/device_model/CBinaryData.h"
#include "dtm/device_model/services/methods/CHARTMethodBase.h"
#include "dtm/device_model/services/methods/CMethodEnvironment.h"
#include "dtm/device_model/services/methods/COperations.h"
#include "dtm/device_model/services/ui/CLayoutBuilder.h"
#include "dtm/device_model/services/ui/CLayoutXMLHelper.h"
#include "dtm/device_model/services/ui/CParameterDescriptionBuilder.h"
#include "dtm/device_model/services/ui/CUILayoutXMLBuilder.h"
#include "dtm/documents/CUIManager.h"
#include "tests/dtm/device_model/services/SmallModel.h"
#include "tests/dtm/runtime/RuntimeFixture.h"

#include <ctime>
#include <fstream>

using testing::ElementsAre;
using testing::HasSubstr;
using Kind = ParameterDescriptionKind;

class UIService : public SmallModel {
protected:
    class CIdleMethod : public CHARTMethodBase {
    public:
        using CHARTMethodBase::CHARTMethodBase;
        std::wstring Run(const std::wstring&, IMethod*) override { return {}; }
    };

    static std::wstring WriteLayout()
    {
        std::filesystem::create_directory(test::TempFolder() / L"XML");
        std::ofstream(test::TempFolder() / L"XML" / L"UILayout.xml")
            << "<UILayoutDescription><ApplicationArea><GenericView viewId='4'>"
               "<FdtCaptionControl label='{LAYOUT_TAG}'/><FdtTextControl tag='1' label='{half'/>"
               "<Row><FdtTextControl tag='5' enabled='0'/></Row></GenericView>"
               "<GenericView viewId='6'><FdtTextControl tag='1'/><FdtTextControl tag='Unnamed'/></GenericView>"
               "</ApplicationArea></UILayoutDescription>";
        return test::TempFolder().wstring();
    }

    std::wstring Describe(ParameterId id, const std::wstring& path, MemoryId memory = Memory::Configuration)
    {
        return At(ui.GetParameterDescription(memory, id), path);
    }

    std::wstring DataFor(const Texts& tags)
    {
        std::wstring request;
        for (const std::wstring& tag : tags)
            request += L"<Control tag='" + tag + L"'/>";
        return ui.GetViewData(Memory::Configuration, L"<ListOfControls>" + request + L"</ListOfControls>");
    }

    CMethodEnvironment environment{dtm.GetUIManager(), dtm, parameters, nullptr, model, model};
    COperations operations{environment};
    CUIService ui{parameters, model, model, WriteLayout(), &dtm, &operations};
};

TEST_F(UIService, EachValueTypeIsDescribedWithItsKindAndItsOwnParts)
{
    Enter(dataSet, kMode, L"7");
    Enter(dataSet, kServiced, L"2024-02-29");
    const std::tuple<ParameterId, Kind, const wchar_t*, const wchar_t*> cases[] = {
        {kLimit, Kind::Numeric, L"/*/@parameterID", L"1"},
        {kLimit, Kind::Numeric, L"/*/@label", L"Loop current"},
        {kLimit, Kind::Numeric, L"/*/@unit", L"OK"},
        {kLimit, Kind::Numeric, L"/*/@valueType", L"EUInt8"},
        {kLimit, Kind::Numeric, L"//Validator/@*", L"numericRange,10,100"},
        {kLimit, Kind::Numeric, L"/*/@enabled", L"1"},
        {kGain, Kind::Numeric, L"/*/@enabled", L"0"},
        {kGain, Kind::Numeric, L"//Validator/@type", L"numericRange_double"},
        {kMode, Kind::Enumeration, L"//Choice/@*", L"OK,0,##,Cancel,7,Tag"},
        {kMode, Kind::Enumeration, L"/*/@selectedIndex", L"1"},
        {kWideMode, Kind::Enumeration, L"/*/*", L""},
        {kAlarms, Kind::BitEnumeration, L"//BitEnumerator/@status", L"ok,warning,error"},
        {kAlarms, Kind::BitEnumeration, L"//BitEnumerator/@tooltip", L"Tag,,"},
        {kNote, Kind::String, L"/*/@stringLength", L"16"},
        {kServiced, Kind::DateTime, L"/*/@value", L"2024-02-29"},
        {kGroup, Kind::NotPrimitive, L"/*/@*", L""},
        {kAbsent, Kind::NotPrimitive, L"/*/@*", L""},
    };
    for (const auto& [id, expectedKind, path, expected] : cases) {
        Kind kind = Kind::Opaque;
        EXPECT_EQ(At(ui.GetParameterDescription(Memory::Configuration, id, kind), path), expected) << id << path;
        EXPECT_EQ(kind, expectedKind) << id;
    }
}

TEST_F(UIService, OnlyADeviceValueGrowsOld)
{
    std::tm morning{.tm_sec = 7, .tm_min = 5, .tm_hour = 9, .tm_mday = 1, .tm_year = 120, .tm_isdst = -1};
    EXPECT_EQ(Describe(kLimit, L"/*/@available", Memory::Diagnosis), L"1");

    for (CVirtualMemory* memory : {&dataSet, &deviceValues})
        memory->GetParameter(kLimit)->SetTimestamp(::_mktime64(&morning));

    EXPECT_EQ(Describe(kLimit, L"/*/@available", Memory::Diagnosis), L"0");
    EXPECT_EQ(Describe(kLimit, L"/*/@available"), L"1");
    EXPECT_EQ(Describe(kLimit, L"/*/@timestamp"), L"   9   5   7   0");
}

TEST_F(UIService, AValueThatIsTakenIsMarkedAndAuditedAndOneThatIsNotSaysWhy)
{
    EXPECT_THAT(ui.SetEngineeringValue(Memory::Configuration, kLimit, L"101"), HasSubstr(L"100"));
    EXPECT_EQ(ui.SetEngineeringValue(Memory::Configuration, -5, L"1"), L"The parameter does not exist.");
    EXPECT_THAT(model.log.back(), HasSubstr(L"|ParameterID: -5"));
    EXPECT_EQ(ui.SetEngineeringValue(3, kLimit, L"1"), L"The set of parameters does not exist.");
    EXPECT_EQ(Describe(kLimit, L"/*/@modified"), L"0");

    EXPECT_EQ(ui.SetEngineeringValue(Memory::Configuration, kLimit, L"60"), L"");

    EXPECT_EQ(Describe(kLimit, L"/*/@modified"), L"1");
    EXPECT_EQ(Value(deviceValues, kLimit), L"50");
    ASSERT_EQ(model.cached.size(), 1u);
    EXPECT_EQ(At(model.cached[0], L"//AuditTrailVariable/@fdt:display"), L"50,60");
}

TEST_F(UIService, TheLayoutIsTranslatedButADeviceTextInBracesIsNot)
{
    EXPECT_EQ(At(ui.GetLayoutDescription(Memory::Diagnosis), L"//@label"), L"Tag,{half");
    EXPECT_THROW(ui.GetLayoutDescription(3), std::invalid_argument);

    Enter(dataSet, kNote, L"{LAYOUT_MESSAGE}");
    const std::wstring data = ui.GetViewData(Memory::Configuration, 4);

    EXPECT_EQ(At(data, L"/ViewData/*"), L"ControlData,ControlData");
    EXPECT_EQ(At(data, L"/ViewData/ControlData/@value"), L"50,{LAYOUT_MESSAGE}");
    EXPECT_EQ(At(data, L"/ViewData/ControlData/@enabled"), L"1,0");
    EXPECT_EQ(At(ui.GetViewData(Memory::Configuration, 5), L"//*"), L"ViewData");
}

TEST_F(UIService, ADeviceTextThatXmlCannotCarryStillHasAReadableDescription)
{
    const std::uint8_t bytes[16] = {'A', 0x01, '<', 0, 'x'};
    deviceValues.SetRawValue(kNote, bytes);

    EXPECT_EQ(Describe(kNote, L"/*/@value", Memory::Diagnosis), L"A <");
}

TEST_F(UIService, AControlListMayNameMethodsAndWhatIsMissingAndAFailureAnswersNoOldData)
{
    model.names.Add(100, L"SelfTest");
    environment.GetMethodStore().Add(100, std::make_unique<CIdleMethod>(environment, 100, L"", L"LAYOUT_TAG"));

    const std::wstring data = DataFor({L"3", L"-5", L"Absent", L"SelfTest"});

    EXPECT_EQ(At(data, L"/ViewData/*"), L"ControlData,ControlData,ControlData,ControlData");
    EXPECT_EQ(At(data, L"/ViewData/*/@tag"), L"3,SelfTest");
    EXPECT_EQ(At(data, L"/ViewData/*[@onlineMethod='1']/@tooltip"), L"Tag");
    EXPECT_EQ(ui.GetViewData(Memory::Configuration, L"<ListOf"), L"<ViewData />");
}

TEST_F(UIService, ATagThatNamesNothingFailsTheWholeRequest)
{
    const test::TraceLog trace;
    const std::wstring failures[] = {
        DataFor({L"3", L"NoSuchName"}),
        ui.GetViewData(Memory::Configuration, L"<ListOfControls><Control tag='3'/><Control/></ListOfControls>"),
        ui.GetViewData(Memory::Configuration, 6),
    };

    for (const std::wstring& answer : failures)
        EXPECT_EQ(answer, L"<ViewData />");
    EXPECT_EQ(trace.Count("Error in GetViewData()"), 3);
    EXPECT_EQ(At(DataFor({L"3"}), L"/ViewData/*/@tag"), L"3");
}

TEST_F(UIService, TheDescriptionBuilderCanBeRemovedAndReplaced)
{
    ui.SetParameterDescriptionBuilder(nullptr);
    EXPECT_EQ(ui.GetParameterDescription(Memory::Configuration, kLimit), L"<ControlData />");
    EXPECT_EQ(At(DataFor({L"1"}), L"//@*"), L"");

    Enter(dataSet, kLimit, L"20");
    ui.SetParameterDescriptionBuilder(std::make_unique<CParameterDescriptionBuilder>(deviceValues));
    EXPECT_EQ(At(DataFor({L"1"}), L"//@value"), L"20");
}

TEST_F(UIService, AParameterGetsTheControlThatSuitsItsValueTypeOrNone)
{
    constexpr ParameterId kPacked = 50;
    CParameterFactory(dataSet).CreateStringParameter(kPacked, L"Packed", EValueType::EPackedAscii, 8);
    const std::pair<ParameterId, const wchar_t*> cases[] = {
        {kLimit, L"FdtTextControl"},
        {kGain, L"FdtTextControl"},
        {kNote, L"FdtTextControl"},
        {kPacked, L"FdtPackedAsciiControl"},
        {kMode, L"FdtComboBoxControl,ChoiceCollection"},
        {kAlarms, L"FdtBitEnumeratedControl,BitEnumeratorList,BitEnumerator,BitEnumerator,BitEnumerator"},
        {kWideMode, L""},
        {kServiced, L""},
        {kGroup, L""},
    };
    for (const auto& [id, expected] : cases) {
        const xml::Document page = xml::Document::Create();
        CUILayoutXMLBuilder layout(page);
        layout.AddGenericView(1, CUILayoutXMLBuilder::Layout::SingleColumn);
        CLayoutBuilder::AddParameterControl(*dataSet.GetParameter(id), layout, 3);

        EXPECT_EQ(At(page.Xml(), L"//GenericView//*"), expected) << id;
        if (id == kLimit) {
            EXPECT_EQ(At(page.Xml(), L"//GenericView/*/@*"), L"3,Loop current,1");
        }
        if (id == kAlarms) {
            EXPECT_EQ(At(page.Xml(), L"//BitEnumerator/@value"), L"1,2,4");
            // Unlike a description, a page's entry always has a tooltip: that of the empty key without a second text.
            EXPECT_EQ(At(page.Xml(), L"//BitEnumerator/@tooltip"), L"Tag,##,##");
            EXPECT_EQ(At(page.Xml(), L"//BitEnumerator/@status"), L"ok,ok,ok");
        }
    }
}

TEST(LayoutXml, OnlyWhatIsAskedForIsWrittenAndRefinementsGoToTheirOwnKindOfControl)
{
    const xml::Document document = xml::Document::Create();
    CUILayoutXMLBuilder layout(document);
    const auto names = [](const xml::Node& element) {
        Texts found;
        for (const xml::Node& attribute : element.Attributes())
            found.push_back(attribute.Name() + L"=" + attribute.Value());
        return found;
    };

    EXPECT_FALSE(layout.SetGroupType(1));
    EXPECT_THROW(layout.AddCaptionControl(1, L"too early"), com::Error);
    EXPECT_THAT(names(layout.AddGenericView(7, CUILayoutXMLBuilder::Layout::Dummy, true, 31)),
                ElementsAre(L"layoutManager=DummyLayout", L"autoSizeLables=1", L"helpContextId=31", L"viewId=7"));
    EXPECT_THAT(names(layout.AddPackedAsciiControl(1, L"t", L"<a>", 12)),
                ElementsAre(L"controlId=1", L"label=<a>", L"tag=t", L"stringLength=12"));
    const xml::Node box = layout.AddComboBoxControl(2, L"t", L"");
    EXPECT_THAT(names(layout.AddStaticTextControl(3, L"", L"b")), ElementsAre(L"controlId=3", L"label=b"));
    layout.AddOverwriteSize(-1, 40);
    EXPECT_FALSE(layout.AddChoice(L"c", L"0"));
    layout.SetCurrentControl(box);
    EXPECT_FALSE(layout.AddBitEnumerator(L"d", 1, L""));
    EXPECT_TRUE(layout.AddChoice(L"c", L"0"));

    const xml::Node view = document.Select(L"/UILayoutDescription/ApplicationArea/GenericView");
    EXPECT_THAT(names(view.Select(L"FdtStaticTextControl/OverwriteSize")), ElementsAre(L"controlHeight=40"));
    EXPECT_EQ(view.SelectAll(L"FdtComboBoxControl/ChoiceCollection/Choice").size(), 1u);

    CLayoutXMLHelper::AddValidator(box, CLayoutXMLHelper::Range::WholeNumbers, L"0", L"9");
    CLayoutXMLHelper::AddValidator(box, CLayoutXMLHelper::Range::FloatingNumbers, L"", L"2.5");
    ASSERT_EQ(box.SelectAll(L"Validator").size(), 1u);
    EXPECT_THAT(names(box.Select(L"Validator")), ElementsAre(L"type=numericRange_double", L"min=", L"max=2.5"));

    EXPECT_THAT(names(layout.AddGenericView(8, CUILayoutXMLBuilder::Layout::SingleColumn)),
                ElementsAre(L"layoutManager=SingleColumnLayout", L"viewId=8"));
    EXPECT_EQ(document.SelectAll(L"//ApplicationArea/GenericView").size(), 2u);
}

TEST(BinaryData, ReadsOnlyWithinItsSizeAndKeepsItsBytesWhenATextIsBad)
{
    CBinaryData data;
    data.EnsureSize(10);
    data.SetFromString(L"0A1b2C");
    EXPECT_THROW(data.SetFromString(L"0A1"), std::invalid_argument);

    EXPECT_EQ(data.GetSize(), 3u);
    EXPECT_EQ(data.GetCapacity(), 10u);
    EXPECT_EQ(data[1], 0x1B);
    EXPECT_THROW(data[3], std::invalid_argument);
    data.Assign(nullptr, 2);
    EXPECT_THROW(data[0], std::invalid_argument);
}
