/*
 * Checks where a text provider takes its wording from, first without a DTM and then with a
 * language object that knows a few keys. Texts asked for by id fall back to the provider's own
 * wording, texts asked for by key come back marked with "##", and a translation falls back to the
 * text it was given.
 */
#include "gui/framework/CTextProvider.h"
#include "idl/Interfaces.h"
#include "platform/com/Bstr.h"
#include "platform/com/Object.h"

#include <gmock/gmock.h>

#include <map>

namespace {

/// A DTM's language support that knows a few keys and answers any other one as the DTM does: "##" and the key.
class CLanguage : public com::Object<com::Dual<IDTMBaseServices, kSatellite1Library>> {
public:
    explicit CLanguage(std::map<std::wstring, std::wstring> texts) : m_texts(std::move(texts)) {}

    STDMETHODIMP GetText(BSTR key, BSTR* text) override
    {
        // An unknown key also succeeds, so the marked text is the sole sign that a translation is
        // missing.
        const auto found = m_texts.find(com::ToString(key));
        *text = com::Bstr(found != m_texts.end() ? found->second : L"##" + com::ToString(key)).Detach();
        return S_OK;
    }
    // The remaining methods fail, since looking up texts does not need them.
    STDMETHODIMP CloseRequest(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP LockDataSet(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockDataSet(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetVersionInfo(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetDTMInfo(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetItem(BSTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP SetItem(BSTR, VARIANT, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP RegisterActiveXControl(BSTR, BSTR, IDispatch*, VARIANT_BOOL, VARIANT_BOOL*) override
    {
        return E_NOTIMPL;
    }
    STDMETHODIMP UnregisterActiveXControl(BSTR, VARIANT_BOOL, VARIANT_BOOL*) override { return E_NOTIMPL; }

private:
    std::map<std::wstring, std::wstring> m_texts;
};

TEST(TextProvider, FallsBackToItsOwnWordingUntilTheDtmIsThere)
{
    const CTextProvider texts;
    EXPECT_EQ(texts.GetText(L"DTMCOMMERR"), L"##DTMCOMMERR");
    EXPECT_EQ(texts.GetText(TextId::Communicating), L"Communication with device is in progress");
    // Ids 2 and 12 have no wording of their own, so the key built from the number is shown with
    // the mark.
    EXPECT_EQ(texts.GetText(static_cast<TextId>(2)), L"##UI_TEXT_2");
    EXPECT_EQ(texts.GetText(static_cast<TextId>(12)), L"##UI_TEXT_12");
    // Unlike GetText, Translate gives an unknown text back without the mark, which lets plain
    // names pass through it.
    EXPECT_EQ(texts.Translate(L"Positioner"), L"Positioner");
}

TEST(TextProvider, TakesTheDtmsTextsAndItsEmptyAnswersToo)
{
    CTextProvider texts;
    // An id is looked up as "UI_TEXT_" and its number: Connected is 0 and Ok is 17.
    texts.SetBaseServices(com::Make<CLanguage>(std::map<std::wstring, std::wstring>{
        {L"UI_TEXT_0", L"Verbunden"},
        {L"UI_TEXT_17", L""},
        {L"DTMCOMMERR", L"No answer from the device"},
        {L"BLANK", L""},
    }));
    EXPECT_EQ(texts.GetText(TextId::Connected), L"Verbunden");
    EXPECT_EQ(texts.GetText(TextId::Ok), L"") << "an empty text is a translation";
    // The language does not know this id and answers with a marked key; the provider must
    // recognise that and use its own word.
    EXPECT_EQ(texts.GetText(TextId::Disconnected), L"Disconnected");
    EXPECT_EQ(texts.GetText(L"DTMCOMMERR"), L"No answer from the device");
    EXPECT_EQ(texts.GetText(L"BLANK"), L"");
    // A bare key has no wording to fall back on, so the marked answer is passed on.
    EXPECT_EQ(texts.GetText(L"NOSUCHKEY"), L"##NOSUCHKEY");
    EXPECT_EQ(texts.Translate(L"DTMCOMMERR"), L"No answer from the device");
    EXPECT_EQ(texts.Translate(L"Tarno 610"), L"Tarno 610");
}

} // namespace
