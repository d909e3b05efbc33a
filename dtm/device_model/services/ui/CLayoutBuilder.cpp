#include "dtm/device_model/services/ui/CLayoutBuilder.h"

#include "dtm/device_model/parameters/CListedValueParameter.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/device_model/services/ValueTypeTraits.h"
#include "dtm/device_model/services/ui/CUILayoutXMLBuilder.h"
#include "dtm/runtime/CTranslator.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/Paths.h"

namespace {

constexpr wchar_t kLayoutFile[] = L".\\XML\\UILayout.xml";

void AddBitEntries(const CListedValueParameter& parameter, CUILayoutXMLBuilder& page)
{
    // Unlike a description, a method page gives every entry the language text of its second text, an empty one too.
    for (const CPossibleEnumValue& entry : parameter.GetPossibleValues()) {
        page.AddBitEnumerator(Translate(parameter.GetPossibleValueText(entry.value)), entry.value,
                              Translate(parameter.GetPossibleValueSecondText(entry.value)));
    }
}

} // namespace

void CLayoutBuilder::LoadLayout(const std::wstring& directory)
{
    WithLocation([&] {
        const std::wstring path = CombinePath(directory, kLayoutFile);
        m_document = GetXMLLoader().LoadFromFile(path, true);
        if (!m_document)
            throw CBaseException(Here(), Translate(L"ID_ERROR_NOPUILAYOUTFILE") + L" (" + path + L")", {});
    });
}

std::wstring CLayoutBuilder::GetLayoutDescription() const
{
    // The keys must survive for the next language, so a copy is translated.
    const xml::Document copy = GetXMLLoader().LoadFromString(m_document.Select(L"//UILayoutDescription").Xml());
    CTranslator::TranslateAttributeValues(copy);
    return copy.Xml();
}

void CLayoutBuilder::AddParameterControl(const CParameterBase& parameter, CUILayoutXMLBuilder& page, unsigned controlId)
{
    const auto* primitive = dynamic_cast<const CPrimitiveParameter*>(&parameter);
    if (!primitive)
        return;

    const std::wstring tag = GetControlTag(parameter);
    const std::wstring label = Translate(parameter.GetLabel());
    switch (GetTraits(primitive->GetValueType()).control) {
    case ControlKind::Text: page.AddTextControl(controlId, tag, label); break;
    case ControlKind::PackedAscii: page.AddPackedAsciiControl(controlId, tag, label); break;
    case ControlKind::ComboBox:
        page.AddComboBoxControl(controlId, tag, label); // the choices come with the parameter's description
        break;
    case ControlKind::BitEnumerated:
        page.AddBitEnumeratedControl(controlId, tag, label);
        AddBitEntries(dynamic_cast<const CListedValueParameter&>(parameter), page);
        break;
    case ControlKind::None: break;
    }
}
