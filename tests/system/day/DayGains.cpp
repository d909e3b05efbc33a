/*
 * Works one gain through the page: the shown value is checked, the new one typed and applied, then
 * the logged writes, the device and the page are compared with it. The held gains must match the
 * device, as they give both the expected display and seven of the eight expected writes.
 */
#include "gui/pages/configuration/CConfig_Cust_GainsIds.h"
#include "tests/system/day/DaySteps.h"

namespace day {

using namespace testing;
using test::Wrote;

void ChangeOpeningPGain(test::CPageDriver& driver, const Gains& held, int newGain)
{
    driver.Show(ViewId::Gains);
    // The cast cuts off a fraction, so a held 12.5 would be looked for as "12".
    EXPECT_EQ(driver.Text(IDC_P_OPEN), std::to_wstring(static_cast<int>(held.openP)));
    EXPECT_EQ(driver.Text(IDC_CLOSE_RATE), std::to_wstring(static_cast<int>(held.closeRate)));

    driver.Type(IDC_P_OPEN, std::to_wstring(newGain));
    driver.Press(IDC_APPLY);
    // Apply writes the whole page in its own order, opening before closing: the other seven as they were read.
    EXPECT_THAT(driver.Device().Writes(),
                ElementsAre(Wrote(Param::PGainMaxOpn, newGain), Wrote(Param::IGainOpn, held.openI),
                            Wrote(Param::DGainBasicOpn, held.openD), Wrote(Param::PGainMaxCls, held.closeP),
                            Wrote(Param::IGainCls, held.closeI), Wrote(Param::DGainBasicCls, held.closeD),
                            Wrote(Param::MinOpenTime, held.openRate), Wrote(Param::MinCloseTime, held.closeRate)));
    EXPECT_EQ(driver.Device().Get(Param::PGainMaxOpn), newGain);
    EXPECT_EQ(driver.Text(IDC_P_OPEN), std::to_wstring(newGain)) << "as read back after the write";
}

} // namespace day
