// What the device last answered of each value, whichever request brought the answer and whatever memory it went to:
// the DTM keeps every answer apart from the values that windows put or edit and that an upload puts back, so that a
// field that shows the device shows only that, and a value that the device has not answered as nothing.
#pragma once

#include "common/ParameterId.h"
#include "gui/framework/descriptors/CParameterDescriptor.h"
#include "idl/Interfaces.h"

#include <memory>
#include <optional>
#include <string>

class CDeviceAnswers {
public:
    explicit CDeviceAnswers(com::Ptr<IDTMParameterAccess> access) : m_access(std::move(access)) {}

    /// The parameter as the device's latest answer has it; null when the device has not answered it since the DTM
    /// was given its channel.
    std::unique_ptr<CParameterDescriptor> Find(ParameterId id) const;
    /// The same, for an enumeration: the caption of the answer's choice; nothing when there is no answer.
    std::optional<std::wstring> Choice(ParameterId id) const;

private:
    com::Ptr<IDTMParameterAccess> m_access;
};
