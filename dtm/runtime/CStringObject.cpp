#include "dtm/runtime/CStringObject.h"

#include "dtm/runtime/CXMLLoader.h"

namespace {

std::wstring Unwrap(const std::wstring& text)
{
    try {
        if (const xml::Node element = GetXMLLoader().LoadFromString(text).Select(L"//StringObject"))
            return element.Text();
    } catch (...) {
        // Plain text is the usual case.
    }
    return text;
}

} // namespace

void CStringObject::LoadFromXML(const std::wstring& text)
{
    std::wstring value = Unwrap(text);
    CAutoLock lock(m_lock);
    m_value = std::move(value);
    m_modified = false;
}

bool CStringObject::IsDirty() const
{
    CAutoLock lock(m_lock);
    return m_modified;
}

void CStringObject::ClearDirty()
{
    CAutoLock lock(m_lock);
    m_modified = false;
}

std::wstring CStringObject::GetValue() const
{
    CAutoLock lock(m_lock);
    return m_value;
}

void CStringObject::SetValue(const std::wstring& value)
{
    CAutoLock lock(m_lock);
    if (value != m_value) {
        m_value = value;
        m_modified = true;
    }
}
