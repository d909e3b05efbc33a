// Creates objects of a class that is needed all the time, without asking the registry for each of them.
#pragma once

#include "platform/com/Ptr.h"

#include <objbase.h>

namespace com {

/// Only for an in-process class whose threading model is "Both". Meant to be a static: it keeps the class's server
/// loaded until the process ends, and so needs no clean-up at a time when COM may be gone.
class CachedFactory {
public:
    /// Throws when the class is not available.
    explicit CachedFactory(REFCLSID classId);

    template <class T>
    Ptr<T> Create() const
    {
        Ptr<T> result;
        Check(m_factory->CreateInstance(nullptr, __uuidof(T), result.OutVoid()));
        return result;
    }

private:
    IClassFactory* m_factory;
};

} // namespace com
