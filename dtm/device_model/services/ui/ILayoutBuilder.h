// The source of the layout description that the DTM offers to its user interface.
#pragma once

#include <string>

class ILayoutBuilder {
public:
    virtual ~ILayoutBuilder() = default;

    /// Reads the layout file below the component's folder; throws CBaseException when it is missing or damaged.
    virtual void LoadLayout(const std::wstring& directory) = 0;
    /// In the language that is current at the time of the call. The same for every memory.
    virtual std::wstring GetLayoutDescription() const = 0;
};
