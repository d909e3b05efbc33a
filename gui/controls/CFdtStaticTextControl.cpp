#include "gui/controls/CFdtStaticTextControl.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 20;
constexpr int kNormalWeight = 400;

} // namespace

CFdtStaticTextControl::CFdtStaticTextControl(int controlId, const ControlContext& context)
    : CSingleWindowControl(controlId, context)
{
    SetOverwriteWidth(kWidth);
    SetOverwriteHeight(kHeight);
}

void CFdtStaticTextControl::Create()
{
    CreateWindowOfKind(WC_STATICW, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
    m_font = win::DeriveFont(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)), kNormalWeight);
    m_window.SetFont(m_font.get());
}

void CFdtStaticTextControl::Update(const xml::Node& data)
{
    if (const std::optional<std::wstring> label = data.FindAttribute(L"label"))
        SetLabel(*label);
}
