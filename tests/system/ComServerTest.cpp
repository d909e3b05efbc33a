// Trn610DTM.dll as a COM server: registration, late binding, exports, imports and unloading.

#include "platform/com/Library.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CTraceReader.h"
#include "tests/support/CProcess.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <tlhelp32.h>

using namespace testbed;
using namespace testing;

namespace {

// Relative to HKEY_CLASSES_ROOT, the root that Registered reads from.
constexpr wchar_t kClassKey[] = L"CLSID\\{BF3CCDB3-C72E-49A9-935F-C56DD4CE04D1}";

// Runs regsvr32 in a process of its own and returns its exit code, 0 for success. The options go
// before the file, so L"/u" unregisters and L"" registers. /s suppresses the message boxes, which
// would otherwise wait for a click. It works on RegisteredFolder, while Load takes its files from
// InstallFolder.
DWORD Regsvr32(const std::wstring& options, const wchar_t* file)
{
    const std::wstring path = test::RegisteredFolder() / file;
    return test::CProcess(L"regsvr32 /s " + options + L" \"" + path + L"\"").ExitCode();
}

// Reads one string value below HKEY_CLASSES_ROOT; a null name means the key's default value. A
// missing key, a missing value, a value that is no REG_SZ and a text too long for the buffer all
// give nullopt.
std::optional<std::wstring> Registered(const std::wstring& key, const wchar_t* name = nullptr)
{
    wchar_t text[1024] = {};
    // Counted in bytes, not characters, as RegGetValueW expects; the call overwrites it with the
    // size it found.
    DWORD size = sizeof text;
    if (::RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return text;
}

com::Library Load(const wchar_t* file)
{
    return com::Library(test::InstallFolder() / file);
}

HRESULT CanUnloadNow()
{
    // The temporary Library lives until the end of the full expression, so the exported function
    // is called before that Library is destroyed.
    return Load(L"Trn610DTM.dll").Find<decltype(DllCanUnloadNow)>("DllCanUnloadNow")();
}

// Calls a method as a scripting client does: the name is turned into a DISPID, then Invoke runs
// it. A failure of either step goes to com::Check. The method's return value comes back as the
// Variant.
com::Variant CallByName(IDispatch& object, const wchar_t* name, std::vector<com::Variant> arguments)
{
    DISPID id = 0;
    com::Check(object.GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&name), 1, LOCALE_USER_DEFAULT, &id));
    // DISPPARAMS wants the arguments last first: {L"FV-101", container} is handed over as
    // {container, L"FV-101"}. The vector was taken by value, so the caller's order stays as it
    // was.
    std::ranges::reverse(arguments);
    // Invoke steps through this array in units of VARIANT, so com::Variant must not be larger than
    // a VARIANT. No named arguments are passed.
    DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    com::Variant result;
    com::Check(
        object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, result.Out(), nullptr, nullptr));
    return result;
}

// Lists the DLL names in a loaded module's import table, in lower case so that they can be
// compared with a plain set. The addresses in the headers are offsets from the module's base,
// which is why the module must be mapped as an image and not merely read from disk. It must have
// an import table.
std::vector<std::string> Imports(HMODULE module)
{
    const auto* base = reinterpret_cast<const char*>(module);
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD table = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    std::vector<std::string> names;
    // The table carries no count; a descriptor whose Name is 0 ends it.
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + table); entry->Name; ++entry) {
        names.emplace_back(base + entry->Name);
        ::CharLowerA(names.back().data());
    }
    return names;
}

int CountThreads()
{
    // A thread snapshot covers the whole system, whatever process ID is given, so the loop has to
    // pick out this process's threads itself.
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    // Thread32First fails unless dwSize is set beforehand.
    THREADENTRY32 thread{.dwSize = sizeof thread};
    int count = 0;
    for (BOOL more = ::Thread32First(snapshot, &thread); more; more = ::Thread32Next(snapshot, &thread))
        count += thread.th32OwnerProcessID == ::GetCurrentProcessId();
    ::CloseHandle(snapshot);
    return count;
}

// Counts the message-only windows of class STATIC that belong to the calling thread; windows of
// other threads and processes are found too, but add 0.
int CountMessageWindows()
{
    int count = 0;
    // Passing the last window found makes the search go on behind it; null starts it and, as a
    // result, ends it.
    for (HWND window = nullptr; (window = ::FindWindowExW(HWND_MESSAGE, window, L"STATIC", nullptr));)
        count += ::GetWindowThreadProcessId(window, nullptr) == ::GetCurrentThreadId();
    return count;
}

} // namespace

