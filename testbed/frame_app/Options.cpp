#include "testbed/frame_app/Options.h"

#include "common/CConversions.h"

namespace testbed {
namespace {

bool SetValue(Options& options, std::wstring_view name, std::wstring_view value)
{
    if (name == L"--screenshot")
        options.screenshot = value;
    else if (name == L"--trace")
        options.trace = value;
    else if (name == L"--tour")
        options.tour = value;
    else if (name == L"--view")
        options.view = static_cast<ViewId>(CConversions::to_int(value));
    else
        return false;
    return true;
}

} // namespace

std::optional<Options> ParseOptions(std::span<wchar_t* const> arguments)
{
    Options options;
    try {
        for (auto next = arguments.begin(); next != arguments.end(); ++next) {
            const std::wstring_view name = *next;
            if (name == L"--offline")
                options.offline = true;
            else if (++next == arguments.end() || !SetValue(options, name, *next))
                return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt; // a view that is no number
    }
    return options;
}

} // namespace testbed
