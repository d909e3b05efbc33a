/*
 * Checks how the control factory turns an XML element into a control: which element names it makes
 * itself, how it reads numbers from attributes, and how size, location, group and validators reach
 * the result. Element names it does not know go to a custom factory if one is set and otherwise
 * give null. The attribute readers are static and are tried directly on an element, without making
 * a control.
 */
#include "gui/controls/CFdtComboBoxControl.h"
#include "gui/controls/CFdtTextControl.h"
#include "tests/gui/controls/ControlFixture.h"

namespace {

using namespace testing;

/// Remembers the names of the elements that reach it.
class CRecordingFactory : public ICustomFdtControlFactory {
public:
    std::unique_ptr<IFdtControl> CreateControl(const xml::Node& element, const ControlContext&) override
    {
        names.push_back(element.Name());
        // Null is handed back because the tests look at the recorded names and need no control.
        return nullptr;
    }
    std::vector<std::wstring> names;
};

class ControlFactory : public test::ControlTest {
protected:
    static xml::Node Element(const std::wstring& text)
    {
        // The documents stay in a static list, so a returned node does not outlive the document it
        // belongs to.
        static std::vector<xml::Document> kept;
        kept.push_back(LoadXmlDocument(text));
        return kept.back().Root();
    }
};

TEST_F(ControlFactory, MakesEachKnownKindAndHandsTheRestToTheCustomFactory)
{
    for (const wchar_t* kind :
         {L"FdtTextControl", L"FdtPackedAsciiControl", L"FdtButtonControl", L"FdtComboBoxControl", L"FdtBitEnumControl",
          L"FdtBitEnumeratedControl", L"FdtCaptionControl", L"FdtStaticTextControl"}) {
        const auto control = Make(std::wstring(L"<") + kind + L" controlId='3' tag='t'/>");
        ASSERT_NE(control, nullptr) << kind;
        EXPECT_EQ(control->GetTypeName(), kind);
        EXPECT_EQ(control->GetControlId(), 3);
        EXPECT_EQ(control->GetTag(), L"t");
    }

    // Element names are case-sensitive: with a small f the name is unknown, and no custom factory
    // is set yet.
    EXPECT_EQ(Make(L"<fdtTextControl controlId='3'/>"), nullptr);
    CRecordingFactory custom;
    factory.SetCustomFactory(&custom);
    // Setting null does not remove the custom factory, since both elements below still reach it.
    factory.SetCustomFactory(nullptr);
    Make(L"<fdtTextControl controlId='3'/>");
    // The bar is not among the kinds the factory makes itself, so its element is passed on too.
    Make(L"<FdtBarControl controlId='4'/>");
    EXPECT_THAT(custom.names, ElementsAre(L"fdtTextControl", L"FdtBarControl"));
}

TEST_F(ControlFactory, ReadsNumbersLenientlyOrStrictlyAsTheAttributeWants)
{
    // The lenient readers take leading digits, so 12abc gives 12 and x gives 0. The strict ones
    // reject the whole text, so 1x and the empty width give -1.
    const xml::Node element = Element(L"<E controlId='12abc' resourceId='x' stringLength='1x' groupType='2'>"
                                      L"<OverwriteSize controlWidth='' controlHeight='30'/>"
                                      L"<Deep><Location x='0' y='5'/></Deep><Location x='9' y='9'/></E>");
    EXPECT_EQ(CFdtControlFactory::GetControlId(element), 12);
    EXPECT_EQ(CFdtControlFactory::GetResourceId(element), 0);
    EXPECT_EQ(CFdtControlFactory::GetActionId(element), -1);
    EXPECT_EQ(CFdtControlFactory::GetStringLength(element), -1) << "a broken number takes the default";
    EXPECT_EQ(CFdtControlFactory::GetOverwriteWidth(element), -1);
    EXPECT_EQ(CFdtControlFactory::GetOverwriteHeight(element), 30);
    EXPECT_EQ(CFdtControlFactory::GetGroupType(element), 2);
    EXPECT_EQ(CFdtControlFactory::GetLocation(element).y, 5) << "the first Location at any depth";
    EXPECT_TRUE(CFdtControlFactory::IsEnabled(element));
    // A missing attribute means enabled, but the word true does not.
    EXPECT_FALSE(CFdtControlFactory::IsEnabled(Element(L"<E enabled='true'/>")));
}

TEST_F(ControlFactory, AppliesSizeLocationAndGroupAsEachKindTakesThem)
{
    // The text control takes a width of 0 literally, whereas the combo box and the static text
    // keep their default width for it.
    const std::wstring size = L"<OverwriteSize controlWidth='0'/>";
    const auto text = Make(L"<FdtTextControl controlId='1' groupType='1'>" + size + L"</FdtTextControl>");
    EXPECT_EQ(win::CWindow(dynamic_cast<CFdtTextControl&>(*text).Field()).Bounds().right -
                  win::CWindow(dynamic_cast<CFdtTextControl&>(*text).Field()).Bounds().left,
              0);
    EXPECT_EQ(text->GetLayoutItem().GetGroupType(), 1);

    // An x of 0 does not keep the location from being applied.
    const auto moved = Make(L"<FdtStaticTextControl controlId='2'><Location x='0' y='5'/></FdtStaticTextControl>");
    EXPECT_EQ(moved->GetLayoutItem().GetLocation().y, 5);
    const auto kept = Make(L"<FdtStaticTextControl controlId='3'><Location x='0' y='0'/></FdtStaticTextControl>");
    EXPECT_EQ(kept->GetLayoutItem().GetLocation().y, 0);
}

TEST_F(ControlFactory, GivesTheValidatorsTheTextsOfItsOwnInterface)
{
    const auto text =
        Make(L"<FdtTextControl controlId='1'><Validator type='numericRange_double' min='1' max='2'/></FdtTextControl>");
    const win::CWindow field(dynamic_cast<CFdtTextControl&>(*text).Field());
    // The character goes straight to the field as if typed, so the validator runs at once. Its
    // message arrives as a tooltip on the page, with the text supplied by the provider in the
    // control context.
    field.Send(WM_CHAR, L'x');
    EXPECT_EQ(text->GetStatusLevel(), StatusLevel::Invalid);
    EXPECT_THAT(page.tooltips, Contains(Pair(_, L"Input is not a valid floating number")));
}

} // namespace
