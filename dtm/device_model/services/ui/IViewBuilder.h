// Writes the ViewData document with which a page fills all its controls at once.
#pragma once

#include <cstdint>
#include <string>

class IParameterDescriptionBuilder;
class IVirtualMemory;

/// Never throws: a request that fails is traced and has the empty answer.
class IViewBuilder {
public:
    static constexpr wchar_t kEmptyViewData[] = L"<ViewData />";

    virtual ~IViewBuilder() = default;

    /// For the controls that a ListOfControls document names.
    virtual std::wstring GetViewDataForControls(const std::wstring& request) = 0;
    /// For the controls of a view of the layout.
    virtual std::wstring GetViewDataForView(std::int32_t viewId) = 0;

    virtual void SetMemory(IVirtualMemory& memory) = 0;
    /// Not owned. Without one, every parameter has the empty description.
    virtual void SetDescriptionBuilder(IParameterDescriptionBuilder* builder) = 0;
};
