/*
 * Opens the pressure control page and answers questions about what was sent from the exchanges
 * that the simulated positioner recorded. The count starts after the page's first reads, because
 * Show clears the records once the page is idle.
 */
#include "tests/support/pages/COwedWritesDriver.h"

#include "common/CConversions.h"
#include "common/ItemName.h"

#include <algorithm>

namespace test {
namespace {

constexpr unsigned kWriteList = 201;

} // namespace

COwedWritesDriver::COwedWritesDriver()
{
    // With every saved switch off the page offers the window of its pressure control.
    Device().Set(Param::DipSwSaved, 0);
    Show(ViewId::PressureControl);
}

std::size_t COwedWritesDriver::Commands(unsigned command)
{
    return static_cast<std::size_t>(std::ranges::count(Device().Exchanges(), command, &testbed::Exchange::command));
}

std::size_t COwedWritesDriver::WritesOf(ParameterId variable)
{
    // A list counts once, even if it names the variable twice.
    return static_cast<std::size_t>(std::ranges::count_if(Device().Exchanges(), [&](const testbed::Exchange& each) {
        return each.command == kWriteList && std::ranges::count(Device().Listed(each), variable) > 0;
    }));
}

std::vector<OwedWrite> COwedWritesDriver::Kept()
{
    com::Variant document;
    com::Check(Frame().As<IDTMBaseServices>()->GetItem(com::Bstr(ItemName::kOwedWrites), document.Out()));
    return OwedWrite::Read(document.Str());
}

void COwedWritesDriver::TakeOutOfService(const OwedWrite& write)
{
    // Each variable is set one above its owed value, so the two differ: 20 owed leaves 21 in the
    // positioner.
    for (const OwedWrite::Value& value : write.values)
        Device().Set(value.id, CConversions::to_double(value.value) + 1);
}

} // namespace test
