// One choice of a selection control: what the user reads, and the value that it stands for.
#pragma once

#include <string>

struct CaptionTagPair {
    std::wstring caption;
    std::wstring tag;
    bool empty = false; ///< marks the stand-in for a position that holds no choice

    bool operator==(const CaptionTagPair& other) const { return caption == other.caption && tag == other.tag; }
};
