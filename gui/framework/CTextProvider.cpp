#include "gui/framework/CTextProvider.h"

#include "platform/com/Bstr.h"

namespace {

constexpr wchar_t kMissing[] = L"##";

constexpr std::pair<TextId, const wchar_t*> kDefaultTexts[] = {
    {TextId::Connected, L"Connected"},
    {TextId::Disconnected, L"Disconnected"},
    {TextId::ValidModified, L"ValidModified"},
    {TextId::InvalidModified, L"InvalidModified"},
    {TextId::AllDataLoaded, L"AllDataLoaded"},
    {TextId::DefaultDataSet, L"Default"},
    {TextId::Communicating, L"Communication with device is in progress"},
    {TextId::DataSet, L"Data set"},
    {TextId::DataSetLocked, L"Data set locked"},
    {TextId::Device, L"Device"},
    {TextId::DeviceLocked, L"Device locked"},
    {TextId::Failure, L"Failure"},
    {TextId::FunctionalCheck, L"Functional check"},
    {TextId::OffSpecification, L"Off specification"},
    {TextId::MaintenanceRequired, L"Maintenance required"},
    {TextId::Ok, L"OK"},
    {TextId::DiagnosisDeactivated, L"Diagnosis deactivated"},
    {TextId::UnknownValidationError, L"Unknown validation error"},
    {TextId::ValueOutOfRange, L"Numeric value must be within {min} and {max}"},
    {TextId::LengthOutOfRange, L"String length must be within {min} and {max}"},
    {TextId::NotAWholeNumber, L"Input is not a valid whole number"},
    {TextId::NotAFloatingNumber, L"Input is not a valid floating number"},
    {TextId::NotDivisible, L"Input value must be divisible by {step}"},
};

std::wstring KeyOf(TextId id)
{
    return L"UI_TEXT_" + std::to_wstring(static_cast<unsigned>(id));
}

} // namespace

std::optional<std::wstring> CTextProvider::LookupText(const std::wstring& key) const
{
    com::Bstr text;
    if (m_private)
        m_private->GetText(com::Bstr(key), text.Out());
    else if (m_services)
        m_services->GetText(com::Bstr(key), text.Out());
    else
        return std::nullopt;
    if (text.Str() == kMissing + key)
        return std::nullopt;
    return text.Str();
}

std::wstring CTextProvider::GetText(const std::wstring& key) const
{
    return LookupText(key).value_or(kMissing + key);
}

std::wstring CTextProvider::GetText(TextId id) const
{
    return LookupText(KeyOf(id)).value_or(GetDefaultText(id));
}

std::wstring CTextProvider::GetDefaultText(TextId id)
{
    for (const auto& [known, text] : kDefaultTexts) {
        if (known == id)
            return text;
    }
    return kMissing + KeyOf(id);
}
