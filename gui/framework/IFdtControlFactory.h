// Makes generic controls from the elements of a layout description.
#pragma once

#include "gui/framework/IFdtControl.h"

#include <memory>

class IApplicationView;
class ITextResource;
class IUIController;

/// What a new control is given. Nothing of it is shared between two open user interfaces.
struct ControlContext {
    static constexpr int kDefaultLabelWidth = 160;

    IApplicationView& page;
    IUIController& controller;
    const ITextResource* texts = nullptr; ///< for the messages of validators
    int labelWidth = kDefaultLabelWidth;  ///< the same for all controls of a view
};

class IFdtControlFactory {
public:
    virtual ~IFdtControlFactory() = default;

    /// The control with its windows on the page, or null for an element that this factory does not know.
    virtual std::unique_ptr<IFdtControl> CreateControl(const xml::Node& element, const ControlContext& context) = 0;
};

/// The factory to which the standard one passes the elements that it does not know.
using ICustomFdtControlFactory = IFdtControlFactory;
