/*
 * Finishes, counts and destroys COM objects. Publish hands a new object over to its reference
 * count, and Inner deletes it when that count returns to zero.
 */
#include "platform/com/ObjectBase.h"

namespace com {
namespace {
// References taken and dropped while an object is being destroyed must not destroy it again.
constexpr ULONG kCountWhileDying = 0x40000000;
} // namespace

HRESULT ObjectBase::Publish(std::unique_ptr<ObjectBase> object, IUnknown* outer, REFIID iid, void** result)
{
    object->m_outer = outer;
    ObjectBase& created = *object.release();
    // Raises the count from 0 to 1 before FinalConstruct runs, so that references taken and
    // dropped there cannot destroy the object. On failure, dropping this reference does.
    const Ptr<IUnknown> inner(&created.m_inner);
    const HRESULT constructed = Guard([&] { return created.FinalConstruct(); });
    return FAILED(constructed) ? constructed : inner->QueryInterface(iid, result);
}

HRESULT ObjectBase::Inner::QueryInterface(REFIID iid, void** result)
{
    if (!result)
        return E_POINTER;
    // An aggregated object answers IID_IUnknown with this non-delegating one, so the outer object
    // can control its lifetime.
    IUnknown* found = m_object.m_outer && iid == IID_IUnknown ? this : m_object.FindInterface(iid);
    *result = Ptr(found).Detach();
    return found ? S_OK : E_NOINTERFACE;
}

ULONG ObjectBase::Inner::AddRef()
{
    return ++m_references;
}

ULONG ObjectBase::Inner::Release()
{
    const ULONG remaining = --m_references;
    if (remaining == 0) {
        m_references = kCountWhileDying;
        Guard([&] {
            m_object.FinalRelease();
            return S_OK;
        });
        delete &m_object;
    }
    return remaining;
}

} // namespace com
