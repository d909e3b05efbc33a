// Where every test program starts: in an apartment, as a frame application would, and with its own folders.

#include "idl/Interfaces.h"
#include "platform/com/Apartment.h"
#include "platform/com/Module.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <cstdio>

namespace {

/// The path of the module that holds an address, or "?".
std::wstring ModuleAt(const void* address)
{
    HMODULE module = nullptr;
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<const wchar_t*>(address), &module))
        return L"?";
    return com::Module::Path(module);
}

/// The file name of the module that holds an address; empty for the system's own modules.
std::wstring OwnModuleAt(const void* address)
{
    HMODULE module = nullptr;
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<const wchar_t*>(address), &module))
        return {};
    const std::filesystem::path file = com::Module::Path(module);
    return file.parent_path() == test::InstallFolder() ? file.filename().wstring() : std::wstring();
}

/// Where the address lies in the module as linked: a module that was moved at loading is moved back.
const void* LinkedAddress(const void* address)
{
    HMODULE module = nullptr;
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              static_cast<const wchar_t*>(address), &module))
        return address;
    const auto base = reinterpret_cast<const std::byte*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    return reinterpret_cast<const void*>(nt->OptionalHeader.ImageBase +
                                         (static_cast<const std::byte*>(address) - base));
}

/// Prints the stack in the form that scripts/lib/sandbox turns into source lines, and ends the test.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash)
{
    std::printf("Crash: exception 0x%08lX\n", crash->ExceptionRecord->ExceptionCode);
    if (OwnModuleAt(crash->ExceptionRecord->ExceptionAddress).empty())
        std::printf("Crash site: %ls\n", ModuleAt(crash->ExceptionRecord->ExceptionAddress).c_str());
    void* frames[48] = {crash->ExceptionRecord->ExceptionAddress};
    const int count = 1 + ::CaptureStackBackTrace(1, std::size(frames) - 1, frames + 1, nullptr);
    for (void* frame : std::span(frames, count)) {
        if (const std::wstring module = OwnModuleAt(frame); !module.empty())
            std::printf("Crash frame: %ls %p\n", module.c_str(), LinkedAddress(frame));
    }
    std::fflush(stdout);
    ::TerminateProcess(::GetCurrentProcess(), EXIT_FAILURE);
    return EXCEPTION_CONTINUE_SEARCH;
}

/// COM and the window manager swallow crashes in what they call, so ours are caught before they get that far.
LONG WINAPI ReportOwnCrash(EXCEPTION_POINTERS* crash)
{
    const DWORD code = crash->ExceptionRecord->ExceptionCode;
    const bool fatal = code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_ILLEGAL_INSTRUCTION ||
                       code == EXCEPTION_INT_DIVIDE_BY_ZERO;
    return fatal && !OwnModuleAt(crash->ExceptionRecord->ExceptionAddress).empty() ? ReportCrash(crash)
                                                                                   : EXCEPTION_CONTINUE_SEARCH;
}

/// Makes CoCreateInstance answer from this test's private copy of a component, so that it has its own log and data.
void ServeFromSandbox(const wchar_t* file, REFCLSID classId)
{
    const HMODULE module = ::LoadLibraryW((test::InstallFolder() / file).c_str());
    if (!module)
        return;
    const auto getClassObject =
        reinterpret_cast<LPFNGETCLASSOBJECT>(reinterpret_cast<void*>(::GetProcAddress(module, "DllGetClassObject")));
    com::Ptr<IUnknown> factory;
    com::Check(getClassObject(classId, IID_IUnknown, factory.OutVoid()));
    DWORD cookie = 0;
    com::Check(::CoRegisterClassObject(classId, factory.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie));
}

/// The control keeps its temporary files below the user's home folder, which it looks up in the registry.
void MoveHomeIntoSandbox()
{
    const std::wstring user = L"Software\\Tarno610Tests\\" + std::to_wstring(::GetCurrentProcessId());
    const std::wstring home = test::TempFolder();
    HKEY key = nullptr;
    ::RegCreateKeyExW(HKEY_CURRENT_USER, user.c_str(), 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr);
    HKEY environment = nullptr;
    ::RegCreateKeyExW(key, L"Volatile Environment", 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                      &environment, nullptr);
    ::RegSetKeyValueW(environment, nullptr, L"HOMEPATH", REG_SZ, home.c_str(), (home.size() + 1) * sizeof(wchar_t));
    ::RegCloseKey(environment);
    ::RegOverridePredefKey(HKEY_CURRENT_USER, key);
    ::RegCloseKey(key);
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    ::AddVectoredExceptionHandler(TRUE, ReportOwnCrash);
    ::SetUnhandledExceptionFilter(ReportCrash);
    for (const wchar_t* variable : {L"TEMP", L"TMP"})
        ::SetEnvironmentVariableW(variable, test::TempFolder().c_str());

    const com::Apartment apartment(com::Apartment::Kind::Ole);
    if (argc > 1 && std::string_view(argv[1]) == "--product") {
        ServeFromSandbox(L"Trn610DTM.dll", CLSID_DTMCore);
        ServeFromSandbox(L"Trn610GUI.dll", CLSID_DiagnosticView);
        MoveHomeIntoSandbox();
    }
    return RUN_ALL_TESTS();
}
