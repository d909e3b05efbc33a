// Appends validators, choices and bit entries to a control of a layout or to a parameter description.
#pragma once

#include "common/xml/Node.h"

#include <cstdint>

class CLayoutXMLHelper {
public:
    enum class Range { WholeNumbers, FloatingNumbers };

    CLayoutXMLHelper() = delete;

    /// Replaces the element's validator when it has one.
    static void AddValidator(const xml::Node& element, Range range, const std::wstring& minimum,
                             const std::wstring& maximum);
    static xml::Node AddChoice(const xml::Node& element, const std::wstring& caption, const std::wstring& tag);
    static void AddBitEnumerator(const xml::Node& element, const std::wstring& label, std::uint32_t value,
                                 const std::wstring& tooltip, const std::wstring& status);
};