// Unregisters, checks that the keys are gone, registers again and checks the values. The first
// half uses EXPECT only, so a failure there still lets the test reach the second registration.
TEST(ComServerSerial, Regsvr32RemovesAndRestoresTheRegistration)
{
    const std::wstring classKey = kClassKey;
    EXPECT_EQ(Regsvr32(L"/u", L"Trn610DTM.dll"), 0u);
    for (const std::wstring& key : std::vector<std::wstring>{classKey, L"Trn610DTM.DTMCore", L"Trn610DTM.DTMCore.1",
                                                             L"TypeLib\\{798673B1-28FE-40FB-A6F1-12BA6EBC0096}\\1.0"})
        EXPECT_EQ(Registered(key), std::nullopt) << key;

    // The values below mean nothing if this fails, hence ASSERT.
    ASSERT_EQ(Regsvr32(L"", L"Trn610DTM.dll"), 0u);
    EXPECT_EQ(Registered(classKey), L"DTMCore Class");
    EXPECT_EQ(Registered(L"Trn610DTM.DTMCore\\CurVer"), L"Trn610DTM.DTMCore.1");
    EXPECT_EQ(Registered(classKey + L"\\InprocServer32", L"ThreadingModel"), L"Apartment");
    // Only the end of the path is compared, since the folder depends on where the tests run.
    EXPECT_THAT(Registered(classKey + L"\\InprocServer32").value_or(L""), EndsWith(L"\\Trn610DTM.dll"));
    EXPECT_EQ(Registered(L"AppID\\Trn610DTM.DLL", L"AppID"), L"{[APPID_RESOURCEID_UUID]}");
    EXPECT_EQ(Registered(L"AppID\\{[APPID_RESOURCEID_UUID]}"), L"Trn610DTM");
    EXPECT_EQ(Registered(classKey, L"AppID"), L"{[APPID_RESOURCEID_UUID]}");
    EXPECT_EQ(Registered(classKey + L"\\ProgID"), L"Trn610DTM.DTMCore.1");
    EXPECT_EQ(Registered(classKey + L"\\VersionIndependentProgID"), L"Trn610DTM.DTMCore");
    // Compared without regard to case: the GUID is spelled with 40fb here and with 40FB in the key
    // above.
    EXPECT_THAT(Registered(classKey + L"\\TypeLib"), Optional(StrCaseEq(L"{798673B1-28FE-40fb-A6F1-12BA6EBC0096}")));
    EXPECT_NE(Registered(classKey + L"\\Programmable"), std::nullopt);
    for (const wchar_t* progId : {L"Trn610DTM.DTMCore", L"Trn610DTM.DTMCore.1"}) {
        EXPECT_EQ(Registered(progId), L"DTMCore Class") << progId;
        EXPECT_EQ(Registered(progId + std::wstring(L"\\CLSID")), L"{BF3CCDB3-C72E-49A9-935F-C56DD4CE04D1}") << progId;
    }
    for (const wchar_t* category : {L"036D1490", L"036D1491"})
        EXPECT_NE(Registered(classKey + L"\\Implemented Categories\\{" + category + L"-387B-11D4-86E1-00E0987270B9}"),
                  std::nullopt);
}

TEST(ComServerSerial, TheDtmRegistersTheSatellitesBesideItWhenTheyAreMissing)
{
    const wchar_t* const satellites[] = {L"OrviskSatellite_01.dll", L"OrviskSatellite_02.dll"};
    // The type library key serves as the sign that the second satellite is registered: it must
    // vanish with /u and come back once a CFrame has been created.
    const wchar_t secondLibrary[] = L"TypeLib\\{FE753552-151C-41C8-9418-CF43E8BFD219}\\1.0";
    for (const wchar_t* file : satellites)
        EXPECT_EQ(Regsvr32(L"/u", file), 0u);
    // Without this check, a key left over from before would let the later one pass although
    // nothing had been registered.
    EXPECT_EQ(Registered(secondLibrary), std::nullopt);

    EXPECT_NO_THROW(CFrame{});
    EXPECT_NE(Registered(secondLibrary), std::nullopt);

    // The registry now names this test's private copies, which are about to go.
    for (const wchar_t* file : satellites)
        EXPECT_EQ(Regsvr32(L"", file), 0u);
}

