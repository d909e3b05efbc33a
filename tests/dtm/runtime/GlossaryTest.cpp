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
};

const Term kTerms[] = {
    {L"[Tt]ight [Ss]hut[- ][Oo]ff|\\b[Cc]ut-?[Oo]ff\\b", L"Tight Shutoff"},
    {L"\\b[Dd]ip [Ss]witch", L"DIP switch"},
    {L"\\b(Lo|Hi) [Ff]riction", L"Low Friction, High Friction"},
    {L"^Stroke length", L"Stroke Length"},
    // The travel alerts and the soft limits are limits of travel; "setpoint" read beside them would pass for the
    // command.
    {L"[Ss]et-?[Pp]oint|[Ss]et [Pp]oint", L"High Alert Limit, Low Alert Limit, High Soft Limit, Low Soft Limit"},
    {L"\\bsecs?\\b", L"s"},
    {L"\\bhrs?\\b", L"h"},
    {L"\\b(Valve|Pilot) Cannot (Open|Shut)", L"Can't Open, Can't Shut"},
    {L"Position (High|Low) Alert", L"Position High Limit Alert, Position Low Limit Alert"},
    {L"\\b(Cmd|Cal|Prog|Pos|Psn)\\.", L"the words spelled out"},
    {L"\\bAnalog (In|Out)\\b", L"Analog Input, Analog Output"},
    // The technician's raw values say what they are, then their unit.
    {L"^(Status|Control|Command Input), ", L"a name with its unit in brackets"},
};

TEST(Glossary, EachThingHasOneNameInTheShippedTexts)
{
    const std::wstring path = CombinePath(InstallFolder().wstring(), L".\\XML\\Language.xml");
    const auto texts = GetXMLLoader().LoadFromFile(path).SelectAll(L"//text");
    ASSERT_GT(texts.size(), 1000U);
    for (const Term& term : kTerms) {
        const std::wregex otherName(term.otherName);
        for (const xml::Node& text : texts) {
            EXPECT_FALSE(std::regex_search(text.Text(), otherName))
                << testing::PrintToString(text.Attribute(L"key")) << " says " << testing::PrintToString(text.Text())
                << "; the texts say " << testing::PrintToString(term.name);
        }
    }
}

} // namespace
