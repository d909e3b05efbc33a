/*
 * Sorts the exception in flight by type and turns it into a CBaseException plus three texts for
 * the trace. Classify does the sorting; CurrentException keeps the exception and
 * TraceCurrentException logs the texts. Both need an active catch block, because a bare throw
 * without one ends the process through std::terminate.
 */
#include "dtm/runtime/CatchRule.h"

#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/IBaseExceptionAdapter.h"
#include "platform/com/Bstr.h"
#include "platform/com/Error.h"

namespace {

struct Failure {
    CBaseException exception;
    // The error's own location for a CBaseException or an adapter, otherwise the place that caught
    // it.
    std::wstring traceLocation;
    std::wstring traceMessage;
    std::wstring traceDetails;
};

Failure Classify(const Here& where)
{
    const std::wstring location = where;
    const auto described = [&](CBaseException exception, std::wstring message) {
        // The description must be read before the exception is moved into the result.
        std::wstring details = exception.GetDescription();
        return Failure{std::move(exception), where.Unnamed(), std::move(message), std::move(details)};
    };
    const auto thrownText = [&](const std::wstring& text) { return described({location, text, {}}, text); };

    // The first matching handler wins, so an object that fits several of these types is reported
    // as the earliest.
    try {
        throw;
    } catch (const CBaseException& error) {
        return {{location, error}, error.GetLocation(), error.GetErrorText(), error.GetDescription()};
    } catch (const com::Error& error) {
        return described({location, error}, L"COM exception");
    } catch (const com::Bstr& text) {
        return thrownText(text.Str());
    } catch (const std::wstring& text) {
        return thrownText(text);
    } catch (const std::exception& error) {
        return described({location, error}, L"C++ Exception");
    } catch (const IBaseExceptionAdapter& adapter) {
        // The code appears in the trace as an unsigned decimal number.
        const std::wstring code = std::to_wstring(static_cast<unsigned>(adapter.GetErrorCode()));
        return {{location, adapter},
                adapter.GetLocation(),
                L"IBaseExceptionAdapter Exception, ErrorCode=" + code,
                adapter.GetDescription()};
    } catch (...) {
        return described({location, ErrorCode::Unknown}, L"Unhandled Exception");
    }
}

} // namespace

CBaseException CurrentException(const Here& where)
{
    return Classify(where).exception;
}

void TraceCurrentException(const std::wstring& context, const Here& where) noexcept
{
    try {
        const Failure failure = Classify(where);
        GetLogger().Log(LogLevel::Error, context, failure.traceLocation, failure.traceMessage, failure.traceDetails);
    } catch (...) {
        // Out of memory at the last guard before the frame: the entry is lost, the process is not.
    }
}
