// Turns a UILayoutDescription into navigation entries and generic pages.
#pragma once

#include "common/xml/Node.h"

#include <commctrl.h>

class CGenericApplicationView;
class CNavigationArea;
class IFdtControlFactory;
class ITextResource;
class IUIController;

class CLayoutDescriptionParser {
public:
    /// Without a factory the pages stay empty.
    CLayoutDescriptionParser(IUIController& controller, CNavigationArea& navigation, const ITextResource& texts,
                             IFdtControlFactory* factory)
        : m_controller(controller), m_navigation(navigation), m_texts(texts), m_factory(factory)
    {
    }

    /// A text that is not XML changes nothing. A view that fails throws; the views before it stay.
    void Parse(const std::wstring& text) const;

private:
    /// True when the tree has been rebuilt.
    bool ParseNavigationArea(const xml::Node& document) const;
    void ParseEntry(HTREEITEM parent, const xml::Node& entry) const;
    void ParseGenericView(const xml::Node& view) const;
    void AddControls(const xml::Node& view, CGenericApplicationView& page, int labelWidth) const;

    IUIController& m_controller;
    CNavigationArea& m_navigation;
    const ITextResource& m_texts;
    IFdtControlFactory* m_factory;
};
