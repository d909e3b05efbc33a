// What the range checks share: reading the entry as text, and wording the reason for a refusal.
#pragma once

#include "gui/framework/ITextResource.h"
#include "gui/framework/validators/IValidator.h"

#include <initializer_list>

class CValidatorBase : public IValidator {
public:
    bool Validate(const VARIANT& value) final;
    std::wstring GetErrorText() const final { return m_error; }

protected:
    /// Without a text source, a refusal has no text.
    CValidatorBase(const ITextResource* texts, TextId unreadable) : m_texts(texts), m_unreadable(unreadable) {}

    /// May throw for a text that is no number.
    virtual bool Check(const std::wstring& text) = 0;

    /// Stores the message with its placeholders filled in, and answers false.
    bool Refuse(TextId message, std::initializer_list<std::pair<const wchar_t*, std::wstring>> placeholders = {});

private:
    const ITextResource* m_texts;
    TextId m_unreadable;
    std::wstring m_error;
};
