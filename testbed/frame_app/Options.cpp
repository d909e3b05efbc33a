/*
 * Turns the command line into an Options value, or throws CUsageError at the first argument that
 * does not fit. ParseOptions walks the arguments once: a switch sets its flag there, while an
 * option with a value goes through SetValue, which hands pictures, views and silences to readers
 * that check them. The other paths are stored as typed. No file is touched here, so a path that
 * cannot be used is not noticed yet.
 */
#include "testbed/frame_app/Options.h"

#include "common/CConversions.h"
#include "platform/widgets/Text.h"

#include <algorithm>
#include <vector>

namespace testbed {
namespace {

// Each name here needs a branch of its own in SetValue, whose last branch reads whatever is left
// as a view.
constexpr std::wstring_view kOptionsWithValue[] = {L"--screenshot", L"--trace", L"--tour",
                                                   L"--view",       L"--print", L"--silence"};

/// The picture's format follows its name; these are the two that the frame writes.
constexpr const wchar_t* kPictureExtensions[] = {L".png", L".bmp"};

std::string Quoted(std::wstring_view text)
{
    return '"' + widgets::ToUtf8(text) + '"';
}

ViewId ReadView(std::wstring_view value)
{
    int number = 0;
    // Whatever standard exception the conversion throws becomes a CUsageError, so a wrong number
    // reaches the caller like any other wrong argument.
    try {
        number = CConversions::to_int(value);
    } catch (const std::exception&) {
        throw CUsageError("--view takes the number of a view, and " + Quoted(value) + " is none.");
    }
    const auto view = static_cast<ViewId>(number);
    if (std::ranges::find(kDeviceViews, view) == std::end(kDeviceViews))
        throw CUsageError("--view " + std::to_string(number) + ": there is no view " + std::to_string(number) + '.');
    return view;
}

std::chrono::seconds ReadSilence(std::wstring_view value)
{
    const auto refuse = [&] {
        return CUsageError("--silence takes a whole number of seconds from 1 to " +
                           std::to_string(Options::kLongestSilence.count()) + ", and " + Quoted(value) + " is none.");
    };
    // Digits only, so a sign or a blank never reaches the conversion, and at most four of them,
    // which is enough for 3600 and cannot overflow an int. "00020" is refused for its length; "0"
    // and "3601" get through here and fail the range check below.
    if (value.empty() || !std::ranges::all_of(value, [](wchar_t c) { return c >= L'0' && c <= L'9'; }) ||
        value.size() > 4)
        throw refuse();
    const std::chrono::seconds silence{CConversions::to_int(value)};
    if (silence < std::chrono::seconds{1} || silence > Options::kLongestSilence)
        throw refuse();
    return silence;
}

std::filesystem::path ReadPicture(std::wstring_view value)
{
    const std::filesystem::path file(value);
    // The part from the last dot on: "shot.v2.PNG" gives ".PNG" and passes, while "shot" and a
    // bare ".png" have no extension and are refused.
    const std::wstring extension = file.extension().wstring();
    if (std::ranges::none_of(kPictureExtensions,
                             [&](const wchar_t* each) { return widgets::EqualsIgnoringCase(extension, each); }))
        throw CUsageError("--screenshot saves a PNG or a BMP picture, and its file's name ends in .png or .bmp: " +
                          Quoted(value) + " does not.");
    return file;
}

void SetValue(Options& options, std::wstring_view name, std::wstring_view value)
{
    // An empty path would read as no option at all: an empty tour has no end, an empty trace is none.
    if (value.empty())
        throw CUsageError(widgets::ToUtf8(name) + " needs a value after it, not an empty one.");
    if (name == L"--screenshot")
        options.screenshot = ReadPicture(value);
    else if (name == L"--silence")
        options.silence = ReadSilence(value);
    else if (name == L"--trace")
        options.trace = value;
    else if (name == L"--tour")
        options.tour = value;
    else if (name == L"--print")
        options.print = value;
    else
        options.view = ReadView(value);
}

} // namespace

// The arguments must begin after the program's name, which would be refused as no option. --help
// does not end the parsing, so a fault behind it still throws.
Options ParseOptions(std::span<wchar_t* const> arguments)
{
    Options options;
    std::vector<std::wstring_view> given;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const std::wstring_view name = *next;
        // Taking the last one would leave the user to find out which of the two counted.
        if (std::ranges::find(given, name) != given.end())
            throw CUsageError(widgets::ToUtf8(name) + " is given twice.");
        given.push_back(name);
        if (name == L"--offline") {
            options.offline = true;
        } else if (name == L"--help" || name == L"-h") {
            options.help = true;
        } else if (std::ranges::find(kOptionsWithValue, name) == std::end(kOptionsWithValue)) {
            throw CUsageError(Quoted(name) + " is no option.");
        } else if (std::next(next) == arguments.end()) {
            throw CUsageError(widgets::ToUtf8(name) + " needs a value after it.");
        } else {
            // This increment steps onto the value and the loop's own onto the next name. The value
            // is taken as it stands: after --trace, "--offline" is a file's name and sets no
            // switch.
            SetValue(options, name, *++next);
        }
    }
    return options;
}

} // namespace testbed
