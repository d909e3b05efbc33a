// Fills the language texts into a template whose attribute values name text keys in braces.
#pragma once

#include "common/xml/Node.h"

class CTranslator {
public:
    CTranslator() = delete;

    // Works on the node's whole document. Only for the DTM's own templates: in a document from outside, "{X}" is data.
    static void TranslateAttributeValues(const xml::Node& node);
};
