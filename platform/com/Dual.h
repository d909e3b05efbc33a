// The IDispatch half of a dual interface, answered from a registered type library.
#pragma once

#include "platform/com/Ptr.h"

namespace com {

struct TypeLibrary {
    const GUID* id;
    WORD major;
    WORD minor;
};

/// Throws when the library is not registered or does not describe the type.
Ptr<ITypeInfo> LoadTypeInfo(const TypeLibrary& library, REFGUID type);

template <class I, const TypeLibrary& library>
class Dual : public I {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override
    {
        return index != 0 ? DISP_E_BADINDEX : Guard([&] { return DispatchInfo().CopyTo(info); });
    }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        return Guard([&] { return DispatchInfo()->GetIDsOfNames(names, count, ids); });
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                                     EXCEPINFO* exception, UINT* badArgument) override
    {
        return Guard([&] {
            return DispatchInfo()->Invoke(static_cast<I*>(this), id, flags, arguments, result, exception, badArgument);
        });
    }

private:
    // Kept by the object, not in a static, so that nothing is left to release while the module unloads.
    const Ptr<ITypeInfo>& DispatchInfo()
    {
        if (!m_dispatchInfo)
            m_dispatchInfo = LoadTypeInfo(library, __uuidof(I));
        return m_dispatchInfo;
    }

    Ptr<ITypeInfo> m_dispatchInfo;
};

} // namespace com
