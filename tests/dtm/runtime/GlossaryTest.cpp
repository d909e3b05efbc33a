// One thing has one name in every text that the DTM and its pages show: a technician who reads "Tight Shut-Off" on
// one page and "Tight Shut Off" on the next must wonder whether they are the same.
#include "common/xml/Node.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/Paths.h"
#include "tests/dtm/runtime/RuntimeFixture.h"

#include <regex>

namespace {

using namespace test;

struct Term {
    const wchar_t* otherName; ///< a pattern of the names that must not stand
    const wchar_t* name;      ///< what the texts say instead
    /// The keys that keep the other name, being the dialogs' own wording that the pages show as it stands.
    std::vector<std::wstring> keptBy;
};

const Term kTerms[] = {
    {L"[Tt]ight [Ss]hut-[Oo]ff|[Tt]ight [Ss]hutoff", L"Tight Shut Off", {L"IDC_STATICUPPER", L"IDC_STATICLOWER"}},
    {L"DIP [Ss]witch", L"Dip Switch", {}},
    {L"\\bLo Friction|\\bHi Friction", L"Low Friction, High Friction", {L"IDC_STATICSTABLLO"}},
    {L"^Stroke length", L"Stroke Length", {}},
    {L"[Ss]et-point|[Ss]et [Pp]oint", L"Setpoint", {}},
    {L"\\b(Valve|Pilot) Cannot (Open|Shut)", L"Can't Open, Can't Shut", {}},
    {L"Position (High|Low) Alert", L"Position High Limit Alert, Position Low Limit Alert", {}},
    {L"\\b(Cmd|Cal|Prog)\\.",
     L"the words spelled out",
     {L"IDC_CHECKMGTAISMALL", L"IDC_CHECKMGTSTRINPROG", L"IDC_CHECKMGTAIINPROG", L"IDC_CHECKMGTJOG"}},
};

TEST(Glossary, EachThingHasOneNameInTheShippedTexts)
{
    const std::wstring path = CombinePath(InstallFolder().wstring(), L".\\XML\\Language.xml");
    const auto texts = GetXMLLoader().LoadFromFile(path).SelectAll(L"//text");
    ASSERT_GT(texts.size(), 1000U);
    for (const Term& term : kTerms) {
        const std::wregex otherName(term.otherName);
        for (const xml::Node& text : texts) {
            const std::wstring key = text.Attribute(L"key");
            if (std::ranges::find(term.keptBy, key) != term.keptBy.end())
                continue;
            EXPECT_FALSE(std::regex_search(text.Text(), otherName))
                << testing::PrintToString(key) << " says " << testing::PrintToString(text.Text()) << "; the texts say "
                << testing::PrintToString(term.name);
        }
    }
}

} // namespace
