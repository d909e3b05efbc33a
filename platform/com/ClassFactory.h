// The class object of a creatable class: one static instance, handed out by DllGetClassObject.
#pragma once

#include "platform/com/ObjectBase.h"

namespace com {

class ClassFactory final : public IClassFactory {
public:
    /// The body of DllGetClassObject in a module whose one class is T, registered as `offered`.
    template <class T>
    static HRESULT GetClassObject(REFCLSID offered, REFCLSID asked, REFIID iid, void** result)
    {
        static ClassFactory factory([]() -> std::unique_ptr<ObjectBase> { return std::make_unique<T>(); });
        if (!result)
            return E_POINTER;
        *result = nullptr;
        return asked == offered ? factory.QueryInterface(iid, result) : CLASS_E_CLASSNOTAVAILABLE;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
    // A client that wants to keep the factory of an in-process server calls LockServer; references do not count.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** result) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    using Create = std::unique_ptr<ObjectBase> (*)();
    explicit ClassFactory(Create create) : m_create(create) {}

    Create m_create;
};

} // namespace com
