/*
 * Turns an XML element into a finished control. CreateControl looks up the element's name in a
 * table and calls the maker found there; a name that is not in the table goes to the custom
 * factory, if one is set. The makers share one order: settings that shape the windows come before
 * Create, and whatever writes to a window or moves it comes after. The static Get functions read
 * the attributes, each with a default, so that a missing one does not stop the creation.
 */
#include "gui/controls/CFdtControlFactory.h"

#include "common/CConversions.h"
#include "gui/controls/CFdtButtonControl.h"
#include "gui/controls/CFdtCaptionControl.h"
#include "gui/controls/CFdtComboBoxControl.h"
#include "gui/controls/CFdtImageControl.h"
#include "gui/controls/CFdtPackedAsciiControl.h"
#include "gui/controls/CFdtStaticTextControl.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/validators/CValidatorFactory.h"

#include <cwchar>

namespace {

/// Reads as far as there are digits, after an optional sign: "-1" is -1, and a text without digits 0.
int LenientNumber(const xml::Node& element, const wchar_t* path, const wchar_t* fallback)
{
    // wcstoul accepts a minus sign and wraps the value, and the cast turns it back: "-1" becomes
    // 4294967295 and then -1. "12px" gives 12.
    return static_cast<int>(std::wcstoul(GetXmlNodeValue(element, path, fallback).c_str(), nullptr, 10));
}

std::uint32_t LenientUnsigned(const std::wstring& text)
{
    // Unsigned, so that the highest of 32 bits can be given: "2147483648" sets bit 31. Base 10
    // means that "0x10" stops at the x and gives 0.
    return static_cast<std::uint32_t>(std::wcstoul(text.c_str(), nullptr, 10));
}

int StrictNumber(const xml::Node& element, const wchar_t* path, int fallback)
{
    // Tells a missing attribute apart from a present one; both a missing and an unreadable value
    // end in the fallback.
    const xml::Node node = element.Select(path);
    if (!node)
        return fallback;
    try {
        return static_cast<int>(CConversions::to_long(node.Value()));
    } catch (const std::exception&) {
        return fallback; // a broken size or group must not cost the page its control
    }
}

template <class Control>
std::unique_ptr<Control> Make(const xml::Node& element, const ControlContext& context)
{
    return std::make_unique<Control>(CFdtControlFactory::GetControlId(element), context);
}

/// Text and packed ASCII take any explicit size, the other kinds only a positive one.
void ApplySize(const xml::Node& element, CFdtControlBase& control, int smallest)
{
    // A missing or unreadable size arrives as -1 and fails against either limit, 0 or 1, so the
    // default of the kind stays. A width of "0" is applied to a text control but ignored for a
    // combo box.
    if (const int width = CFdtControlFactory::GetOverwriteWidth(element); width >= smallest)
        control.SetOverwriteWidth(width);
    if (const int height = CFdtControlFactory::GetOverwriteHeight(element); height >= smallest)
        control.SetOverwriteHeight(height);
}

void ApplyTexts(const xml::Node& element, CFdtControlBase& control)
{
    // Needs the created label window, as the label is kept as that window's text.
    control.SetLabel(CFdtControlFactory::GetLabel(element));
    control.SetTag(CFdtControlFactory::GetTag(element));
}

template <class Control>
std::unique_ptr<IFdtControl> MakeText(const xml::Node& element, const ControlContext& context)
{
    auto control = Make<Control>(element, context);
    // Must come before Create, which places and sizes the windows by these metrics; setting them
    // later would move nothing.
    ApplySize(element, *control, 0);
    control->Create();
    ApplyTexts(element, *control);
    control->SetUnit(CFdtControlFactory::GetUnit(element));
    // A text control that is not enabled becomes read-only rather than disabled.
    control->SetReadOnly(!CFdtControlFactory::IsEnabled(element));
    CFdtControlFactory::ApplyLocation(element, *control);
    // A length of 0, a missing one and an unreadable one all leave the control's own limit in
    // place.
    if (const int length = CFdtControlFactory::GetStringLength(element); length > 0)
        control->SetStringLength(length);
    control->SetGroupType(CFdtControlFactory::GetGroupType(element));
    control->SetValidator(CValidatorFactory(context.texts).CreateValidator(element));
    return control;
}

std::unique_ptr<IFdtControl> MakeButton(const xml::Node& element, const ControlContext& context)
{
    auto control = Make<CFdtButtonControl>(element, context);
    control->Create();
    ApplyTexts(element, *control);
    CFdtControlFactory::ApplyLocation(element, *control);
    // The layout element doubles as the first data element, so the button reads its starting state
    // from the same attributes.
    control->Update(element);
    control->SetGroupType(CFdtControlFactory::GetGroupType(element));
    return control;
}

std::unique_ptr<IFdtControl> MakeComboBox(const xml::Node& element, const ControlContext& context)
{
    auto control = Make<CFdtComboBoxControl>(element, context);
    // The limit of 1 keeps the list's default of 150 by 24 pixels when the element gives 0 or a
    // negative size.
    ApplySize(element, *control, 1);
    control->Create();
    ApplyTexts(element, *control);
    control->SetUnit(CFdtControlFactory::GetUnit(element));
    ::EnableWindow(control->List(), CFdtControlFactory::IsEnabled(element));
    CFdtControlFactory::ApplyLocation(element, *control);
    // Sends its rows to the list window, so it has to follow Create. No row is selected until an
    // Update or Refresh.
    control->SetChoices(CFdtControlFactory::GetChoices(element));
    control->SetGroupType(CFdtControlFactory::GetGroupType(element));
    return control;
}

std::unique_ptr<IFdtControl> MakeImage(const xml::Node& element, const ControlContext& context)
{
    auto control = Make<CFdtImageControl>(element, context);
    // Path, resource id, size and action id are all handed over before Create, after which
    // HasImage tells whether there is a picture.
    control->SetImagePath(CFdtControlFactory::GetImagePath(element));
    control->SetResourceId(CFdtControlFactory::GetResourceId(element));
    control->SetImageSize(CFdtControlFactory::GetSize(element));
    control->SetActionId(CFdtControlFactory::GetActionId(element));
    control->Create();
    // Without a picture the control is dropped here and the caller gets null. The custom factory
    // is not asked, since the name was known.
    if (!control->HasImage())
        return nullptr;
    CFdtControlFactory::ApplyLocation(element, *control);
    control->SetGroupType(CFdtControlFactory::GetGroupType(element));
    return control;
}

template <class Control>
std::unique_ptr<IFdtControl> MakeBitEnum(const xml::Node& element, const ControlContext& context,
                                         std::vector<BitEnumEntry> (*readEntries)(const xml::Node&))
{
    auto control = Make<Control>(element, context);
    // The entries are set ahead of Create, unlike the choices of a combo box. Which child elements
    // they come from is decided by the reader passed in: Bit or BitEnumerator.
    control->SetEntries(readEntries(element));
    control->Create();
    ApplyTexts(element, *control);
    CFdtControlFactory::ApplyLocation(element, *control);
    control->SetValidator(CValidatorFactory(context.texts).CreateValidator(element));
    control->SetGroupType(CFdtControlFactory::GetGroupType(element));
    return control;
}

template <class Control>
std::unique_ptr<IFdtControl> MakeStatic(const xml::Node& element, const ControlContext& context, bool grouped)
{
    auto control = Make<Control>(element, context);
    ApplySize(element, *control, 1);
    control->Create();
    ApplyTexts(element, *control);
    CFdtControlFactory::ApplyLocation(element, *control);
    // Without this step the group type of the element is ignored, which is what the caption kind
    // asks for with false.
    if (grouped)
        control->SetGroupType(CFdtControlFactory::GetGroupType(element));
    return control;
}

using Maker = std::unique_ptr<IFdtControl> (*)(const xml::Node&, const ControlContext&);

// Pairs an element name with its maker. Makers are plain function pointers, so a lambda in the
// table must not capture anything.
struct Kind {
    const wchar_t* name;
    Maker make;
};

// A new kind needs an entry here; otherwise its elements go to the custom factory. A name listed
// here cannot be overridden by that factory, because the table is searched first.
const Kind kKinds[] = {
    {L"FdtTextControl", MakeText<CFdtTextControl>},
    {L"FdtPackedAsciiControl", MakeText<CFdtPackedAsciiControl>},
    {L"FdtButtonControl", MakeButton},
    {L"FdtComboBoxControl", MakeComboBox},
    {L"FdtImageControl", MakeImage},
    {L"FdtBitEnumControl",
     [](const xml::Node& element, const ControlContext& context) {
         return MakeBitEnum<CFdtBitEnumControl>(element, context, CFdtControlFactory::GetBits);
     }},
    {L"FdtBitEnumeratedControl",
     [](const xml::Node& element, const ControlContext& context) {
         return MakeBitEnum<CFdtBitEnumeratedControl>(element, context, CFdtControlFactory::GetBitEnumerators);
     }},
    // A caption always takes a row of its own.
    {L"FdtCaptionControl",
     [](const xml::Node& element, const ControlContext& context) {
         return MakeStatic<CFdtCaptionControl>(element, context, false);
     }},
    {L"FdtStaticTextControl",
     [](const xml::Node& element, const ControlContext& context) {
         return MakeStatic<CFdtStaticTextControl>(element, context, true);
     }},
};

} // namespace

