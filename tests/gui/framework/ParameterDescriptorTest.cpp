/*
 * Feeds XML descriptions to a description factory through a scripted COM object and checks what
 * the descriptors make of them. A test changes the script's text and asks for the same parameter
 * again, which refreshes the descriptor it already holds. One test follows the choices and
 * selected index through unreadable data, the other the value type's code and name.
 */
#include "gui/framework/descriptors/CEnumParameterDescriptor.h"
#include "gui/framework/descriptors/CParameterDescriptionFactory.h"
#include "idl/Interfaces.h"
#include "platform/com/Bstr.h"
#include "platform/com/Object.h"

#include <gmock/gmock.h>

namespace {

constexpr long kEnumeration = 2;
constexpr MemoryId kDevice = 2;
constexpr ParameterId kMode = 7;

/// A DTM that describes every parameter as an enumeration, with whatever text the test gives it.
class CScriptedAccess : public com::Object<com::Dual<IDTMParameterAccess, kSatellite2Library>> {
public:
    // The kind is the same for whatever parameter is asked for, so the factory makes an
    // enumeration descriptor each time. Detach hands the string over to the caller, who must free
    // it by the COM rule for out parameters.
    HRESULT STDMETHODCALLTYPE GetParameterDescription(long, long, long* kind, BSTR* text) override
    {
        *kind = kEnumeration;
        *text = com::Bstr(description).Detach();
        return S_OK;
    }
    // This and the methods below fail on purpose: the descriptors under test need the description
    // alone.
    HRESULT STDMETHODCALLTYPE GetLayoutDescription(long, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetViewData(long, long, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetViewDataForControls(long, BSTR, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetEngineeringValue(long, long, BSTR, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RequestTransfer(long, long, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetUserInterfaceMode(BSTR, long*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Reserved(long, long, long) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CancelMethod(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMethodResponse(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }

    // Read anew at each call, so a changed text takes effect with the next Get.
    std::wstring description;
};

/// Each choice's caption is "C" and its tag.
std::wstring Enumeration(const std::wstring& selectedIndex, std::initializer_list<const wchar_t*> tags)
{
    // The tag "5" becomes a choice with the caption "C5". Tags and index go into the XML
    // unescaped, so they must not hold quotes or markup.
    std::wstring choices;
    for (const wchar_t* tag : tags)
        choices += L"<Choice caption='C" + std::wstring(tag) + L"' tag='" + tag + L"'/>";
    // The timestamp is the same in each description, so a refresh must not wait for it to change.
    return L"<ControlData timestamp='   1   2   3   4' selectedIndex='" + selectedIndex + L"'><ChoiceCollection>" +
           choices + L"</ChoiceCollection></ControlData>";
}

TEST(EnumDescriptor, ARefreshThatCannotReadTheIndexOrAChoiceKeepsTheIndexAndTheChoicesBeforeIt)
{
    const com::Ptr<CScriptedAccess> dtm = com::Make<CScriptedAccess>();
    CParameterDescriptionFactory factory(dtm);
    dtm->description = Enumeration(L"1", {L"0", L"1", L"2"});
    // The pointer is kept for the whole test, which relies on the factory refreshing this object
    // in place and not making a new one.
    const auto* mode = dynamic_cast<const CEnumParameterDescriptor*>(factory.Get(kDevice, kMode));
    ASSERT_NE(mode, nullptr);
    ASSERT_EQ(mode->GetSelectedChoice(), L"C1");

    struct Case {
        std::wstring description;
        std::size_t choices;
        const wchar_t* selected;
    };
    // The order matters, because the index carries over from case to case. It starts at 1, and
    // neither an empty index nor 40000 replaces it, so the second choice stays selected. In the
    // third case the tag "x" ends the reading: 8 and 9 are kept, 10 is lost, and the index remains
    // 1 although 0 was given. The last case is readable throughout and moves it to 0.
    const Case cases[] = {
        {Enumeration(L"", {L"5", L"6", L"7"}), 3, L"C6"},
        {Enumeration(L"40000", {L"3", L"4"}), 2, L"C4"},
        {Enumeration(L"0", {L"8", L"9", L"x", L"10"}), 2, L"C9"},
        {Enumeration(L"0", {L"8", L"9"}), 2, L"C8"},
    };
    for (const Case& each : cases) {
        dtm->description = each.description;
        // Get does the refreshing, so it has to come before the choices are looked at.
        EXPECT_EQ(factory.Get(kDevice, kMode), mode);
        EXPECT_EQ(mode->GetChoices().size(), each.choices) << each.selected;
        EXPECT_EQ(mode->GetSelectedChoice(), each.selected);
    }
}

// The codes that the control tells the types apart by, and the names it leaves Unknown, whatever their case; each
// name stays as the DTM wrote it.
TEST(ParameterDescriptor, GivesTheCodeOfEachTypeThatItTellsApartAndKeepsEveryTypesName)
{
    struct Case {
        const wchar_t* valueType;
        DescribedValueType code;
    };
    constexpr Case kCases[] = {
        {L"EInt24", DescribedValueType::Int24},       {L"euint8", DescribedValueType::UInt8},
        {L"EUINT8", DescribedValueType::UInt8},       {L"EEnum8", DescribedValueType::Enum8},
        {L"EBitEnum8", DescribedValueType::BitEnum8}, {L"EPackedAscii", DescribedValueType::PackedAscii},
        {L"EDate", DescribedValueType::Date},         {L"EEnum16", DescribedValueType::Unknown},
        {L"EBitEnum32", DescribedValueType::Unknown}, {L"EAscii", DescribedValueType::Unknown},
        {L"ETime", DescribedValueType::Unknown},      {L"EUnknownValueType", DescribedValueType::Unknown},
    };
    const com::Ptr<CScriptedAccess> dtm = com::Make<CScriptedAccess>();
    CParameterDescriptionFactory factory(dtm);
    for (const Case& each : kCases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(each.valueType)));
        // There is no ChoiceCollection here; the type attributes must be read all the same.
        dtm->description = L"<ControlData timestamp='   1   2   3   4' parameterType='EPrimitive' valueType='" +
                           std::wstring(each.valueType) + L"' selectedIndex='0'/>";
        // Each case goes to the same parameter, so a code left over from the case before would
        // show: EEnum16 follows EDate and must give Unknown, not Date.
        const auto* described = dynamic_cast<const CParameterDescriptor*>(factory.Get(kDevice, kMode));
        ASSERT_NE(described, nullptr);
        EXPECT_EQ(described->GetValueType(), each.code);
        EXPECT_EQ(described->GetParameterType(), DescribedParameterType::Primitive);
        EXPECT_EQ(described->GetValueTypeName(), each.valueType);
    }
}

} // namespace
