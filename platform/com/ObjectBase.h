// What every COM object shares: its reference count, its hold on the module, and aggregation.
#pragma once

#include "platform/com/Module.h"
#include "platform/com/Ptr.h"

#include <atomic>
#include <memory>

namespace com {

class ObjectBase {
public:
    ObjectBase() = default;
    ObjectBase(const ObjectBase&) = delete;
    ObjectBase& operator=(const ObjectBase&) = delete;
    virtual ~ObjectBase() = default;

    /// Completes a new object, inside `outer` unless that is null, and hands out one of its interfaces.
    static HRESULT Publish(std::unique_ptr<ObjectBase> object, IUnknown* outer, REFIID iid, void** result);

protected:
    /// Runs once the object is whole and may hand out references to itself; a failure fails the creation.
    virtual HRESULT FinalConstruct() { return S_OK; }
    /// Runs when the last reference has gone, while the object is still whole.
    virtual void FinalRelease() {}
    /// The interface map: the pointer for an identifier, without a reference, or null.
    virtual IUnknown* FindInterface(REFIID iid) = 0;

    IUnknown& ControllingUnknown() { return m_outer ? *m_outer : m_inner; }

private:
    /// The object's own IUnknown, which never delegates; only an aggregating object sees it.
    class Inner final : public IUnknown {
    public:
        explicit Inner(ObjectBase& object) : m_object(object) {}
        HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
        ULONG STDMETHODCALLTYPE AddRef() override;
        ULONG STDMETHODCALLTYPE Release() override;

    private:
        ObjectBase& m_object;
        std::atomic<ULONG> m_references = 0;
    };

    ModuleLock m_moduleLock;
    Inner m_inner{*this};
    IUnknown* m_outer = nullptr;
};

} // namespace com
