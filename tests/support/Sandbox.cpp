/*
 * Finds the folders of a test program from its module's path or from environment variables, and
 * picks sizes by a variable for long runs.
 */
#include "tests/support/Sandbox.h"

#include "platform/com/Module.h"

#include <cstdlib>
#include <string_view>

namespace test {
namespace {

std::filesystem::path Created(std::filesystem::path folder)
{
    // A folder that is already there is no error; one that cannot be made throws.
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path FromEnvironment(const wchar_t* variable)
{
    const wchar_t* value = ::_wgetenv(variable);
    // Slashes become backslashes; an unset variable means the install folder.
    return value ? std::filesystem::path(value).make_preferred() : InstallFolder();
}

} // namespace

std::filesystem::path InstallFolder()
{
    return std::filesystem::path(com::Module::Path()).parent_path();
}

std::filesystem::path TempFolder()
{
    return Created(InstallFolder() / L"temp");
}

std::filesystem::path RegisteredFolder()
{
    return FromEnvironment(L"TARNO_REGISTERED_FOLDER");
}

std::filesystem::path PictureFolder()
{
    return Created(FromEnvironment(L"TARNO_PICTURE_FOLDER"));
}

bool LongMode()
{
    const wchar_t* value = ::_wgetenv(L"TARNO_LONG_TESTS");
    return value && std::wstring_view(value) == L"1";
}

int Scaled(int inShortMode, int inLongMode)
{
    return LongMode() ? inLongMode : inShortMode;
}

} // namespace test
