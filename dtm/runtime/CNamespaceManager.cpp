#include "dtm/runtime/CNamespaceManager.h"

#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

void CNamespaceManager::Apply(const xml::Document& document) const
{
    if (document && !m_declarations.empty())
        document.Dom().setProperty(com::Bstr(L"SelectionNamespaces").Get(), com::Variant(m_declarations));
}

void CNamespaceManager::AddNamespace(const std::wstring& prefix, const std::wstring& uri)
{
    m_declarations += L"xmlns:" + prefix + L"='" + uri + L"' ";
}
