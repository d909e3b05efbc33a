#include "platform/com/CachedFactory.h"

namespace com {

CachedFactory::CachedFactory(REFCLSID classId)
{
    Ptr<IClassFactory> factory;
    Check(::CoGetClassObject(classId, CLSCTX_INPROC_SERVER, nullptr, __uuidof(IClassFactory), factory.OutVoid()));

    // COM unloads a server with the last apartment that used it, locked or not. Its table of methods tells which it is.
    const auto methods = *reinterpret_cast<const wchar_t* const*>(factory.Get());
    HMODULE server = nullptr;
    if (!::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN, methods, &server))
        throw Error(HRESULT_FROM_WIN32(::GetLastError()));
    m_factory = factory.Detach();
}

} // namespace com
