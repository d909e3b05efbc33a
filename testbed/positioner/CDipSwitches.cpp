/*
 * DipSwSaved holds the truth: writing a single switch changes its bit there, and each Update
 * derives the single switches from it again.
 */
#include "testbed/positioner/CDipSwitches.h"

#include "testbed/positioner/CPositioner.h"

namespace testbed {
namespace {

constexpr ParameterId kFirstSwitch = Param::DipSwSaved_AirAction;
constexpr ParameterId kLastSwitch = Param::DipSwSaved_Spare;

unsigned BitOf(ParameterId id)
{
    // Needs the switches' ids to be consecutive and in bit order.
    return 1u << (id - kFirstSwitch);
}

} // namespace

void CDipSwitches::OnWrite(ParameterId id)
{
    if (id >= kFirstSwitch && id <= kLastSwitch)
        m_device.SetBits(Param::DipSwSaved, BitOf(id), m_device.GetInt(id) != 0);
}

void CDipSwitches::Update()
{
    for (ParameterId id = kFirstSwitch; id <= kLastSwitch; ++id)
        m_device.Publish(id, m_device.GetInt(Param::DipSwSaved) & BitOf(id));
}

} // namespace testbed
