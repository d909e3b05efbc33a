// Makes the device's pages by their view identifiers.
#pragma once

#include "common/ViewId.h"

#include <memory>

class CGlobalSupport;
class CPage;

/// The page, still without a window; null for a view that is no device page.
std::unique_ptr<CPage> CreatePage(ViewId view, CGlobalSupport& support);
