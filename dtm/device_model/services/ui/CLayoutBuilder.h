// Holds the layout file, and knows which control suits a parameter.
#pragma once

#include "common/xml/Document.h"
#include "dtm/device_model/services/ui/ILayoutBuilder.h"

class CParameterBase;
class CUILayoutXMLBuilder;

class CLayoutBuilder : public ILayoutBuilder {
public:
    void LoadLayout(const std::wstring& directory) override;
    std::wstring GetLayoutDescription() const override;

    /// Adds nothing for a parameter that no control can show.
    static void AddParameterControl(const CParameterBase& parameter, CUILayoutXMLBuilder& page, unsigned controlId);

private:
    xml::Document m_document;
};
