#include "gui/framework/validators/CValidatorFactory.h"

#include "common/CConversions.h"
#include "common/xml/Node.h"
#include "gui/framework/validators/CValidatorNumericRange.h"
#include "gui/framework/validators/CValidatorNumericRange_double.h"
#include "platform/com/Variant.h"

#include <limits>

namespace {

long WholeLimit(const xml::Node& validator, const wchar_t* name, long fallback)
{
    const std::wstring text = validator.Attribute(name);
    return text.empty() ? fallback : com::Variant(text).As(VT_I4).lVal;
}

double FloatingLimit(const xml::Node& validator, const wchar_t* name, double fallback)
{
    const std::wstring text = validator.Attribute(name);
    return text.empty() ? fallback : CConversions::to_double(text);
}

} // namespace

std::unique_ptr<IValidator> CValidatorFactory::CreateValidator(const xml::Node& control) const
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    try {
        const xml::Node validator = control.Select(L"./Validator");
        const std::wstring type = validator ? validator.Attribute(L"type") : L"";
        if (type == L"numericRange")
            return std::make_unique<CValidatorNumericRange>(WholeLimit(validator, L"min", LONG_MIN),
                                                            WholeLimit(validator, L"max", LONG_MAX),
                                                            WholeLimit(validator, L"step", 0), m_texts);
        if (type == L"numericRange_double")
            return std::make_unique<CValidatorNumericRange_double>(
                FloatingLimit(validator, L"min", -kInfinity), FloatingLimit(validator, L"max", kInfinity), m_texts);
    } catch (const std::exception&) {
        // A description that cannot be read leaves its control unchecked.
    }
    return nullptr;
}
