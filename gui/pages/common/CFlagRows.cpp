/*
 * Keeps a row of lamp, mask box and caption for each flag and carries state between these items
 * and the model's status and mask bytes. Create must come first, as it stores the page through
 * which the other methods reach the model. ShowStatus then colours the lamps and ShowMasks starts
 * the following of the mask bytes, while PutMasks turns clicked boxes back into bytes. Each row
 * remembers the check state that it last took from the model, and comparing this with the box is
 * how a click is noticed.
 */
#include "gui/pages/common/CFlagRows.h"

#include "platform/widgets/CArrowLed.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

std::wstring TipKeyOf(const Flag& flag)
{
    // Without a key of its own, a flag with the status StartUpStatus + 2 and the bits 0x0C gets
    // the key "18": 2 * 8 plus the 2 zeros below its lowest bit.
    return *flag.tipKey ? flag.tipKey
                        : std::to_wstring((flag.status - Param::StartUpStatus) * 8 + std::countr_zero(flag.bits));
}

bool MasksAnyOf(std::uint8_t mask, std::uint8_t bits)
{
    // A clear mask bit masks its flag. For the bits 0x06, a mask byte of 0xFB leaves 0x02, which
    // differs from 0x06, so one of the two is masked.
    return (mask & bits) != bits;
}

bool IsThreeState(win::CWindow box)
{
    // The button type is a number in the low bits of the style and not a set of flags, so it is
    // cut out and compared whole.
    const DWORD type = box.Style() & BS_TYPEMASK;
    return type == BS_3STATE || type == BS_AUTO3STATE;
}

} // namespace

void CFlagRows::Create(CPage& page, std::span<const Flag> flags, Captions captions)
{
    m_page = &page;
    for (const Flag& flag : flags) {
        widgets::CLed* lamp = nullptr;
        if (const win::CWindow place = page.Item(flag.id); place.Exists()) {
            lamp = flag.shape == LampShape::Arrow ? &widgets::Place<widgets::CArrowLed>(place)
                                                  : &widgets::Place<widgets::CLed>(place);
            page.SetTooltip(lamp->Handle(), page.Text(TipKeyOf(flag)));
            lamp->SetColour(Colour::kDimGrey);
        }
        // Looked up once: the boxes are shown, disabled and read on every opening and every answer of the masks.
        win::CWindow caption = page.Item(IDC_FLAG_INFO(flag.id));
        // A caption enabled here is forgotten by its row, so that ShowMasks and ShowUnread pass
        // over it and it stays enabled.
        if (captions == Captions::AtOnce) {
            if (caption.Exists())
                caption.Enable();
            caption = {};
        }
        m_rows.push_back({flag, lamp, page.Item(IDC_FLAG_MASK(flag.id)), caption});
        // The handler has its own copy of the flag but refers to this object, which must live as
        // long as the page can pass on clicks.
        page.MapClick(IDC_FLAG_INFO(flag.id), [this, flag] { Explain(flag); });
    }
    if (page.Item(IDC_LEGEND_LED).Exists()) {
        CGlobalSupport::CreateLedRound(page, IDC_LEGEND_LED).SetColour(Colour::kGreen);
        page.Item(IDC_LEGEND_MASK).SetChecked(true);
        page.Item(IDC_LEGEND_INFO).SetChecked(true);
    }
}

bool CFlagRows::IsSet(const Flag& flag) const
{
    return (m_page->Support().GetBitEnumValue(flag.status) & flag.bits) != 0;
}

bool CFlagRows::IsMasked(const Flag& flag) const
{
    return MasksAnyOf(m_page->Support().GetBitEnumValue(MaskOf(flag.status)), flag.bits);
}

COLORREF CFlagRows::ColourOf(const Flag& flag) const
{
    const std::uint8_t status = m_page->Support().GetBitEnumValue(flag.status);
    // The warning bits are tested first: with the bits 0x03, of which 0x01 is a warning, a status
    // of 0x03 gives yellow and 0x02 gives the flag's own colour.
    if ((status & flag.warningBits) != 0)
        return Colour::kYellow;
    return (status & flag.bits) != 0 ? flag.colour : Colour::kDarkGreen;
}

void CFlagRows::ShowStatus() const
{
    m_showsRead = true;
    for (const Row& row : m_rows) {
        if (row.lamp)
            row.lamp->SetColour(ColourOf(row.flag));
    }
}

