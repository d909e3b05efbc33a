#include "platform/window/CDialogTemplate.h"

#include "platform/window/CVisualStyles.h"
#include "platform/window/CWindowBase.h"

#include <cstring>
#include <cwchar>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace win {
namespace {

constexpr WORD kExtendedSignature = 0xFFFF;
constexpr WORD kOrdinal = 0xFFFF;
constexpr std::size_t kItemCountOffset = 16;  // after version, signature, help identifier and both styles
constexpr std::size_t kWidthOffset = 22;      // after the item count, x and y
constexpr std::size_t kOldWidthOffset = 14;   // of the old format: after both styles, the item count, x and y
constexpr std::size_t kDialogNameOffset = 26; // after the item count and the dialog's place
constexpr std::size_t kItemFixedSize = 24;    // help identifier, both styles, place and identifier
// The dialog manager scales x and width by a quarter, y and height by an eighth of the base units.
constexpr int kHorizontalUnits = 4;
constexpr int kVerticalUnits = 8;

/// The system classes that a template names by number.
constexpr const wchar_t* kClassOrdinals[] = {L"Button", L"Edit", L"Static", L"ListBox", L"ScrollBar", L"ComboBox"};
constexpr WORD kFirstClassOrdinal = 0x80;

/// Reads a template in words, and fails rather than read past its end.
class CTemplateReader {
public:
    CTemplateReader(const BYTE* bytes, DWORD size) : m_bytes(bytes), m_size(size) {}

    std::size_t Offset() const { return m_offset; }
    void Seek(std::size_t offset) { m_offset = offset; }
    void AlignTo(std::size_t boundary) { m_offset = (m_offset + boundary - 1) / boundary * boundary; }
    bool Skip(std::size_t bytes) { return (m_offset += bytes) <= m_size; }

    std::optional<WORD> Word()
    {
        if (m_offset + sizeof(WORD) > m_size)
            return std::nullopt;
        WORD value = 0;
        std::memcpy(&value, m_bytes + m_offset, sizeof value);
        m_offset += sizeof value;
        return value;
    }

    std::optional<DWORD> Dword()
    {
        const auto low = Word();
        const auto high = Word();
        return low && high ? std::optional<DWORD>(MAKELONG(*low, *high)) : std::nullopt;
    }

    /// A text of zero-terminated words, where it lies in the template.
    const wchar_t* Text()
    {
        const auto* start = reinterpret_cast<const wchar_t*>(m_bytes + m_offset);
        for (auto word = Word(); word; word = Word())
            if (*word == 0)
                return start;
        return nullptr;
    }

    /// A name or a number: the name, or nothing and the number. A missing entry is the empty name.
    bool NameOrNumber(const wchar_t*& name, WORD& number)
    {
        const std::size_t start = m_offset;
        const auto first = Word();
        name = nullptr;
        if (!first)
            return false;
        if (*first == kOrdinal) {
            const auto value = Word();
            number = value.value_or(0);
            return value.has_value();
        }
        m_offset = start;
        name = Text();
        return name != nullptr;
    }

private:
    const BYTE* m_bytes;
    DWORD m_size;
    std::size_t m_offset = 0;
};

} // namespace

CDialogTemplate::CDialogTemplate(int templateId)
{
    const HRSRC resource = ::FindResourceW(ThisModule(), MAKEINTRESOURCEW(templateId), RT_DIALOG);
    const HGLOBAL loaded = resource ? ::LoadResource(ThisModule(), resource) : nullptr;
    const auto* bytes = static_cast<const BYTE*>(loaded ? ::LockResource(loaded) : nullptr);
    if (!bytes)
        throw std::runtime_error("No dialog template " + std::to_string(templateId));
    const DWORD size = ::SizeofResource(ThisModule(), resource);
    m_dialog.resize((size + sizeof(DWORD) - 1) / sizeof(DWORD));
    std::memcpy(m_dialog.data(), bytes, size);
    m_ours = ReadItems(bytes, size);

    CTemplateReader reader(bytes, size);
    reader.Skip(sizeof(WORD));
    const std::size_t widthOffset = reader.Word() == kExtendedSignature ? kWidthOffset : kOldWidthOffset;
    reader.Seek(widthOffset);
    if (const auto width = reader.Word()) {
        m_widthOffset = widthOffset;
        m_width = static_cast<short>(*width);
    }
    if (m_ours) {
        const WORD noItems = 0;
        std::memcpy(reinterpret_cast<BYTE*>(m_dialog.data()) + kItemCountOffset, &noItems, sizeof noItems);
    }
}

void CDialogTemplate::SetWidth(short width)
{
    if (m_widthOffset != 0)
        std::memcpy(reinterpret_cast<BYTE*>(m_dialog.data()) + m_widthOffset, &width, sizeof width);
}

