// What an in-process server writes under HKEY_CLASSES_ROOT, described once for both registering and unregistering.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace com {

struct Registration {
    struct Value {
        std::wstring key; // below the class's own key
        std::wstring text;
        std::wstring name = {};
    };

    struct Class {
        CLSID id;
        std::wstring description;
        std::wstring progId = {}; // version-independent; the versioned one ends in ".1"
        std::vector<GUID> categories = {};
        std::vector<Value> extra = {};
    };

    std::wstring appId = {}; // with `name`, optional
    std::wstring name = {};
    std::vector<Class> classes = {};

    /// Both also take care of the type library that the module carries as its TYPELIB resource 1.
    /// They stop at the first step that fails and answer its result.
    HRESULT Register() const noexcept;
    HRESULT Unregister() const noexcept;
};

} // namespace com
