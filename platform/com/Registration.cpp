/*
 * Writes and removes the registry entries of an in-process server's classes, its optional AppID
 * and its type library. Register and Unregister run inside Guard and under the system locale, and
 * both work from the same description. The helpers throw when a step fails, which skips the
 * remaining ones. The type library is loaded from the module itself, so its attributes are at hand
 * even when nothing is registered yet.
 */
#include "platform/com/Registration.h"

#include "platform/com/Bstr.h"
#include "platform/com/Module.h"
#include "platform/com/Ptr.h"

namespace com {
namespace {

/// Type libraries are registered under the system's locale, not that of whoever installs.
class SystemLocale {
public:
    SystemLocale() { ::SetThreadLocale(LOCALE_SYSTEM_DEFAULT); }
    SystemLocale(const SystemLocale&) = delete;
    SystemLocale& operator=(const SystemLocale&) = delete;
    ~SystemLocale() { ::SetThreadLocale(m_previous); }

private:
    // Initialised before the constructor's body runs, so it holds the locale from before the
    // change.
    LCID m_previous = ::GetThreadLocale();
};

void CheckStatus(LSTATUS status)
{
    if (status != ERROR_SUCCESS)
        throw Error(HRESULT_FROM_WIN32(status));
}

void Write(const std::wstring& key, const std::wstring& text, const std::wstring& name = {})
{
    // The size is in bytes and includes the terminating null: "Apartment" has 9 characters, which
    // gives (9 + 1) * 2 = 20.
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    // Creates the key when it is missing; an empty name sets the key's default value.
    CheckStatus(::RegSetKeyValueW(HKEY_CLASSES_ROOT, key.c_str(), name.c_str(), REG_SZ, text.c_str(), size));
}

void Remove(const std::wstring& key)
{
    const LSTATUS status = ::RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    // A key that does not exist counts as removed, so a first registration and a repeated
    // unregistration both get past this step.
    if (status != ERROR_FILE_NOT_FOUND)
        CheckStatus(status);
}

Ptr<ITypeLib> LoadOwnTypeLibrary()
{
    Ptr<ITypeLib> library;
    // REGKIND_NONE only loads the library; Register registers it as its last step.
    Check(::LoadTypeLibEx(Module::Path().c_str(), REGKIND_NONE, library.Out()));
    return library;
}

TLIBATTR AttributesOf(ITypeLib& library)
{
    TLIBATTR* attributes = nullptr;
    Check(library.GetLibAttr(&attributes));
    // The library owns the structure and frees it in ReleaseTLibAttr, so the values are copied out
    // first.
    const TLIBATTR copy = *attributes;
    library.ReleaseTLibAttr(attributes);
    return copy;
}

std::wstring KeyOf(const Registration::Class& type)
{
    return L"CLSID\\" + ToString(type.id);
}

// Links ProgID and CLSID in both directions. A progId of "Sample.Thing" yields the keys
// "Sample.Thing.1" and "Sample.Thing", both leading to the CLSID, and CurVer under the second
// names the first.
void RegisterProgIds(const Registration::Class& type)
{
    const std::wstring versioned = type.progId + L".1";
    for (const std::wstring& progId : {versioned, type.progId}) {
        Write(progId, type.description);
        Write(progId + L"\\CLSID", ToString(type.id));
    }
    Write(type.progId + L"\\CurVer", versioned);
    Write(KeyOf(type) + L"\\ProgID", versioned);
    Write(KeyOf(type) + L"\\VersionIndependentProgID", type.progId);
}

void RegisterClass(const Registration::Class& type, const std::wstring& appId, REFGUID typeLibrary)
{
    const std::wstring key = KeyOf(type);
    // Starts from an empty key, so that values of an earlier registration which are no longer
    // described do not survive.
    Remove(key);
    Write(key, type.description);
    Write(key + L"\\Programmable", {});
    Write(key + L"\\InprocServer32", Module::Path());
    Write(key + L"\\InprocServer32", L"Apartment", L"ThreadingModel");
    Write(key + L"\\TypeLib", ToString(typeLibrary));
    if (!appId.empty())
        Write(key, appId, L"AppID");
    if (!type.progId.empty())
        RegisterProgIds(type);
    for (const GUID& category : type.categories)
        Write(key + L"\\Implemented Categories\\" + ToString(category), {});
    for (const Registration::Value& value : type.extra)
        Write(key + L"\\" + value.key, value.text, value.name);
}

} // namespace

HRESULT Registration::Register() const noexcept
{
    return Guard([&] {
        const SystemLocale locale;
        const Ptr<ITypeLib> library = LoadOwnTypeLibrary();
        if (!appId.empty()) {
            Write(L"AppID\\" + appId, name);
            Write(L"AppID\\" + name + L".DLL", appId, L"AppID");
        }
        for (const Class& type : classes)
            RegisterClass(type, appId, AttributesOf(*library).guid);
        return ::RegisterTypeLib(library.Get(), Bstr(Module::Path()), nullptr);
    });
}

HRESULT Registration::Unregister() const noexcept
{
    return Guard([&] {
        const SystemLocale locale;
        for (const Class& type : classes) {
            Remove(KeyOf(type));
            // An empty progId must not reach Remove, where it would name HKEY_CLASSES_ROOT itself
            // instead of a key below it.
            if (!type.progId.empty()) {
                Remove(type.progId);
                Remove(type.progId + L".1");
            }
        }
        const TLIBATTR library = AttributesOf(*LoadOwnTypeLibrary());
        Bstr path;
        // Looks the library up first, so that one which is not registered is skipped instead of
        // ending the work with an error.
        if (SUCCEEDED(::QueryPathOfRegTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid,
                                              path.Out())))
            Check(::UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid,
                                      library.syskind));
        if (!appId.empty()) {
            Remove(L"AppID\\" + appId);
            Remove(L"AppID\\" + name + L".DLL");
        }
        return S_OK;
    });
}

} // namespace com
