// What the user interface asks the device model about its presentation.
#pragma once

#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "dtm/device_model/services/ui/ParameterDescriptionKind.h"

#include <memory>
#include <string>

class IParameterDescriptionBuilder;

/// Every answer is XML text. A memory that does not exist throws, except in SetEngineeringValue.
class IUIService {
public:
    virtual ~IUIService() = default;

    /// The view data for the controls of a ListOfControls document.
    virtual std::wstring GetViewData(MemoryId memory, const std::wstring& controlList) = 0;
    /// The view data for the controls of one view of the layout.
    virtual std::wstring GetViewData(MemoryId memory, std::int32_t viewId) = 0;
    virtual std::wstring GetLayoutDescription(MemoryId memory) = 0;

    /// A parameter that the memory does not hold has the empty description and the kind NotPrimitive.
    virtual std::wstring GetParameterDescription(MemoryId memory, ParameterId id, ParameterDescriptionKind& kind) = 0;
    virtual std::wstring GetParameterDescription(MemoryId memory, ParameterId id) = 0;
    /// The description of what the device last answered of the parameter, whichever memory the answer went to; the
    /// empty text for a value that the device has not answered since the DTM was given its channel.
    virtual std::wstring GetAnswerDescription(ParameterId id, ParameterDescriptionKind& kind) = 0;

    /// Changes the model only. Answers the empty text when the value was taken, otherwise why not; never throws.
    virtual std::wstring SetEngineeringValue(MemoryId memory, ParameterId id, const std::wstring& value) = 0;

    /// Null leaves the service without parameter descriptions.
    virtual void SetParameterDescriptionBuilder(std::unique_ptr<IParameterDescriptionBuilder> builder) = 0;
};