LRESULT CFlagRows::MaskState(const Flag& flag, win::CWindow box) const
{
    // Holds those of the flag's bits that are masked. For the bits 0x06, the mask 0xF9 gives 0x06,
    // checked; 0xFB gives 0x04, indeterminate or, in a box of two states, checked; 0xFF gives 0,
    // unchecked.
    const std::uint8_t clear = ~m_page->Support().GetBitEnumValue(MaskOf(flag.status)) & flag.bits;
    if (clear == 0)
        return BST_UNCHECKED;
    return clear == flag.bits || !IsThreeState(box) ? BST_CHECKED : BST_INDETERMINATE;
}

void CFlagRows::ShowMasks()
{
    m_showsRead = true;
    std::vector<ParameterId> masks;
    for (const Row& row : m_rows) {
        // Flags that share a status byte share its mask byte too, which goes into the list once.
        if (row.box.Exists() && std::ranges::find(masks, MaskOf(row.flag.status)) == masks.end())
            masks.push_back(MaskOf(row.flag.status));
    }
    FollowModel(*m_page, std::move(masks));
    for (const auto& [flag, lamp, box, caption, shown] : m_rows) {
        for (const win::CWindow item : {box, caption}) {
            if (item.Exists())
                item.Enable();
        }
    }
}

void CFlagRows::ShowMask(Row& row) const
{
    row.shown = MaskState(row.flag, row.box);
    row.box.Send(BM_SETCHECK, *row.shown);
}

void CFlagRows::ShowFromModel()
{
    for (Row& row : m_rows) {
        if (row.box.Exists())
            ShowMask(row);
    }
}

// A box that the user has clicked keeps the click, whatever another window writes meanwhile.
void CFlagRows::OnModelChanged()
{
    for (Row& row : m_rows) {
        if (row.box.Exists() && !IsTouched(row))
            ShowMask(row);
    }
    Shown();
}

bool CFlagRows::IsTouched(const Row& row)
{
    // Until the model has been shown in it, a box has no state to compare with and counts as not
    // clicked.
    return row.shown && row.box.Send(BM_GETCHECK) != *row.shown;
}

bool CFlagRows::IsTouched() const
{
    return std::ranges::any_of(m_rows, [](const Row& row) { return row.box.Exists() && IsTouched(row); });
}

void CFlagRows::ShowUnread() const
{
    // As made, the lamps are grey and the boxes disabled: a page shown for the first time has nothing to take back.
    if (!std::exchange(m_showsRead, false))
        return;
    for (const auto& [flag, lamp, box, caption, shown] : m_rows) {
        if (lamp)
            lamp->SetColour(Colour::kDimGrey);
        // An item that is disabled already, as all are at the first opening, costs the window system nothing more.
        for (const win::CWindow item : {box, caption}) {
            if (item.Exists() && item.IsEnabled())
                item.Enable(false);
        }
    }
}

void CFlagRows::PutMasks(CDevicePage& page) const
{
    struct MaskByte {
        ParameterId id;
        std::uint8_t value;
    };
    std::vector<MaskByte> bytes;
    for (const Row& row : m_rows) {
        const win::CWindow box = row.box;
        if (!box.Exists())
            continue;
        const ParameterId id = MaskOf(row.flag.status);
        auto byte = std::ranges::find(bytes, id, &MaskByte::id);
        // Starting from the model's present value keeps the bits that no clicked box changes.
        // Later rows with the same mask byte work on this same entry, so their changes add up.
        if (byte == bytes.end())
            byte = bytes.insert(byte, {id, page.Support().GetBitEnumValue(id)});
        const LRESULT checked = box.Send(BM_GETCHECK);
        // Checking a box for the bits 0x04 turns 0xFF into 0xFB; unchecking it sets the bit again.
        if (IsTouched(row) && checked != BST_INDETERMINATE)
            byte->value = checked == BST_CHECKED ? byte->value & ~row.flag.bits : byte->value | row.flag.bits;
    }
    // Bytes without a clicked box are put as well, with the value that the model holds.
    for (const auto& [id, value] : bytes)
        page.Put(id, value);
}

void CFlagRows::Explain(const Flag& flag) const
{
    // The button is looked up by its identifier because the row's caption is empty on a page that
    // uses Captions::AtOnce.
    for (const Row& row : m_rows)
        m_page->Item(IDC_FLAG_INFO(row.flag.id)).SetChecked(row.flag.id == flag.id);
    m_page->Support().ShowAlarmText(flag.explanation, m_page->Item(IDC_IMPLICATIONS));
    m_page->Support().ShowAlarmResolution(flag.explanation, m_page->Item(IDC_RESOLUTION));
}
