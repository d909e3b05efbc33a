// Makes the validator that a control's element asks for, with the texts of that control's own DTM.
#pragma once

#include "gui/framework/validators/IValidator.h"

#include <memory>

class ITextResource;

namespace xml {
class Node;
}

class CValidatorFactory {
public:
    explicit CValidatorFactory(const ITextResource* texts) : m_texts(texts) {}

    /// Null when the element has no Validator child, or one of an unknown type or with limits that cannot be read.
    std::unique_ptr<IValidator> CreateValidator(const xml::Node& control) const;

private:
    const ITextResource* m_texts;
};
