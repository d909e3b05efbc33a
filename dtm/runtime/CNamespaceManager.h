// Declares prefixes of the caller's choosing for the path queries on a document.
#pragma once

#include "dtm/runtime/INamespaceManager.h"

class CNamespaceManager final : public INamespaceManager {
public:
    void Apply(const xml::Document& document) const override;
    void AddNamespace(const std::wstring& prefix, const std::wstring& uri) override;

private:
    std::wstring m_declarations;
};