void CFdtControlFactory::SetCustomFactory(ICustomFdtControlFactory* custom)
{
    // The factory is held by a plain pointer and not deleted here, so its owner must keep it alive
    // as long as controls are created.
    if (custom)
        m_custom = custom;
}

std::unique_ptr<IFdtControl> CFdtControlFactory::CreateControl(const xml::Node& element, const ControlContext& context)
{
    // Lets a caller pass any child node: a missing node, or one that is no element such as text or
    // a comment, gives null.
    if (!element || !element.IsElement())
        return nullptr;
    const std::wstring name = element.Name();
    for (const Kind& kind : kKinds) {
        // Compares the whole name, including upper and lower case; "fdtTextControl" is not found.
        if (name == kind.name)
            return kind.make(element, context);
    }
    // Null here means that nobody knows the element, so callers have to expect it for each
    // element.
    return m_custom ? m_custom->CreateControl(element, context) : nullptr;
}

int CFdtControlFactory::GetControlId(const xml::Node& element)
{
    return LenientNumber(element, L"./@controlId", L"0");
}

std::wstring CFdtControlFactory::GetLabel(const xml::Node& element)
{
    return GetXmlNodeValue(element, L"./@label");
}

bool CFdtControlFactory::IsEnabled(const xml::Node& element)
{
    // Narrower than ReadEnabled of the controls, which takes boolean words: here "true" counts as
    // not enabled.
    return GetXmlNodeValue(element, L"./@enabled", L"1") == L"1";
}

