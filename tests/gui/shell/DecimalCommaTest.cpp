// A user whose numbers have a decimal comma: the pages show and take numbers as such a user writes them, and what goes
// to the device and into files keeps its value, also when the file is read again with a decimal point.
//
// The user's separators are a setting of the whole Wine prefix, so the suite runs alone and puts them back.

#include "gui/pages/common/CGlobalSupport.h"
#include "gui/pages/common/PageIds.h"
#include "gui/pages/configuration/CConfig_Cust_CharIds.h"
#include "gui/pages/configuration/CSetPointPairIds.h"
#include "tests/support/pages/CPageDriver.h"

namespace {

using namespace testing;
using test::Wrote;

constexpr int kPoints = 21;

std::wstring UserSetting(LCTYPE item)
{
    wchar_t text[16] = {};
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text, std::size(text));
    return text;
}

/// The user's decimal and thousands separators, for as long as it lives.
class CSeparators {
public:
    CSeparators(const wchar_t* decimal, const wchar_t* thousands)
        : m_decimal(UserSetting(LOCALE_SDECIMAL)), m_thousands(UserSetting(LOCALE_STHOUSAND))
    {
        Set(decimal, thousands);
    }
    ~CSeparators() { Set(m_decimal.c_str(), m_thousands.c_str()); }

    static void Set(const wchar_t* decimal, const wchar_t* thousands)
    {
        ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, thousands);
        ::SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal);
    }

private:
    std::wstring m_decimal;
    std::wstring m_thousands;
};

class DecimalCommaSerial : public Test {
protected:
    void SetUp() override { ASSERT_EQ(UserSetting(LOCALE_SDECIMAL), L",") << "the system keeps the setting"; }

    CSeparators separators{L",", L"."};
    test::CPageDriver driver;
};

TEST_F(DecimalCommaSerial, ASettingIsShownTypedAndWrittenWithItsValue)
{
    driver.Device().Set(Param::PARAMETER_TightShutoffUpr, 95.25);
    driver.Device().Set(Param::PARAMETER_TightShutoffLwr, 2.5);
    driver.Show(ViewId::Cutoff);
    EXPECT_EQ(driver.Text(IDC_UPPER_VALUE), L"95,3");
    EXPECT_EQ(driver.Text(IDC_LOWER_VALUE), L"2,5");

    driver.Type(IDC_LOWER_VALUE, L"3,5");
    driver.Type(IDC_UPPER_VALUE, L"60,5");
    driver.Press(IDC_APPLY);
    EXPECT_THAT(driver.Device().Writes(), ElementsAre(Wrote(Param::PARAMETER_TightShutoffLwr, 3.5),
                                                      Wrote(Param::PARAMETER_TightShutoffUpr, 60.5)));
}

// Such a user's thousands separator is the point, which parts only groups of three digits: "1.5" is no fifteen.
TEST_F(DecimalCommaSerial, TakesAThousandsPointOnlyBeforeAGroupOfThreeDigits)
{
    const std::pair<const wchar_t*, std::optional<double>> cases[] = {
        {L"1,5", 1.5}, {L"1.500", 1500}, {L"1.500,25", 1500.25}, {L"1.5", std::nullopt}, {L"1,500.000", std::nullopt}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(CGlobalSupport::TextToDouble(text), number) << PrintToString(std::wstring(text));
}

TEST_F(DecimalCommaSerial, ACurveKeepsItsValuesThroughTheDeviceAndItsFile)
{
    for (int i = 0; i < kPoints; ++i) {
        driver.Device().Set(Param::CurveCstX_00 + i, 5 * i);
        driver.Device().Set(Param::CurveCstY_0 + i, 5 * i);
    }
    driver.Device().Set(Param::CurveCstY_0 + 5, 12.34);
    driver.Device().Set(Param::CharacterizationCurveSelect, 6);
    VARIANT_BOOL done = VARIANT_FALSE;
    ASSERT_HRESULT_SUCCEEDED(driver.Frame().Dtm()->PrivateDialogEnabled(VARIANT_TRUE, &done));
    driver.Show(ViewId::CustomCharacterization);
    EXPECT_EQ(driver.Text(IDC_OUTPUT(5)), L"12,3");

    driver.Type(IDC_OUTPUT(6), L"30,7");
    driver.Press(IDC_APPLY);
    EXPECT_NEAR(driver.Device().Get(Param::CurveCstY_0 + 6), 30.7, 1e-6);

    driver.ChooseFile(L"comma.curve");
    driver.Press(IDC_SAVE);
    driver.Press(IDC_RESET_CURVE);
    driver.Type(IDC_OUTPUT(6), L"1");
    // Read by a user whose numbers have a point, the file gives the same curve.
    CSeparators::Set(L".", L",");
    driver.ChooseFile(L"comma.curve");
    driver.Press(IDC_LOAD);
    EXPECT_EQ(driver.Text(IDC_OUTPUT(5)), L"12.3");
    EXPECT_EQ(driver.Text(IDC_OUTPUT(6)), L"30.7");
    EXPECT_THAT(driver.Dialogs(), IsEmpty());
}

} // namespace
