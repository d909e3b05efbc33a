// Makes the generic controls of a layout description's elements; what it does not know goes to the custom factory.
#pragma once

#include "gui/controls/CBitEnumControlBase.h"
#include "gui/framework/CChoiceEntry.h"
#include "gui/framework/IFdtControlFactory.h"

/// One for each open user interface, so that its custom factory is that interface's own.
class CFdtControlFactory : public IFdtControlFactory {
public:
    explicit CFdtControlFactory(ICustomFdtControlFactory* custom = nullptr) : m_custom(custom) {}

    /// A null factory changes nothing.
    void SetCustomFactory(ICustomFdtControlFactory* custom);

    std::unique_ptr<IFdtControl> CreateControl(const xml::Node& element, const ControlContext& context) override;

    // Readers of an element, shared with the custom factory. A number that cannot be read takes the default.
    static int GetControlId(const xml::Node& element);
    static std::wstring GetLabel(const xml::Node& element);
    /// True only for "1", which is also what a missing attribute means.
    static bool IsEnabled(const xml::Node& element);
    static std::wstring GetUnit(const xml::Node& element);
    static std::wstring GetTag(const xml::Node& element);
    /// Of the first Location below the element, at any depth.
    static POINT GetLocation(const xml::Node& element);
    static std::wstring GetImagePath(const xml::Node& element);
    static int GetResourceId(const xml::Node& element);
    static SIZE GetSize(const xml::Node& element);
    static int GetActionId(const xml::Node& element);
    /// -1 when the element does not ask for a size.
    static int GetOverwriteWidth(const xml::Node& element);
    static int GetOverwriteHeight(const xml::Node& element);
    static int GetStringLength(const xml::Node& element);
    static int GetGroupType(const xml::Node& element);
    static CChoiceEntry GetChoices(const xml::Node& element);
    static std::vector<BitEnumEntry> GetBits(const xml::Node& element);
    static std::vector<BitEnumEntry> GetBitEnumerators(const xml::Node& element);

    /// Moves the control when the element gives a location other than the origin.
    static void ApplyLocation(const xml::Node& element, ILayoutItem& item);

private:
    ICustomFdtControlFactory* m_custom;
};
