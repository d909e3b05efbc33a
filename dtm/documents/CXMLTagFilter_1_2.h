// Removes and replaces the elements and attributes that FDT 1.2 does not know.
#pragma once

#include "common/xml/Node.h"
#include "dtm/documents/CXMLTagFilterBase.h"

class IDTMStatus;

class CXMLTagFilter_1_2 final : public CXMLTagFilterBase {
public:
    explicit CXMLTagFilter_1_2(const IDTMStatus& status) : m_status(status) {}

    void ParameterDocument(std::wstring& text) const override;
    void InformationDocument(std::wstring& text) const override;
    void FunctionsDocument(std::wstring& text) const override;
    // Works in place on one fdt:DtmDeviceType element, which may be null.
    void DtmDeviceType(const xml::Node& element) const;

private:
    const IDTMStatus& m_status;
};