std::wstring CFdtControlFactory::GetUnit(const xml::Node& element)
{
    return GetXmlNodeValue(element, L"./@unit");
}

std::wstring CFdtControlFactory::GetTag(const xml::Node& element)
{
    return GetXmlNodeValue(element, L"./@tag");
}

POINT CFdtControlFactory::GetLocation(const xml::Node& element)
{
    // The coordinates are read independently, so a Location with only x="120" gives (120, 0).
    return {LenientNumber(element, L".//Location/@x", L"0"), LenientNumber(element, L".//Location/@y", L"0")};
}

std::wstring CFdtControlFactory::GetImagePath(const xml::Node& element)
{
    return GetXmlNodeValue(element, L"./@imagePath");
}

int CFdtControlFactory::GetResourceId(const xml::Node& element)
{
    return LenientNumber(element, L"./@resourceId", L"0");
}

SIZE CFdtControlFactory::GetSize(const xml::Node& element)
{
    return {LenientNumber(element, L"./@width", L"0"), LenientNumber(element, L"./@height", L"0")};
}

int CFdtControlFactory::GetActionId(const xml::Node& element)
{
    // The default is -1 and not 0, so an element without the attribute differs from one that asks
    // for action 0.
    return LenientNumber(element, L"./@actionId", L"-1");
}

int CFdtControlFactory::GetOverwriteWidth(const xml::Node& element)
{
    // -1 lies below both limits of ApplySize, so it works as "no size given" there.
    return StrictNumber(element, L"./OverwriteSize/@controlWidth", -1);
}

int CFdtControlFactory::GetOverwriteHeight(const xml::Node& element)
{
    return StrictNumber(element, L"./OverwriteSize/@controlHeight", -1);
}

int CFdtControlFactory::GetStringLength(const xml::Node& element)
{
    return StrictNumber(element, L"./@stringLength", -1);
}

int CFdtControlFactory::GetGroupType(const xml::Node& element)
{
    // An unreadable group type counts as 0, just like a missing one.
    return StrictNumber(element, L"./@groupType", 0);
}

CChoiceEntry CFdtControlFactory::GetChoices(const xml::Node& element)
{
    CChoiceEntry choices;
    // Collects choices at any depth below the element. Their order in the XML becomes the row
    // order, so the first Choice is index 0. Update of the combo box reads its data in the same
    // way, which lets it compare the two sets.
    for (const xml::Node& choice : element.SelectAll(L".//Choice"))
        choices.Append({choice.Attribute(L"caption"), choice.Attribute(L"tag")});
    return choices;
}

std::vector<BitEnumEntry> CFdtControlFactory::GetBits(const xml::Node& element)
{
    std::vector<BitEnumEntry> bits;
    // Adds no tooltip, unlike GetBitEnumerators; a value without digits becomes 0 and the entry is
    // still added.
    for (const xml::Node& bit : element.SelectAll(L".//Bit"))
        bits.push_back({bit.Attribute(L"label"), LenientUnsigned(bit.Attribute(L"value"))});
    return bits;
}

std::vector<BitEnumEntry> CFdtControlFactory::GetBitEnumerators(const xml::Node& element)
{
    std::vector<BitEnumEntry> entries;
    // A separate element name keeps these entries apart from Bit elements, although both fill the
    // same BitEnumEntry type.
    for (const xml::Node& entry : element.SelectAll(L".//BitEnumerator"))
        entries.push_back(
            {entry.Attribute(L"label"), LenientUnsigned(entry.Attribute(L"value")), entry.Attribute(L"tooltip")});
    return entries;
}

void CFdtControlFactory::ApplyLocation(const xml::Node& element, ILayoutItem& item)
{
    // One coordinate other than 0 is enough: (0, 40) moves the control, while (0, 0), which is
    // also what a missing Location gives, leaves it where it was created. It must follow Create,
    // because the move shifts existing windows.
    if (const POINT at = GetLocation(element); at.x != 0 || at.y != 0)
        item.SetLocation(at.x, at.y);
}
