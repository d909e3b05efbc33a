/*
 * Checks that clearing the store, even when empty or twice running, empties its two lists but not
 * its separate value.
 */
#include "gui/pages/overview/CSigDataStorage.h"

#include <gmock/gmock.h>

namespace {

using namespace testing;

TEST(SigDataStorage, ClearEmptiesBothListsAndKeepsTheValue)
{
    CSigDataStorage store;
    store.Clear(); // nothing in it yet
    store.SetValue(12.5);
    store.Append(0, {.samples = {1, 2, 3}});
    // Record n holds n a hundred times, so index 2 must read 2.0 throughout.
    for (int record = 0; record < 3; ++record)
        store.Append(1, {.samples = std::vector<double>(100, record)});
    EXPECT_EQ(store.Count(0), 1);
    EXPECT_EQ(store.Count(1), 3);
    EXPECT_THAT(store.At(1, 2).samples, Each(2.0));

    store.Clear();
    store.Clear();
    EXPECT_EQ(store.Count(0), 0);
    EXPECT_EQ(store.Count(1), 0);
    EXPECT_EQ(store.GetValue(), 12.5);
    EXPECT_THROW(store.Append(2, {}), std::out_of_range);
}

} // namespace