TEST(ComServerSerial, WithoutItsFirstSatelliteTheDtmIsNotCreatedAndTheSecondIsNotTried)
{
    const wchar_t* const satellites[] = {L"OrviskSatellite_01.dll", L"OrviskSatellite_02.dll"};
    const wchar_t secondLibrary[] = L"TypeLib\\{FE753552-151C-41C8-9418-CF43E8BFD219}\\1.0";
    for (const wchar_t* file : satellites)
        EXPECT_EQ(Regsvr32(L"/u", file), 0u);
    // Regsvr32 works from RegisteredFolder, so both satellites can still be registered again
    // below.
    std::filesystem::remove(test::InstallFolder() / satellites[0]);
    const CTraceReader trace;

    com::Ptr<IDtm> dtm;
    const HRESULT created = ::CoCreateInstance(CLSID_DTMCore, nullptr, CLSCTX_INPROC_SERVER, IID_IDtm, dtm.OutVoid());
    // Must be read before the loop below, which registers the second satellite itself and would
    // make this true in any case.
    const bool secondRegistered = Registered(secondLibrary).has_value();
    for (const wchar_t* file : satellites)
        EXPECT_EQ(Regsvr32(L"", file), 0u);

    EXPECT_EQ(created, E_FAIL);
    EXPECT_FALSE(secondRegistered);
    EXPECT_TRUE(trace.HasError("Failed to create a COM object"));
    // S_OK shows that the failed creation left no object or lock counted in the DLL.
    EXPECT_EQ(CanUnloadNow(), S_OK);
}

// Uses only what a late-bound client has: the ProgID, IDispatch and method names. The boolean that
// early-bound callers get through an out pointer arrives here as the result of Invoke.
TEST(ComServer, ALateBoundClientCallsIDtmByName)
{
    CLSID classId{};
    ASSERT_EQ(::CLSIDFromProgID(L"Trn610DTM.DTMCore", &classId), S_OK);
    const auto dtm = com::CreateInstance<IDispatch>(classId);
    const auto site = com::Make<CFrameSite>();
    ASSERT_EQ(dtm.Require<IPersistStreamInit>()->InitNew(), S_OK);

    const com::Variant container(site.Require<IDispatch>().Get());
    EXPECT_EQ(CallByName(*dtm, L"Environment", {com::Variant(L"FV-101"), container}).boolVal, VARIANT_TRUE);
    EXPECT_EQ(CallByName(*dtm, L"SetLanguage", {com::Variant(L"1033")}).boolVal, VARIANT_TRUE);
    EXPECT_EQ(CallByName(*dtm, L"PrepareToRelease", {}).boolVal, VARIANT_TRUE);

    // PrepareToRelease only reports acceptance; the event comes later, while messages are pumped.
    // ASSERT, because the next lines index events[0].
    ASSERT_TRUE(PumpUntil([&] { return !site->events.empty(); }));
    EXPECT_EQ(site->events[0].kind, EventKind::PreparedToRelease);
    EXPECT_EQ(site->events[0].subject, L"FV-101");
}

