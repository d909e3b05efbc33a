// The four-part version of an FDT schema.
#pragma once

#include <compare>
#include <string>

struct SchemaVersion {
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;

    // Reads the frame's form, one digit a part behind the last dot: "1.21" is 1, 2, 1. Parts that the text lacks keep
    // their values; a text that cannot be read is traced and changes nothing.
    void Parse(const std::wstring& text);
    // The difference of the first parts that differ: positive when this version is the newer one.
    int Compare(const SchemaVersion& other) const;

    auto operator<=>(const SchemaVersion&) const = default;
};
