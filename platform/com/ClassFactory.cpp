#include "platform/com/ClassFactory.h"

namespace com {

HRESULT ClassFactory::QueryInterface(REFIID iid, void** result)
{
    if (!result)
        return E_POINTER;
    *result = iid == IID_IUnknown || iid == IID_IClassFactory ? this : nullptr;
    return *result ? S_OK : E_NOINTERFACE;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    if (outer && iid != IID_IUnknown)
        return CLASS_E_NOAGGREGATION;
    return Guard([&] { return ObjectBase::Publish(m_create(), outer, iid, result); });
}

HRESULT ClassFactory::LockServer(BOOL lock)
{
    lock ? Module::Lock() : Module::Unlock();
    return S_OK;
}

} // namespace com
