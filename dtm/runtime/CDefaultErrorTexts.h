// The built-in text of each error code, for when the language file has none.
#pragma once

#include "dtm/runtime/CAutoLock.h"
#include "dtm/runtime/ErrorCode.h"

#include <map>
#include <string>

class CDefaultErrorTexts {
public:
    CDefaultErrorTexts();

    // Inserts or replaces.
    void Add(ErrorCode code, const std::wstring& text);
    // "_not_found_" for a code without a text.
    std::wstring Get(ErrorCode code) const;

private:
    Threading::CCriticalSection m_lock;
    std::map<ErrorCode, std::wstring> m_texts;
};

CDefaultErrorTexts& GetDefaultErrorTexts();
