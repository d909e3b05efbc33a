// Prepares a freshly loaded document for path queries.
#pragma once

#include "common/xml/Document.h"

class INamespaceManager {
public:
    virtual ~INamespaceManager() = default;

    virtual void Apply(const xml::Document& document) const = 0;
    virtual void AddNamespace(const std::wstring& prefix, const std::wstring& uri) = 0;
};
