// One Device element of a device list.
#pragma once

#include "common/xml/Node.h"

class CDtmDevice {
public:
    explicit CDtmDevice(xml::Node element) : m_element(std::move(element)) {}

    const xml::Node& GetNode() const { return m_element; }

private:
    xml::Node m_element;
};