// COM demands that a query for IUnknown give the same pointer from whichever interface it is
// asked. The test checks this for each listed interface, then the type information, and finally
// that all the asking has not disturbed the DTM's state.
TEST(ComServer, EveryInterfaceLeadsBackToOneObjectAndDescribesItself)
{
    const auto identity = com::CreateInstance<IUnknown>(CLSID_DTMCore);
    // Gives an uncounted pointer, or null if the query fails. It must not be released by the
    // caller and is good only as long as `identity` holds the object.
    const auto raw = [&](REFIID iid) {
        void* pointer = nullptr;
        EXPECT_EQ(identity->QueryInterface(iid, &pointer), S_OK);
        // The object lives on in `identity`; only the pointer's value is wanted.
        if (pointer)
            static_cast<IUnknown*>(pointer)->Release();
        return pointer;
    };
    const IID interfaces[] = {IID_IDTMCore,
                              IID_IDtm,
                              IID_IDtmActiveXInformation,
                              IID_IDTMBaseServices,
                              IID_IDtmInformation,
                              IID_IDtmParameter,
                              IID_IFdtEvents,
                              IID_IPersistStreamInit,
                              IID_IDtmChannel,
                              IID_IDtmOnlineParameter,
                              IID_IDtmDocumentation,
                              IID_IFdtCommunicationEvents,
                              IID_IDTMParameterAccess};
    for (const IID& iid : interfaces) {
        auto* const asked = static_cast<IUnknown*>(raw(iid));
        ASSERT_NE(asked, nullptr) << com::ToString(iid);
        EXPECT_EQ(com::Query<IUnknown>(asked).Get(), identity.Get()) << com::ToString(iid);
        // IPersistStreamInit does not derive from IDispatch, so the cast below would call
        // unrelated slots of its method table.
        if (iid == IID_IPersistStreamInit)
            continue;
        // Each dual interface answers with its own description, also those of the satellites' libraries.
        auto* const dispatch = static_cast<IDispatch*>(asked);
        UINT count = 0;
        EXPECT_EQ(dispatch->GetTypeInfoCount(&count), S_OK);
        EXPECT_EQ(count, 1u);
        com::Ptr<ITypeInfo> type;
        ASSERT_EQ(dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, type.Out()), S_OK) << com::ToString(iid);
        TYPEATTR* attributes = nullptr;
        ASSERT_EQ(type->GetTypeAttr(&attributes), S_OK);
        EXPECT_EQ(attributes->guid, iid);
        // The attributes belong to the type information and have to be handed back while `type`
        // still holds it.
        type->ReleaseTypeAttr(attributes);
    }
    EXPECT_EQ(raw(IID_IUnknown), raw(IID_IDTMCore));
    // With many dual interfaces there are many IDispatch bases, and a query for IDispatch can
    // return just one. It has to be IDtm's, or calls by name would not find Environment and the
    // rest.
    EXPECT_EQ(raw(IID_IDispatch), raw(IID_IDtm));

    // The channel's answers go to a sink of their own; these do nothing, in any state.
    const auto events = identity.Require<IFdtCommunicationEvents>();
    EXPECT_EQ(events->OnAbort(com::Bstr(L"1")), S_OK);
    EXPECT_EQ(events->OnConnectResponse(com::Bstr(L"1"), com::Bstr(L"<FDT/>")), S_OK);
    EXPECT_EQ(events->OnDisconnectResponse(com::Bstr(L"1"), com::Bstr(L"<FDT/>")), S_OK);
    EXPECT_EQ(events->OnTransactionResponse(com::Bstr(L"1"), com::Bstr(L"<FDT/>")), S_OK);

    // The DTM is still at its start, and goes its way from there.
    const auto site = com::Make<CFrameSite>();
    VARIANT_BOOL accepted = VARIANT_FALSE;
    EXPECT_EQ(identity.Require<IPersistStreamInit>()->InitNew(), S_OK);
    identity.Require<IDtm>()->Environment(com::Bstr(L"FV-101"), site.Get(), &accepted);
    EXPECT_EQ(accepted, VARIANT_TRUE);
    identity.Require<IDtm>()->PrepareToRelease(&accepted);
    EXPECT_EQ(accepted, VARIANT_TRUE);
}

// After an accepted PrepareToRelease the DTM outlives its client's last reference until it has
// sent its event. The DLL must report S_FALSE for that time, or COM could unload code that is
// still to run.
TEST(ComServer, StaysLoadedUntilTheDtmHasReleasedItself)
{
    EXPECT_EQ(CanUnloadNow(), S_OK);
    auto dtm = com::CreateInstance<IDtm>(CLSID_DTMCore);
    const auto site = com::Make<CFrameSite>();
    VARIANT_BOOL accepted = VARIANT_FALSE;
    dtm.Require<IPersistStreamInit>()->InitNew();
    dtm->Environment(com::Bstr(L"FV-101"), site.Get(), &accepted);
    dtm->PrepareToRelease(&accepted);
    ASSERT_EQ(accepted, VARIANT_TRUE);

    // Gives up the client's reference before any message is pumped, so the event cannot have come
    // yet.
    dtm.Reset();
    EXPECT_EQ(CanUnloadNow(), S_FALSE);
    EXPECT_THAT(site->events, IsEmpty());

    // The release needs this thread's messages, so a plain wait would not do.
    EXPECT_TRUE(PumpUntil([] { return CanUnloadNow() == S_OK; }));
    EXPECT_THAT(site->events, ElementsAre(Field(&FrameEvent::kind, EventKind::PreparedToRelease)));
}

