/*
 * Makes sure that the channel dictionary's COM class can be created. SelfRegistration tries to
 * create one and registers the satellite libraries only if that fails; CreateChannelDictionary
 * then delivers a running dictionary. Both need COM initialized on the calling thread, since
 * without it creation fails as if the class were missing.
 */
#include "dtm/base/SatelliteRegistration.h"

#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/Paths.h"
#include "idl/Interfaces.h"
#include "platform/com/Library.h"

#include <olectl.h>

namespace {

constexpr const wchar_t* kSatellites[] = {L"OrviskSatellite_01.dll", L"OrviskSatellite_02.dll"};

com::Library LoadSatellite(HINSTANCE module, const wchar_t* name)
{
    wchar_t systemFolder[MAX_PATH] = {};
    if (::GetSystemDirectoryW(systemFolder, MAX_PATH) != 0) {
        if (com::Library library{CombinePath(systemFolder, name)})
            return library;
    }
    return com::Library(CombinePath(GetModuleDirectory(module), name));
}

HRESULT RegisterSatellite(HINSTANCE module, const wchar_t* name)
{
    // Held until the registration has returned, because the function's code must stay loaded while
    // it runs.
    const com::Library library = LoadSatellite(module, name);
    const auto registerServer = library.Find<decltype(DllRegisterServer)>("DllRegisterServer");
    return registerServer ? registerServer() : E_FAIL;
}

com::Ptr<IUnknown> CreateDictionaryObject()
{
    com::Ptr<IUnknown> object;
    ::CoCreateInstance(CLSID_ChannelDictionary, nullptr, CLSCTX_ALL, IID_IUnknown, object.OutVoid());
    return object;
}

} // namespace

void SelfRegistration(HINSTANCE module, const std::wstring& traceContext)
{
    if (!module || CreateDictionaryObject())
        return;
    for (const wchar_t* name : kSatellites) {
        // Preset to failure, so that a registration left by an exception counts as failed.
        HRESULT result = E_FAIL;
        TraceFailures(traceContext, [&] { result = RegisterSatellite(module, name); });
        if (FAILED(result))
            throw CBaseException(Here(L"CDTMBaseImpl::SelfRegistration"), ErrorCode::ComObjectCreationFailed);
    }
}

com::Ptr<IFdtChannelCollection> CreateChannelDictionary()
{
    const com::Ptr<IUnknown> object = CreateDictionaryObject();
    return object && SUCCEEDED(::OleRun(object.Get())) ? object.As<IFdtChannelCollection>() : nullptr;
}
