// The documentation record of one function: a title and its groups of parameters, in the order of their addition.
#pragma once

#include "dtm/device_model/services/documentation/IDocumentation.h"

#include <vector>

struct CDocumentationGroup {
    IDocumentation::GroupId id = IDocumentation::kGeneralGroup;
    std::wstring name;
    std::vector<ParameterId> parameters;
};

struct CFunctionDocumentation {
    std::wstring title;
    std::vector<CDocumentationGroup> groups;
};
