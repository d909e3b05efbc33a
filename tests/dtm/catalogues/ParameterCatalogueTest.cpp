/*
 * Pins down what the parameter catalogue puts into the device's memory: where the rows' values
 * lie, what a fresh data set starts with, and the ranges, units, texts and names that go with it.
 * The fixture's constructor fills the memory anew for each test, so a value entered in one test
 * does not reach the next. Texts are looked up through the language support by the keys that the
 * rows carry. The name test needs no memory and fills a lookup service of its own.
 */
#include "common/DeviceIdentity.h"
#include "dtm/catalogues/CLookupServiceInitializer.h"
#include "dtm/catalogues/CParameterInitializerCustom.h"
#include "dtm/device_model/services/CLookupService.h"
#include "tests/dtm/device_model/parameters/ParameterFixture.h"

#include <set>

namespace {

std::vector<ParameterRow> AllRows()
{
    std::vector<ParameterRow> rows;
    // The standard rows come first, and the fingerprint below depends on that order.
    for (const auto table : {ParameterCatalogue::StandardRows(), ParameterCatalogue::DeviceSpecificRows()})
        rows.insert(rows.end(), table.begin(), table.end());
    return rows;
}

std::wstring TextOf(std::wstring_view key)
{
    return GetLanguageSupport().GetText(std::wstring(key));
}

class CataloguedParameters : public ParameterFixture {
protected:
    CataloguedParameters() { CParameterInitializerCustom(memory).Initialize(); }

    CPrimitiveParameter& Get(ParameterId id) { return memory.GetPrimitiveParameter(id); }
};

} // namespace

TEST_F(CataloguedParameters, KeepTheLayoutOfStoredDataSets)
{
    EXPECT_EQ(ParameterCatalogue::StandardRows().size(), 1032u);
    EXPECT_EQ(ParameterCatalogue::DeviceSpecificRows().size(), 192u);
    EXPECT_EQ(recorder.log, Texts{});

    // If one of these two changes, data sets that plants have saved no longer load correctly.
    std::uint32_t fingerprint = 0;
    // Each step multiplies by 31, so the order of the rows counts as well as their ids and
    // offsets, and unsigned overflow simply wraps. Id 0 at offset 0 followed by id 1 at offset 4
    // gives 35, the reverse order 33635.
    for (const ParameterRow& row : AllRows())
        fingerprint =
            (fingerprint * 31 + row.id) * 31 + static_cast<std::uint32_t>(Get(row.id).GetValueWrapper().GetOffset());
    EXPECT_EQ(fingerprint, 0x5d8d57bdu);
    // The fingerprint knows only where values start, so a last value that grew would show here
    // alone.
    EXPECT_EQ(buffer.GetSize(), 2508u);
}

TEST_F(CataloguedParameters, StartWithTheirInitialValues)
{
    const std::pair<ParameterId, std::wstring> cases[] = {
        {Param::polling_address, L"1"},
        {Param::manufacturer_id, std::to_wstring(DeviceIdentity::kManufacturerCode)},
        {Param::device_type, std::to_wstring(DeviceIdentity::kDeviceTypeCode)},
        {Param::date, L"2000-01-01"},
        {Param::pv_unit, L"6"},
        {Param::CurveCstY_0, L"1.00"},
        {Param::PARAMETER_PRHighStartLimit, L"1.00"},
        {Param::PARAMETER_VTCnterRateMonitor, L"1"},
        {Param::VALVE_Stem_Diam, L"1.00"},
        {Param::request_preambles, L"0"},
        // 1 lies outside these ranges.
        {Param::PARAMETER_CstRampRate, L"0.00"},
        {Param::PARAMETER_TrainingPeriod, L"0.0"},
        // A download of a fresh data set must not clear the device's counters.
        {Param::VTVCReset, L"0"},
        {Param::ATACReset, L"0"},
        {Param::BTBCReset, L"0"},
        {Param::PTPCReset, L"0"},
        {Param::ValveType, L"0"},
    };
    for (const auto& [id, text] : cases)
        EXPECT_EQ(Get(id).GetValueText(), text) << Get(id).GetName();

    // Initializing leaves ValveType at 0, as checked above, although its own initial value is 254.
    // Applying that value overwrites the 0, so this has to follow the loop.
    Get(Param::ValveType).ApplyInitialValue();
    EXPECT_EQ(Get(Param::ValveType).GetValueText(), L"254");
}