bool CDialogTemplate::ReadItems(const BYTE* bytes, DWORD size)
{
    CTemplateReader reader(bytes, size);
    reader.Skip(sizeof(WORD));
    if (reader.Word() != kExtendedSignature)
        return false;
    reader.Seek(sizeof(DWORD) + sizeof(DWORD) + sizeof(DWORD));
    const auto style = reader.Dword();
    const auto count = reader.Word();
    if (!style || !count)
        return false;
    reader.Seek(kDialogNameOffset);
    const wchar_t* name = nullptr;
    WORD number = 0;
    if (!reader.NameOrNumber(name, number) || !reader.NameOrNumber(name, number) || !reader.Text())
        return false; // menu, class, title
    if (*style & DS_SETFONT && (!reader.Skip(sizeof(WORD) + sizeof(WORD) + 2 * sizeof(BYTE)) || !reader.Text()))
        return false; // size, weight, italic and character set, face

    std::vector<Item> items;
    bool ours = true;
    for (WORD index = 0; index < *count; ++index) {
        reader.AlignTo(sizeof(DWORD));
        Item item{};
        const std::size_t start = reader.Offset();
        const auto helpId = reader.Dword();
        const auto extendedStyle = reader.Dword();
        const auto itemStyle = reader.Dword();
        short place[4] = {};
        if (!helpId || !extendedStyle || !itemStyle || !reader.Skip(sizeof place))
            return false;
        std::memcpy(place, bytes + start + 3 * sizeof(DWORD), sizeof place);
        const auto id = reader.Dword();
        if (!id || reader.Offset() != start + kItemFixedSize)
            return false;
        WORD classNumber = 0;
        WORD textNumber = 0;
        if (!reader.NameOrNumber(item.className, classNumber) || !reader.NameOrNumber(item.text, textNumber))
            return false;
        if (!item.text)
            item.resource = textNumber;
        if (!item.className) {
            const std::size_t system = classNumber - std::size_t{kFirstClassOrdinal};
            if (classNumber < kFirstClassOrdinal || system >= std::size(kClassOrdinals))
                return false;
            item.className = kClassOrdinals[system];
        }
        const auto dataSize = reader.Word();
        if (!dataSize || !reader.Skip(*dataSize))
            return false;
        if (CVisualStyles::ClassOf(item.className) == item.className)
            CWindowBase::RegisterUnlessKnown(item.className); // one of ours, such as the place of a widget
        // What the dialog manager passes on as it is, creation data, is left to it.
        ours = ours && *dataSize == 0;
        item.helpId = *helpId;
        item.extendedStyle = *extendedStyle;
        item.style = *itemStyle;
        item.place = {place[0], place[1], place[2], place[3]};
        item.id = static_cast<int>(*id);
        item.drawn = IsDrawn(item);
        items.push_back(item);
    }
    if (ours)
        m_items = std::move(items);
    return ours;
}

// Only what the static control or the group box would show and do alike: no notifications, border, help, disabled
// look, ellipsis or mnemonic. A text with a tooltip ("caption|tip") keeps its window, which the tooltip needs.
bool CDialogTemplate::IsDrawn(Item& item)
{
    UINT& format = item.format;
    constexpr DWORD kPlain = WS_CHILD | WS_VISIBLE | WS_GROUP;
    constexpr DWORD kStaticOptions = SS_NOPREFIX | SS_CENTERIMAGE;
    if (!item.text || item.id != -1 || item.helpId || (item.extendedStyle & ~WS_EX_NOPARENTNOTIFY) ||
        !(item.style & WS_VISIBLE) || std::wcschr(item.text, L'|'))
        return false;
    if (::lstrcmpiW(item.className, L"Button") == 0) {
        format = DT_SINGLELINE | DT_LEFT;
        item.frame = true;
        return (item.style & ~(kPlain | BS_TYPEMASK)) == 0 && (item.style & BS_TYPEMASK) == BS_GROUPBOX &&
               !std::wcschr(item.text, L'&');
    }
    if (::lstrcmpiW(item.className, L"Static") != 0 || (item.style & ~(kPlain | kStaticOptions | SS_TYPEMASK)) ||
        !(item.style & SS_NOPREFIX))
        return false;
    switch (item.style & SS_TYPEMASK) {
    case SS_LEFT: format = DT_LEFT | DT_WORDBREAK; break;
    case SS_CENTER: format = DT_CENTER | DT_WORDBREAK; break;
    case SS_RIGHT: format = DT_RIGHT | DT_WORDBREAK; break;
    case SS_LEFTNOWORDWRAP: format = DT_LEFT; break;
    default: return false;
    }
    format |= DT_EXPANDTABS | DT_NOPREFIX;
    if (item.style & SS_CENTERIMAGE)
        format |= DT_SINGLELINE | DT_VCENTER;
    return true;
}

