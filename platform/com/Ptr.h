// The owner of one reference to a COM object.
#pragma once

#include "platform/com/Error.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace com {

template <class T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    /// Takes a reference of its own; the caller keeps the one it has.
    Ptr(T* object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    Ptr(const Ptr& other) : Ptr(other.m_object) {}
    Ptr(Ptr&& other) noexcept : m_object(other.Detach()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ptr(const Ptr<U>& other) : Ptr(other.Get()) {}
    ~Ptr() { Reset(); }

    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    /// Takes over a reference that the caller holds.
    static Ptr Adopt(T* object)
    {
        Ptr result;
        result.m_object = object;
        return result;
    }

    T* Get() const { return m_object; }
    /// Throws E_POINTER when empty, because an access violation could not be caught.
    T* operator->() const
    {
        if (!m_object)
            throw Error(E_POINTER);
        return m_object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const Ptr&) const = default;

    void Reset()
    {
        if (T* object = Detach())
            object->Release();
    }
    [[nodiscard]] T* Detach() { return std::exchange(m_object, nullptr); }

    /// Empties the pointer and offers it as an out argument.
    T** Out()
    {
        Reset();
        return &m_object;
    }
    void** OutVoid() { return reinterpret_cast<void**>(Out()); }

    /// Fills a caller's out argument with a reference of its own.
    template <class U>
    HRESULT CopyTo(U** result) const
    {
        if (!result)
            return E_POINTER;
        *result = Ptr(*this).Detach();
        return S_OK;
    }

    /// Another interface of the same object; empty when it has none.
    template <class U>
    Ptr<U> As() const
    {
        Ptr<U> result;
        if (m_object && FAILED(m_object->QueryInterface(__uuidof(U), result.OutVoid())))
            static_cast<void>(result.Detach());
        return result;
    }

    /// Another interface of the same object; throws when it has none.
    template <class U>
    Ptr<U> Require() const
    {
        Ptr<U> result;
        Check((*this)->QueryInterface(__uuidof(U), result.OutVoid()));
        return result;
    }

private:
    T* m_object = nullptr;
};

/// The interface U of an object that may be null; empty when it has none.
template <class U, class T>
Ptr<U> Query(T* object)
{
    return Ptr<T>(object).template As<U>();
}

/// Creates an object of a registered class; throws when that fails.
template <class T>
Ptr<T> CreateInstance(REFCLSID classId, DWORD context = CLSCTX_INPROC_SERVER)
{
    Ptr<T> result;
    Check(::CoCreateInstance(classId, nullptr, context, __uuidof(T), result.OutVoid()));
    return result;
}

} // namespace com
