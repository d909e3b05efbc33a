/*
 * Writes one engineering value into the configuration memory, where an empty answer means
 * acceptance, then commits the edit session and waits until the DTM has finished the work that
 * follows.
 */
#include "tests/support/pages/DataSet.h"

#include "common/MemoryId.h"
#include "common/RequestType.h"

namespace test {

void SetInTheDataSet(CPageDriver& driver, ParameterId id, const std::wstring& value)
{
    const auto memory = static_cast<long>(Memory::Configuration);
    EXPECT_EQ(driver.Frame().AskText(&IDTMParameterAccess::SetEngineeringValue, memory, static_cast<long>(id), value),
              L"");
    EXPECT_TRUE(driver.Frame().Ask(&IDTMParameterAccess::RequestTransfer, memory,
                                   static_cast<long>(RequestType::CommitEditSession), L""));
    driver.AwaitDtm();
}

} // namespace test
