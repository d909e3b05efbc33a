// Tells whether two XML trees carry the same attributes with the same values.
#pragma once

#include "common/xml/Node.h"

class CXMLComparer {
public:
    CXMLComparer() = delete;

    // Order, text content and namespace declarations do not count.
    static bool IsEqual(const xml::Node& first, const xml::Node& second);
};
