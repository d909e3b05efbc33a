// Rewrites the DTM's finished documents into the form of one FDT version.
#pragma once

#include <string>

// No failure reaches the caller: it is traced, and a text that cannot be read stays as it is.
class CXMLTagFilterBase {
public:
    virtual ~CXMLTagFilterBase() = default;

    virtual void ParameterDocument(std::wstring& text) const = 0;
    virtual void InformationDocument(std::wstring& text) const = 0;
    virtual void FunctionsDocument(std::wstring& text) const = 0;
};
