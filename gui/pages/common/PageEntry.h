// A row of the page factory, and the rows that each folder of pages contributes.
#pragma once

#include "common/ViewId.h"
#include "gui/pages/common/CPage.h"

#include <memory>
#include <span>

struct PageEntry {
    ViewId view;
    std::unique_ptr<CPage> (*create)(CGlobalSupport& support);
};

template <class Page>
constexpr PageEntry PageFor(ViewId view)
{
    return {view, [](CGlobalSupport& support) -> std::unique_ptr<CPage> { return std::make_unique<Page>(support); }};
}

std::span<const PageEntry> OverviewPages();
std::span<const PageEntry> ConfigurationPages();
std::span<const PageEntry> CalibrationPages();
std::span<const PageEntry> AlarmPages();
std::span<const PageEntry> HealthPages();
std::span<const PageEntry> DiagnosticPages();
std::span<const PageEntry> TransferPages();
