// Collects the descriptions of a view's parameters and methods.
#pragma once

#include "dtm/device_model/services/ui/IViewBuilder.h"

#include <functional>

class ILayoutBuilder;
class IOperations;

class CViewBuilder : public IViewBuilder {
public:
    /// All borrowed; each pointer may be null.
    CViewBuilder(IVirtualMemory& memory, ILayoutBuilder* layout, IParameterDescriptionBuilder* descriptions,
                 IOperations* operations);

    std::wstring GetViewDataForControls(const std::wstring& request) override;
    std::wstring GetViewDataForView(std::int32_t viewId) override;
    void SetMemory(IVirtualMemory& memory) override { m_memory = &memory; }
    void SetDescriptionBuilder(IParameterDescriptionBuilder* builder) override { m_descriptions = builder; }

private:
    // The common frame of both requests: the callback supplies the content, and what it throws is
    // dealt with in one place.
    std::wstring Answer(const std::function<std::wstring()>& describeControls);
    // The tag is a parameter id or a method name; enabled is still the attribute's text.
    std::wstring DescribeControl(const std::wstring& tag, const std::wstring& enabled);
    std::wstring DescribeMethod(const std::wstring& name);

    // Must stay valid until the answer is complete, since Answer hands it on to the description
    // builder.
    IVirtualMemory* m_memory;
    ILayoutBuilder* m_layout;
    // The owner has to set a replacement before it destroys the old builder.
    IParameterDescriptionBuilder* m_descriptions;
    IOperations* m_operations;
};