TEST_F(CataloguedParameters, CarryTheirRangesAccessAndUnits)
{
    EXPECT_EQ(RefusalOf(Get(Param::polling_address), L"16"), L"The value must lie between 0 and 15.");
    // These bounds are those of a signed 16-bit count of hundredths: -32768 and 32767 divided by
    // 100.
    EXPECT_EQ(RefusalOf(Get(Param::CurveCstY_3), L"400"), L"The value must lie between -327.68 and 327.67.");
    Enter(Get(Param::TmpSnsrOffset), L"327.67");
    RefusalOf(Get(Param::TmpSnsrOffset), L"-327.68");
    EXPECT_EQ(Get(Param::ControlLocked).GetAccessMode(), EAccessMode::ReadOnly);
    EXPECT_EQ(Get(Param::tag).GetAccessMode(), EAccessMode::ReadWrite);

    // Only sv_unit changes, so sv_value has to follow it while pv_value keeps the unit of the
    // untouched pv_unit.
    Enter(Get(Param::sv_unit), L"7");
    EXPECT_EQ(Get(Param::sv_value).GetUnitText(), L"bar");
    EXPECT_EQ(Get(Param::pv_value).GetUnitText(), L"psi");
}

TEST_F(CataloguedParameters, HaveATextForEveryKey)
{
    // The set holds views and outlives the rows that AllRows copies, so the catalogue's texts must
    // live longer than a copied row.
    std::set<std::wstring_view> keys;
    for (const ParameterRow& row : AllRows()) {
        keys.insert({row.label, row.tooltip, row.unit});
        for (const EnumEntry& entry : row.values)
            keys.insert(entry.textKey);
    }
    keys.erase(L"");
    // A looked-up text that begins with ## counts as missing.
    for (const std::wstring_view key : keys)
        EXPECT_FALSE(TextOf(key).starts_with(L"##")) << TextOf(key);
}

TEST_F(CataloguedParameters, HaveCaptionsThatThePagesCanWorkWith)
{
    for (const EnumEntry& flag : ParameterCatalogue::Find(Param::PriorityBit)->values) {
        const std::wstring number = std::to_wstring(flag.value);
        EXPECT_THAT(TextOf(flag.textKey), testing::StartsWith(number + L" - "));
        EXPECT_TRUE(GetLanguageSupport().HasText(number)) << "no description of flag " << number;
    }

    for (const ParameterId id : {Param::ACT_Size, Param::VALVE_Model}) {
        // The set is made anew for each parameter: a caption may stand in both lists, but not
        // twice in one.
        std::set<std::wstring> captions;
        for (const EnumEntry& model : ParameterCatalogue::Find(id)->values)
            EXPECT_TRUE(captions.insert(TextOf(model.textKey)).second) << TextOf(model.textKey);
    }
    EXPECT_EQ(TextOf(L"OTHER"), TextOf(L"ALLOTHER"));
    EXPECT_EQ(TextOf(L"IDC_RADIO_AUXNC"), TextOf(L"MFC_NC"));

    constexpr int kFirstModelOfEighthMaker = 178, kOther = 254;
    for (const EnumEntry& model : ParameterCatalogue::Find(Param::ACT_Size)->values) {
        if (model.value >= kOther)
            continue;
        // The prefix depends on the model's value: a caption X is looked up as @X for 177 and as
        // @@X for 178, while 254 and above are skipped. The text found must begin with a positive
        // number; wcstod answers 0 where no number starts the text, which fails too.
        const std::wstring key = (model.value >= kFirstModelOfEighthMaker ? L"@@" : L"@") + TextOf(model.textKey);
        EXPECT_GT(std::wcstod(TextOf(key).c_str(), nullptr), 0) << key;
    }

    EXPECT_EQ(TextOf(L"\u00B0C"), L"\u00B0C");
    EXPECT_THAT(TextOf(L"TRAVEL_units_57_EnumDescr"), testing::StartsWith(L"%"));
}

TEST(ParameterNames, FollowTheCatalogueExceptWhereImportsKnowOthers)
{
    CLookupService lookup;
    CLookupServiceInitializer(lookup).Initialize();

    // GetName answers a placeholder for an id without a name, as for 209 below, so whatever is no
    // placeholder counts as named.
    int named = 0;
    for (ParameterId id = 0; id < 1400; ++id)
        named += !lookup.GetName(id).starts_with(L"No name");
    EXPECT_EQ(named, 1216);

    EXPECT_EQ(lookup.GetName(0), L"polling_address");
    EXPECT_EQ(lookup.GetName(1356), L"ResetByExtWdt");
    EXPECT_EQ(lookup.GetName(150), L"VALVE_Flow_Dir");
    EXPECT_EQ(lookup.GetName(209), L"No name for 209");
    EXPECT_EQ(static_cast<ParameterId>(lookup.GetId(L"Slot_0")), 23);
    // GetId throws for a name that it does not know, where GetName answers a placeholder for an
    // unknown id.
    EXPECT_ANY_THROW(lookup.GetId(L"DevVarSlot00"));
}
