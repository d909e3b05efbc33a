#include "gui/framework/layout/CLayoutDescriptionParser.h"

#include "common/CConversions.h"
#include "gui/framework/IFdtControlFactory.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/TextUtilities.h"
#include "gui/framework/XmlUtilities.h"
#include "gui/framework/areas/CNavigationArea.h"
#include "gui/framework/layout/CGenericApplicationView.h"
#include "gui/framework/layout/LayoutManagerFactory.h"
#include "platform/window/CClientDC.h"

#include <algorithm>

namespace {

ViewId ViewIdAt(const xml::Node& element, const wchar_t* attribute)
{
    return static_cast<ViewId>(TextToULong(element.Attribute(attribute)));
}

int GetMaxLabelWidth(const xml::Node& view, HWND page)
{
    const win::CClientDC dc(page);
    LONG widest = 0;
    for (const xml::Node& child : view.ChildElements())
        widest = std::max(widest, win::TextExtent(dc, child.Attribute(L"label")).cx);
    return widest;
}

} // namespace

void CLayoutDescriptionParser::Parse(const std::wstring& text) const
{
    const xml::Document document = LoadXmlDocument(text);
    if (!document)
        return;

    const CNavigationEntry* selected = m_navigation.GetEntry(m_navigation.SelectedItem());
    const ViewId selectedView = selected ? selected->view : ViewId::None;

    const bool rebuilt = ParseNavigationArea(document);
    for (const xml::Node& view : document.SelectAll(L"//GenericView"))
        ParseGenericView(view);

    const HTREEITEM item =
        selectedView != ViewId::None ? m_navigation.FindItem(selectedView) : m_navigation.FirstItem();
    if (rebuilt && item) {
        m_navigation.SelectItem(item);
        m_navigation.Focus();
    }
}

bool CLayoutDescriptionParser::ParseNavigationArea(const xml::Node& document) const
{
    const std::vector<xml::Node> entries = document.SelectAll(L"//NavigationArea/Entry");
    if (!entries.empty())
        m_navigation.RemoveAll();
    for (const xml::Node& entry : entries)
        ParseEntry(nullptr, entry);
    if (GetXmlNodeValue(document, L"//NavigationArea/@hide") == L"1")
        m_controller.HideNavigationPane(true);
    return !entries.empty();
}

void CLayoutDescriptionParser::ParseEntry(HTREEITEM parent, const xml::Node& entry) const
{
    CNavigationEntry* added = m_navigation.AddEntry(ViewIdAt(entry, L"assignedApplicationViewId"),
                                                    entry.Attribute(L"label"), parent, nullptr);
    if (!added)
        return;
    added->tag = entry.Attribute(L"tag");
    for (const xml::Node& child : entry.SelectAll(L"./Entry"))
        ParseEntry(added->item, child);
}

void CLayoutDescriptionParser::ParseGenericView(const xml::Node& view) const
{
    const ViewId id = ViewIdAt(view, L"viewId");
    const bool autoSizeLabels = CConversions::to_bool(view.Attribute(L"autoSizeLables"));

    auto page = std::make_unique<CGenericApplicationView>();
    page->SetViewId(id);
    page->SetController(&m_controller);
    page->SetTextResource(&m_texts);
    const RECT bounds = m_controller.GetViewBounds();
    page->Create(m_controller.GetViewParentWindow(), &bounds);
    page->SetLayoutManager(CreateLayoutManager(GetXmlNodeValue(view, L"./@layoutManager", L"DummyLayout"), *page));
    ::SetWindowContextHelpId(page->Handle(), TextToULong(view.Attribute(L"helpContextId")));
    page->SetFont(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));

    AddControls(view, *page,
                autoSizeLabels ? GetMaxLabelWidth(view, page->Handle()) : ControlContext::kDefaultLabelWidth);
    if (ILayoutManager* manager = page->GetLayoutManager())
        manager->Arrange();

    // Only a page that is complete takes the place of an earlier one.
    m_controller.RemoveView(id);
    m_controller.RegisterView(id, std::move(page));
}

void CLayoutDescriptionParser::AddControls(const xml::Node& view, CGenericApplicationView& page, int labelWidth) const
{
    if (!m_factory)
        return;
    const ControlContext context{page, m_controller, &m_texts, labelWidth};
    for (const xml::Node& element : view.SelectAll(L".//*[@controlId]"))
        page.AddControl(m_factory->CreateControl(element, context));
}
