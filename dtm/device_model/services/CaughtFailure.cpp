/*
 * Rethrows the exception being handled to sort it by type, so that one catch (...) block can serve
 * all types. Without a current exception, the bare throw would end the process through
 * std::terminate.
 */
#include "dtm/device_model/services/CaughtFailure.h"

#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CStringUtilities.h"

std::wstring DescribeCaughtFailure()
{
    try {
        throw;
    } catch (const CBaseException& failure) {
        return failure.GetDescription();
    } catch (...) {
        return {};
    }
}

std::wstring GetCaughtErrorText(const wchar_t* otherwise)
{
    try {
        throw;
    } catch (const CBaseException& failure) {
        return failure.GetErrorText();
    } catch (const std::exception& failure) {
        return CStringUtilities::FromAnsi(failure.what());
    } catch (...) {
        return otherwise;
    }
}
