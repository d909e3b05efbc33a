// The base of a COM class, which names its interfaces: class CSink : public com::Object<IFirst, Dual<ISecond, ...>>.
#pragma once

#include "platform/com/Dual.h"
#include "platform/com/ObjectBase.h"

#include <type_traits>

namespace com {

template <class Base>
struct InterfaceOf {
    using Type = Base;
};

template <class I, const TypeLibrary& library>
struct InterfaceOf<Dual<I, library>> {
    using Type = I;
};

/// The first interface is the object's identity and the first dual one answers for IDispatch. A class that offers
/// more (the bases of an interface, such as IPersist) or less overrides FindInterface.
template <class... Bases>
class Object : public Bases..., public ObjectBase {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) final
    {
        return ControllingUnknown().QueryInterface(iid, result);
    }
    ULONG STDMETHODCALLTYPE AddRef() final { return ControllingUnknown().AddRef(); }
    ULONG STDMETHODCALLTYPE Release() final { return ControllingUnknown().Release(); }

    /// The object as an IUnknown, without a reference.
    IUnknown* Unknown() { return Object::FindInterface(IID_IUnknown); }

protected:
    IUnknown* FindInterface(REFIID iid) override
    {
        IUnknown* found = nullptr;
        static_cast<void>(((found = Match<Bases>(iid)) || ...));
        return found;
    }

private:
    template <class Base>
    IUnknown* Match(REFIID iid)
    {
        using I = typename InterfaceOf<Base>::Type;
        const bool matches =
            iid == __uuidof(I) || iid == IID_IUnknown || (std::is_base_of_v<IDispatch, I> && iid == IID_IDispatch);
        return matches ? static_cast<Base*>(this) : nullptr;
    }
};

/// Creates an object; throws when its construction or its FinalConstruct fails.
template <class T, class... Arguments>
Ptr<T> Make(Arguments&&... arguments)
{
    auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T* created = object.get();
    Ptr<IUnknown> unknown;
    Check(ObjectBase::Publish(std::move(object), nullptr, IID_IUnknown, unknown.OutVoid()));
    return created;
}

} // namespace com
