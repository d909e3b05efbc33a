/*
 * Turns a bus category into a new address object that the caller owns, or into null, so the result
 * needs a check before use.
 */
#include "dtm/documents/BusInformationFactory.h"

#include "dtm/documents/CMasterSlaveBusInfo.h"
#include "dtm/documents/CSlaveAddressInfo.h"
#include "dtm/runtime/CStringUtilities.h"

std::unique_ptr<CBusInformation> CreateBusInformation(const std::wstring& busCategory)
{
    if (CStringUtilities::IsEqual(busCategory, kMasterSlaveBusCategory, true))
        return std::make_unique<CMasterSlaveBusInfo>();
    if (CStringUtilities::IsEqual(busCategory, kHartBusCategory, true))
        return std::make_unique<CSlaveAddressInfo>();
    return nullptr;
}
