#include "dtm/runtime/CGIT.h"

#include "dtm/runtime/CBaseException.h"

CGIT& GetGIT()
{
    static CGIT table;
    return table;
}

CGIT::~CGIT()
{
    // This runs under the loader lock, where COM must not be called; the table belongs to the process anyway.
    static_cast<void>(m_table.Detach());
}

DWORD CGIT::RegisterInterface(IUnknown* object, REFIID interfaceId)
{
    DWORD cookie = 0;
    if (!object || FAILED(Table()->RegisterInterfaceInGlobal(object, interfaceId, &cookie)))
        throw CBaseException(Here(), ErrorCode::GitRegistrationFailed);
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
