// Asks the DTM for texts, and knows the English wording of the framework's own.
#pragma once

#include "gui/framework/ITextResource.h"
#include "gui/framework/PrivateInterfaces.h"
#include "idl/Interfaces.h"

#include <optional>

class CTextProvider : public ITextResource {
public:
    void SetActiveXCommunication(com::Ptr<IPrivateActiveXCommunication> source) { m_private = std::move(source); }
    void SetBaseServices(com::Ptr<IDTMBaseServices> source) { m_services = std::move(source); }

    std::wstring GetText(const std::wstring& key) const override;
    std::wstring GetText(TextId id) const override;

    /// Nothing when the DTM has no text for the key.
    std::optional<std::wstring> LookupText(const std::wstring& key) const;
    static std::wstring GetDefaultText(TextId id);

private:
    com::Ptr<IPrivateActiveXCommunication> m_private;
    com::Ptr<IDTMBaseServices> m_services;
};
