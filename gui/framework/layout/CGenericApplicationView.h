// A page whose content is not coded but described by a GenericView element.
#pragma once

#include "gui/framework/CApplicationViewBase.h"

class CGenericApplicationView : public CApplicationViewBase {
public:
    CGenericApplicationView();

    /// The first control of an identifier stays; a later one is destroyed with its windows.
    void AddControl(std::unique_ptr<IFdtControl> control);
};