const DLGTEMPLATE* CDialogTemplate::Dialog() const
{
    return reinterpret_cast<const DLGTEMPLATE*>(m_dialog.data());
}

std::pair<DWORD, DWORD> CDialogTemplate::WindowStyles(const Item& item)
{
    // As the dialog manager does: an item is a child, and a border is drawn sunken.
    DWORD style = (item.style & ~WS_POPUP) | WS_CHILD;
    DWORD extendedStyle = item.extendedStyle | WS_EX_NOPARENTNOTIFY;
    if (style & WS_BORDER) {
        style &= ~WS_BORDER;
        extendedStyle |= WS_EX_CLIENTEDGE;
    }
    return {style, extendedStyle};
}

std::vector<DrawnText> CDialogTemplate::CreateItems(HWND dialog, const CaptionOf& caption, const PlaceItems& place,
                                                    std::vector<TemplateItem>& windows) const
{
    RECT units{0, 0, kHorizontalUnits, kVerticalUnits};
    ::MapDialogRect(dialog, &units);
    const auto horizontal = [&](LONG value) { return ::MulDiv(value, units.right, kHorizontalUnits); };
    const auto vertical = [&](LONG value) { return ::MulDiv(value, units.bottom, kVerticalUnits); };
    if (!m_ours) {
        PlaceMadeItems(dialog, place, horizontal(m_width));
        return {};
    }
    // Each item is made in its final place: one that is moved afterwards costs as much again.
    std::vector<ItemPlace> places;
    places.reserve(m_items.size());
    for (const Item& item : m_items) {
        places.push_back({item.className,
                          WindowStyles(item).first,
                          {horizontal(item.place.left), vertical(item.place.top),
                           horizontal(item.place.left) + horizontal(item.place.right),
                           vertical(item.place.top) + vertical(item.place.bottom)}});
    }
    if (place)
        place(places, horizontal(m_width));

    std::vector<DrawnText> drawn;
    // A drawn item that begins a group hands that on to the next window, so that the groups of radio buttons and of
    // the arrow keys stay as the template has them.
    bool beginsGroup = false;
    const auto font = reinterpret_cast<WPARAM>(CWindow(dialog).GetFont());
    const bool mayFail = CWindow(dialog).Style() & DS_NOFAILCREATE;
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        const Item& item = m_items[index];
        const RECT& bounds = places[index].bounds;
        auto [style, extendedStyle] = WindowStyles(item);
        if (item.drawn) {
            beginsGroup = beginsGroup || (style & WS_GROUP);
            drawn.push_back({bounds, caption(item.text), item.format, item.frame});
            continue;
        }
        if (std::exchange(beginsGroup, false))
            style |= WS_GROUP;
        // Made with its caption: a text set afterwards costs an item a second round of redrawing and notifying. A
        // resource in place of the text, such as a static's picture, goes as the template writes it, which the
        // control loads out of this module as it does for the dialog manager.
        const std::wstring text = item.text ? caption(item.text) : std::wstring{kOrdinal, item.resource};
        const HWND window =
            ::CreateWindowExW(extendedStyle, CVisualStyles::ClassOf(item.className), text.c_str(), style, bounds.left,
                              bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, dialog,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(item.id)), ThisModule(), nullptr);
        if (!window) {
            if (mayFail)
                continue;
            throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(),
                                    "Cannot create dialog item " + std::to_string(item.id));
        }
        if (item.text)
            windows.push_back({window, item.text});
        if (font)
            ::SendMessageW(window, WM_SETFONT, font, FALSE);
        if (item.helpId)
            ::SetWindowContextHelpId(window, item.helpId);
        if (::SendMessageW(window, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
            ::SendMessageW(dialog, DM_SETDEFID, item.id, 0);
    }
    return drawn;
}

void CDialogTemplate::PlaceMadeItems(HWND dialog, const PlaceItems& place, LONG templateWidth)
{
    if (!place)
        return;
    std::vector<CWindow> items;
    std::vector<std::wstring> classNames;
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        items.emplace_back(child);
        classNames.push_back(items.back().ClassName());
    }
    std::vector<ItemPlace> places;
    for (std::size_t index = 0; index < items.size(); ++index)
        places.push_back({classNames[index].c_str(), items[index].Style(), items[index].Bounds()});
    place(places, templateWidth);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const RECT made = items[index].Bounds();
        if (!::EqualRect(&made, &places[index].bounds))
            items[index].Move(places[index].bounds);
    }
}

} // namespace win
