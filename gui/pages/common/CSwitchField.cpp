/*
 * Remembers in m_shown the position last taken from the model, so that a control standing
 * elsewhere counts as moved by the user and only then changes the byte to be written.
 */
#include "gui/pages/common/CSwitchField.h"

#include "gui/pages/common/CDevicePage.h"
#include "platform/widgets/CSwitch.h"

void CSwitchField::Create(CPage& page, widgets::CSwitch& control, const SwitchSetting& setting)
{
    m_page = &page;
    m_control = &control;
    m_setting = setting;
}

void CSwitchField::ShowModel()
{
    FollowModel(*m_page, {m_setting.parameter});
}

void CSwitchField::ShowFromModel()
{
    m_shown = PositionOf(m_page->Support().GetUInt8Value(m_setting.parameter));
    m_control->SetPosition(*m_shown);
}

int CSwitchField::PositionOf(std::uint8_t value) const
{
    return (value & m_setting.bits) == m_setting.codes[1] ? 1 : 0;
}

void CSwitchField::Undo() const
{
    if (m_shown)
        m_control->SetPosition(*m_shown);
}

int CSwitchField::Position() const
{
    return m_control->GetPosition();
}

bool CSwitchField::IsTouched() const
{
    // Before the first ShowFromModel m_shown is empty, so nothing counts as touched.
    return m_shown && Position() != *m_shown;
}

std::uint8_t CSwitchField::Over(std::uint8_t value) const
{
    if (!IsTouched())
        return value;
    // With bits 0x04 and codes {0x04, 0}, the value 0x35 becomes 0x31 at position 1; the bits
    // outside the mask pass through.
    return static_cast<std::uint8_t>((value & ~m_setting.bits) | m_setting.codes[Position() == 1 ? 1 : 0]);
}

void CSwitchField::PutInto(CDevicePage& page) const
{
    if (IsTouched())
        page.Put(m_setting.parameter, Over(page.Support().GetUInt8Value(m_setting.parameter)));
}
