// The page driver with what the tests of the alarm pages add to it.
#pragma once

#include "tests/support/pages/CPageDriver.h"

namespace test {

class CAlarmPagesDriver : public CPageDriver {
public:
    static constexpr unsigned kReadStatusBlock = 174;

    /// As a frame does that lets the DTM open dialogs of its own.
    void AllowPrinting()
    {
        Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_BOOL(VARIANT_TRUE));
        AwaitDtm();
    }

    /// Ticks until the page has read the status block anew.
    void Poll()
    {
        Device().ClearRecords();
        TickUntil([&] { return Sent(kReadStatusBlock); }, 3);
    }

    bool Sent(unsigned command)
    {
        return std::ranges::any_of(
            Device().Exchanges(), [command](const testbed::Exchange& exchange) { return exchange.command == command; });
    }

    /// The value of the last write of the parameter.
    double Written(ParameterId id)
    {
        const auto& writes = Device().Writes();
        const auto write = std::ranges::find(writes.rbegin(), writes.rend(), id, &testbed::VariableWrite::id);
        if (write == writes.rend())
            throw std::runtime_error("Parameter " + std::to_string(id) + " was not written");
        return write->value;
    }

    std::map<std::wstring, std::wstring> PrintedFields()
    {
        const auto printed = Printed();
        if (printed.size() != 1)
            throw std::runtime_error(std::to_string(printed.size()) + " reports printed");
        return printed[0].fields;
    }
};

} // namespace test
