/*
 * Chains a read, a put of the selector and a write; the put waits for the read, whose answer
 * carries the selector too.
 */
#include "gui/pages/health/CounterReset.h"

void ResetCounter(CDevicePage& page, const CounterReset& reset, CDevicePage::Step done)
{
    page.Send(ReadOne(reset.readWith), page.Then([&page, reset, done] {
        page.Put(reset.selector, reset.value);
        page.Send(WriteOne(reset.writeWith), done);
    }));
}
