#include "gui/pages/configuration/CConfig_Cust_Gains.h"

#include "gui/pages/configuration/CConfig_Cust_GainsIds.h"
#include "gui/pages/configuration/GainDial.h"

#include <algorithm>

namespace {

struct Entry {
    ParameterId id;
    int entry;
    int spin;
    double maximum; ///< the catalogue's
};

// In the order in which they are read and written: the opening gains, the closing ones, then the rate limits.
constexpr Entry kEntries[] = {
    {Param::PGainMaxOpn, IDC_P_OPEN, IDC_P_OPEN_SPIN, 32767},
    {Param::IGainOpn, IDC_I_OPEN, IDC_I_OPEN_SPIN, 32767},
    {Param::DGainBasicOpn, IDC_D_OPEN, IDC_D_OPEN_SPIN, 1000},
    {Param::PGainMaxCls, IDC_P_CLOSE, IDC_P_CLOSE_SPIN, 32767},
    {Param::IGainCls, IDC_I_CLOSE, IDC_I_CLOSE_SPIN, 32767},
    {Param::DGainBasicCls, IDC_D_CLOSE, IDC_D_CLOSE_SPIN, 1000},
    {Param::MinOpenTime, IDC_OPEN_RATE, IDC_OPEN_RATE_SPIN, 32767},
    {Param::MinCloseTime, IDC_CLOSE_RATE, IDC_CLOSE_RATE_SPIN, 32767},
};

constexpr int kTimeDecimals = 1;

std::vector<ParameterId> SettingsList()
{
    std::vector<ParameterId> ids = {Param::RotarySwSaved, Param::PARAMETER_Open_LimitF, Param::PARAMETER_Close_LimitF};
    for (const Entry& entry : kEntries)
        ids.push_back(entry.id);
    return ids;
}

std::vector<ParameterId> WriteOrder()
{
    std::vector<ParameterId> ids;
    for (const Entry& entry : kEntries)
        ids.push_back(entry.id);
    return ids;
}

} // namespace

CConfig_Cust_Gains::CConfig_Cust_Gains(CGlobalSupport& support) : CDevicePage(support, IDD_GAINS, L"IDC_STATICGAINS") {}

void CConfig_Cust_Gains::OnInitDialog()
{
    for (std::size_t i = 0; i < kEntryCount; ++i) {
        const Entry& entry = kEntries[i];
        m_fields[i].Create(
            *this, entry.entry, entry.spin,
            {.minimum = 0, .maximum = entry.maximum, .decimals = 0, .step = 1, .pageStep = 10, .nearest = true});
    }
    m_dial = &gain_dial::Create(*this, IDC_GAIN_DIAL);
    MapRequest(IDC_APPLY, &CConfig_Cust_Gains::Apply);
    MapRequest(IDC_RETRIEVE, &CConfig_Cust_Gains::Retrieve);
}

void CConfig_Cust_Gains::Open()
{
    std::vector<ParameterId> ids = SettingsList();
    ids.push_back(kEndOfBatch);
    Send(ReadList(ids), &CConfig_Cust_Gains::ShowSettings);
}

void CConfig_Cust_Gains::Retrieve()
{
    Send(ReadList(SettingsList()), &CConfig_Cust_Gains::ShowSettings);
}

void CConfig_Cust_Gains::Apply()
{
    // Puts go in the order of the parameters, the write in that of the page.
    std::array<std::size_t, kEntryCount> byParameter{};
    for (std::size_t i = 0; i < kEntryCount; ++i)
        byParameter[i] = i;
    std::ranges::sort(byParameter, {}, [](std::size_t i) { return kEntries[i].id; });
    for (const std::size_t i : byParameter)
        m_fields[i].PutInto(*this, kEntries[i].id);
    Send(WriteList(WriteOrder()), &CConfig_Cust_Gains::ShowSettings);
}

void CConfig_Cust_Gains::ShowSettings()
{
    ShowNumber(IDC_OPEN_TIME, Support().GetDoubleValue(Param::PARAMETER_Open_LimitF), kTimeDecimals);
    ShowNumber(IDC_CLOSE_TIME, Support().GetDoubleValue(Param::PARAMETER_Close_LimitF), kTimeDecimals);
    for (std::size_t i = 0; i < kEntryCount; ++i)
        m_fields[i].ShowModel(kEntries[i].id);
    gain_dial::Show(*m_dial, Support());
    EnableButtons(true);
}
