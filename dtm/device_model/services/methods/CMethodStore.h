// Owns the device's methods and finds them by identifier.
#pragma once

#include "dtm/device_model/services/methods/IMethod.h"

#include <map>
#include <memory>
#include <vector>

class ICommonServices;

class CMethodStore {
public:
    explicit CMethodStore(ICommonServices& common) : m_common(common) {}

    /// A method that is replaced lives on with the store, since others may hold it as their abort method.
    void Add(MethodId id, std::unique_ptr<IMethod> method);
    /// Null, with an entry in the log, when there is none.
    IMethod* Find(MethodId id) const;

private:
    ICommonServices& m_common;
    std::vector<std::unique_ptr<IMethod>> m_owned;
    std::map<MethodId, IMethod*> m_methods;
};
