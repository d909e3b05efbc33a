// Reads the answers of the frame's HART channel to data exchanges.
#pragma once

#include "common/xml/Document.h"
#include "dtm/runtime/HartResponseStatus.h"

class CHartXMLExtractor {
public:
    // A failed load leaves no answer, so that an earlier one cannot be taken for it.
    void LoadXML(const std::wstring& response);

    // A required node that is missing raises ErrorCode::MissingAttribute.
    xml::Node GetNode(const std::wstring& path, bool required) const;
    // Hexadecimal text; empty when the answer carries no data.
    std::wstring GetByteArray() const;
    HartResponseStatus GetStatus() const;

private:
    xml::Document m_document;
};