TEST(ComServer, CanBeUnloadedAfterAWholeLife)
{
    {
        CFrame first;
        // Starts from the data set saved by the first and, being declared later, is destroyed
        // before it. The block ends both lives ahead of the last check.
        const CFrame second({.dataSet = first.Save()});
        EXPECT_EQ(CanUnloadNow(), S_FALSE);
    }
    EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST(ComServer, AFailedCreationLeavesNothingBehind)
{
    // Without its texts the DTM fails at the last step of its start, when its window and thread exist.
    std::filesystem::remove(test::InstallFolder() / L"XML" / L"Language.xml");
    // Returns just the result code; the pointer ends with the call, so nothing here keeps an
    // object alive.
    const auto create = [] {
        com::Ptr<IDtm> dtm;
        return ::CoCreateInstance(CLSID_DTMCore, nullptr, CLSCTX_INPROC_SERVER, IID_IDtm, dtm.OutVoid());
    };
    ASSERT_EQ(create(), E_FAIL); // also starts whatever threads COM keeps for itself
    const int threads = CountThreads();

    // Repeated so that a leak shows: one thread left per attempt would put the count 3 above the
    // baseline, and the wait below would fail.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(create(), E_FAIL);

    // Threads may take a moment to end, and fewer than the baseline is fine too.
    EXPECT_TRUE(PumpUntil([&] { return CountThreads() <= threads; }));
    EXPECT_EQ(CountMessageWindows(), 0);
    EXPECT_EQ(CanUnloadNow(), S_OK);
}

TEST(ComServer, TheNineExportsKeepTheirOrdinals)
{
    // The order is the contract: the position in this list, counted from 1, is the ordinal.
    // DllCanUnloadNow is thus 6 and DllUnregisterServer 9. GetProcAddress also finds exported
    // data, so the _ZTV entry, a vtable, is checked like the functions.
    const char* const exports[] = {
        "_ZN21IBaseExceptionAdapterC2ERKS_",
        "_ZN21IBaseExceptionAdapterC2Ev",
        "_ZN21IBaseExceptionAdapterD2Ev",
        "_ZN21IBaseExceptionAdapteraSERKS_",
        "_ZTV21IBaseExceptionAdapter",
        "DllCanUnloadNow",
        "DllGetClassObject",
        "DllRegisterServer",
        "DllUnregisterServer",
    };
    const com::Library dtm = Load(L"Trn610DTM.dll");
    WORD ordinal = 1;
    for (const char* name : exports) {
        EXPECT_NE(::GetProcAddress(dtm.Get(), name), nullptr) << name;
        EXPECT_EQ(::GetProcAddress(dtm.Get(), name), ::GetProcAddress(dtm.Get(), MAKEINTRESOURCEA(ordinal++))) << name;
    }
    // The loop leaves ordinal at 10, which must lead nowhere: a tenth export would show up here.
    EXPECT_EQ(::GetProcAddress(dtm.Get(), MAKEINTRESOURCEA(ordinal)), nullptr);
}

TEST(ComServer, EveryShippedDllImportsSystemLibrariesOnly)
{
    // Names must be in lower case, as Imports returns them. Anything not listed fails the test,
    // for instance a compiler runtime such as libstdc++-6.dll.
    const std::set<std::string> system = {
        "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll",    "gdiplus.dll", "kernel32.dll",
        "msimg32.dll",  "msvcrt.dll",   "ole32.dll",    "oleaut32.dll", "rpcrt4.dll",  "shell32.dll",
        "shlwapi.dll",  "user32.dll",   "uxtheme.dll",  "version.dll",  "winmm.dll",   "winspool.drv",
    };
    std::vector<std::wstring> checked;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(test::InstallFolder())) {
        if (file.extension() != L".dll")
            continue;
        const com::Library library(file);
        // Imports reads the headers through this handle, so a DLL that did not load must stop the
        // test here.
        ASSERT_TRUE(library) << file;
        EXPECT_THAT(Imports(library.Get()), Each(AnyOfArray(system))) << file;
        checked.push_back(file.filename());
    }
    // Makes sure that the loop has seen the DLLs that matter; over an empty folder it would pass
    // without checking anything.
    EXPECT_THAT(checked, IsSupersetOf({L"Trn610DTM.dll", L"OrviskSatellite_01.dll", L"OrviskSatellite_02.dll"}));
}
