// Makes the current thread a single-threaded COM apartment for as long as it lives.
#pragma once

#include <windows.h>

#include <ole2.h>

namespace com {

class Apartment {
public:
    enum class Kind { Com, Ole }; // a thread that hosts controls needs Ole

    explicit Apartment(Kind kind = Kind::Com)
        : m_kind(kind), m_result(kind == Kind::Ole ? ::OleInitialize(nullptr) : ::CoInitialize(nullptr))
    {
    }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
    ~Apartment()
    {
        if (SUCCEEDED(m_result))
            m_kind == Kind::Ole ? ::OleUninitialize() : ::CoUninitialize();
    }

    HRESULT Result() const { return m_result; }

private:
    Kind m_kind;
    HRESULT m_result;
};

} // namespace com
