// The namespace manager that declares nothing.
#pragma once

#include "dtm/runtime/INamespaceManager.h"

class CNullNamespaceManager final : public INamespaceManager {
public:
    void Apply(const xml::Document&) const override {}
    void AddNamespace(const std::wstring&, const std::wstring&) override {}
};
