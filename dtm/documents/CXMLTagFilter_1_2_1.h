// The tag filter of FDT 1.2.1, the form in which the documents are written: it changes nothing.
#pragma once

#include "dtm/documents/CXMLTagFilterBase.h"

class CXMLTagFilter_1_2_1 final : public CXMLTagFilterBase {
public:
    void ParameterDocument(std::wstring&) const override {}
    void InformationDocument(std::wstring&) const override {}
    void FunctionsDocument(std::wstring&) const override {}
};
