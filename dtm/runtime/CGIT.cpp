#include "dtm/runtime/CGIT.h"

#include "dtm/runtime/CBaseException.h"

#include <cwchar>
#include <string>

namespace {

constexpr int kGuidTextLength = 39;

/// The library that the registry names as describing the interface, loaded; null when there is none.
com::Ptr<ITypeLib> LoadDescribingLibrary(REFIID interfaceId)
{
    wchar_t interfaceText[kGuidTextLength] = {};
    if (StringFromGUID2(interfaceId, interfaceText, kGuidTextLength) == 0)
        return nullptr;
    const std::wstring key = std::wstring(L"Interface\\") + interfaceText + L"\\TypeLib";

    wchar_t libraryText[kGuidTextLength] = {};
    DWORD size = sizeof(libraryText);
    GUID libraryId{};
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, libraryText, &size) !=
            ERROR_SUCCESS ||
        FAILED(CLSIDFromString(libraryText, &libraryId)))
        return nullptr;

    // The version is "major.minor" in hexadecimal, as the library's own registration writes it.
    wchar_t versionText[32] = {};
    size = sizeof(versionText);
    unsigned major = 0, minor = 0;
    if (RegGetValueW(HKEY_CLASSES_ROOT, key.c_str(), L"Version", RRF_RT_REG_SZ, nullptr, versionText, &size) !=
            ERROR_SUCCESS ||
        std::swscanf(versionText, L"%x.%x", &major, &minor) != 2)
        return nullptr;

    com::Ptr<ITypeLib> library;
    if (FAILED(LoadRegTypeLib(libraryId, static_cast<WORD>(major), static_cast<WORD>(minor), LOCALE_NEUTRAL,
                              library.Out())))
        return nullptr;
    return library;
}

} // namespace

CGIT& GetGIT()
{
    static CGIT table;
    return table;
}

CGIT::~CGIT()
{
    // This runs under the loader lock, where COM must not be called; the table belongs to the process anyway.
    static_cast<void>(m_table.Detach());
    for (auto& [interfaceId, library] : m_libraries)
        static_cast<void>(library.Detach());
}

DWORD CGIT::RegisterInterface(IUnknown* object, REFIID interfaceId)
{
    DWORD cookie = 0;
    if (!object || FAILED(Table()->RegisterInterfaceInGlobal(object, interfaceId, &cookie)))
        throw CBaseException(Here(), ErrorCode::GitRegistrationFailed);
    HoldTypeLibrary(interfaceId);
    return cookie;
}

void CGIT::RevokeInterface(DWORD cookie)
{
    if (cookie == 0)
        return;
    if (const auto table = Table())
        table->RevokeInterfaceFromGlobal(cookie);
}

void CGIT::ReleaseTable()
{
    CAutoLock lock(m_lock);
    m_table.Reset();
    m_libraries.clear();
}

void CGIT::HoldTypeLibrary(REFIID interfaceId)
{
    {
        CAutoLock lock(m_lock);
        if (m_libraries.contains(interfaceId))
            return;
    }
    // Loaded outside the lock: a library is read from its file.
    com::Ptr<ITypeLib> library = LoadDescribingLibrary(interfaceId);
    CAutoLock lock(m_lock);
    m_libraries.try_emplace(interfaceId, std::move(library));
}

com::Ptr<IGlobalInterfaceTable> CGIT::Table()
{
    CAutoLock lock(m_lock);
    if (!m_table)
        CoCreateInstance(CLSID_StdGlobalInterfaceTable, nullptr, CLSCTX_ALL, IID_IGlobalInterfaceTable,
                         m_table.OutVoid());
    return m_table;
}

bool CGIT::Fetch(DWORD cookie, REFIID interfaceId, void** object)
{
    return cookie != 0 && SUCCEEDED(Table()->GetInterfaceFromGlobal(cookie, interfaceId, object));
}
