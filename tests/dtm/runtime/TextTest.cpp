/*
 * Checks how texts are stored in streams, cut and joined, held in a string object and looked up by
 * language. The stream tests compare exact bytes as well as round trips, so the stored layout is
 * fixed too. The language tests load a small two-language document, or the installed Language.xml,
 * and then ask for texts by key. Failures are compared by error code, and a failed load must leave
 * the earlier state usable.
 */
#include "dtm/runtime/CLanguageSupportImpl.h"
#include "dtm/runtime/CStringObject.h"
#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/Paths.h"
#include "tests/dtm/runtime/RuntimeFixture.h"

#include <shlwapi.h>

namespace {

using namespace test;
using S = CStringUtilities;

com::Ptr<IStream> StreamOf(const std::vector<BYTE>& bytes)
{
    // SHCreateMemStream copies the bytes, so the vector may be a temporary; Adopt takes over the
    // reference that the call returns.
    return com::Ptr<IStream>::Adopt(SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size())));
}

TEST(StreamText, IsAByteCountAndUtf16)
{
    // The count is four bytes, lowest first, and counts bytes, not characters: 4 stands for the
    // two characters of "ok".
    EXPECT_EQ(S::ReadFromStream(StreamOf({4, 0, 0, 0, 'o', 0, 'k', 0}).Get()), L"ok");

    // The length 3 is given because the constructor would otherwise stop at the embedded null. The
    // long text takes 140000 bytes, more than a 16-bit count could hold.
    const std::wstring texts[] = {L"", std::wstring(L"a\0b", 3), std::wstring(70000, L'\x20AC')};
    const auto stream = StreamOf({});
    for (const std::wstring& text : texts)
        S::WriteToStream(text, stream.Get());
    ULARGE_INTEGER size;
    IStream_Size(stream.Get(), &size);
    // Three counts of 4 bytes and 0 + 3 + 70000 characters of 2 bytes make 140018, so no
    // terminator is stored.
    EXPECT_EQ(size.QuadPart, 3 * 4 + 2 * 70003u);
    IStream_Reset(stream.Get());
    for (const std::wstring& text : texts)
        EXPECT_TRUE(S::ReadFromStream(stream.Get()) == text);
}

TEST(StreamText, ADamagedStreamIsRefused)
{
    // In turn: no count, half a count, fewer bytes than announced, an odd count, and an even count
    // of nearly 4 GB with two bytes behind it.
    const std::vector<BYTE> damaged[] = {
        {}, {4, 0}, {4, 0, 0, 0, 'o', 0}, {1, 0, 0, 0, 'o', 0}, {0xFE, 0xFF, 0xFF, 0xFF, 'o', 0},
    };
    for (const auto& bytes : damaged) {
        // A stream in global memory answers S_OK to a short read.
        com::Ptr<IStream> stream;
        CreateStreamOnHGlobal(nullptr, TRUE, stream.Out());
        stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
        IStream_Reset(stream.Get());
        EXPECT_THAT(Thrown([&] { S::ReadFromStream(stream.Get()); }).GetDescription(),
                    testing::StartsWith(L"CStringUtilities::ReadFromStream: Failed reading"));
    }
    EXPECT_THROW(S::ReadFromStream(nullptr), std::invalid_argument);
}

TEST(StringUtilities, CutAndCombine)
{
    EXPECT_TRUE(S::IsEqual(L"Abc", L"aBC", true));
    EXPECT_FALSE(S::IsEqual(L"Abc", L"aBC", false));
    // The second argument is a set of characters, not a separator text: the cut is at the last of
    // either. With none found, the whole text comes back.
    EXPECT_EQ(S::GetTextAfterLastOf(L"a\\b/c.xml", L"\\/"), L"c.xml");
    EXPECT_EQ(S::GetTextAfterLastOf(L"abc", L"/"), L"abc");
    EXPECT_EQ(S::ReplaceFirst(L"a.b.c", L".", L"--"), L"a--b.c");
    // An empty folder means the current one here, while CombineUrlPath below turns an empty base
    // into a leading slash.
    EXPECT_EQ(CombinePath(L"", L"a"), L".\\a");
    EXPECT_EQ(CombinePath(L"C:\\x\\", L"a"), L"C:\\x\\a");
    EXPECT_EQ(CombineUrlPath(L"x", L"a"), L"x/a");
    EXPECT_EQ(CombineUrlPath(L"x/", L"a"), L"x/a");
    EXPECT_EQ(CombineUrlPath(L"", L"a"), L"/a");
    EXPECT_THAT(S::ToLower(GetModuleDirectory(GetModuleHandleW(L"kernel32"))), testing::EndsWith(L"\\system32\\"));
}

TEST(StringObject, LoadsPlainOrWrappedTextAndTracksChanges)
{
    CStringObject object;
    EXPECT_TRUE(object.IsDirty());
    object.LoadFromXML(L"<a><StringObject>inside</StringObject></a>");
    EXPECT_EQ(object.WriteToXML(), L"inside");
    // This is not well-formed XML, so it is taken as the plain value. Loading clears the dirty
    // mark, and setting an equal value does not raise it again.
    object.LoadFromXML(L"a < b");
    object.SetValue(L"a < b");
    EXPECT_FALSE(object.IsDirty());
    object.SetValue(L"A < b");
    EXPECT_TRUE(object.IsDirty());
}

// ENGLISH has no German text on purpose: it alone shows whether German was laid over English or
// took its place.
constexpr wchar_t kTwoLanguages[] =
    L"<t><languages><language lcid='1033' code='en'/><language lcid='1031' code='de'/></languages>"
    L"<x key='BOTH'><locale code='en'>both</locale><locale code='de'>beide</locale></x>"
    L"<y key='ENGLISH'><locale code='en'>only</locale></y></t>";

TEST(Language, ASecondLanguageReplacesOrOverlaysTheFirst)
{
    CLanguageSupportImpl language;
    language.SetLanguageFromString(kTwoLanguages, L"1033");
    language.SetLanguageFromString(kTwoLanguages, L"1031", true);
    EXPECT_EQ(language.GetText(L"BOTH"), L"beide");
    EXPECT_EQ(language.GetText(L"ENGLISH"), L"only");
    language.SetLanguageFromString(kTwoLanguages, L"1031");
    // Without the overlay flag the English texts are gone, and a key without a text answers with
    // ## and its own name.
    EXPECT_EQ(language.GetText(L"ENGLISH"), L"##ENGLISH");
}

TEST(Language, AFailedLoadKeepsTheTexts)
{
    CLanguageSupportImpl language;
    language.SetLanguageFromString(kTwoLanguages, L"1033");
    EXPECT_EQ(CodeOf([&] { language.SetLanguageFromString(kTwoLanguages, L"1036"); }), 520);
    // Put into an XPath query as it stands, this id would select the entry for 1031. It must count
    // as an unknown language, with the same code as 1036.
    EXPECT_EQ(CodeOf([&] { language.SetLanguageFromString(kTwoLanguages, L"x' or @lcid='1031"); }), 520);
    EXPECT_EQ(CodeOf([&] { language.SetLanguage(TempFolder() / L"missing.xml", L"1031"); }), 526);
    EXPECT_EQ(language.GetLanguage(), L"1033");
    EXPECT_EQ(language.GetText(L"BOTH"), L"both");
}

TEST(Language, TheSameFileAndLanguageAreReadOnce)
{
    const auto file = TempFolder() / L"Language.xml";
    std::ofstream(file) << CStringUtilities::ToAnsi(kTwoLanguages);
    CLanguageSupportImpl language;
    language.SetLanguage(file, L"1033");
    // With the file gone, the next call can succeed only if it does not read again. Another
    // language does need the file and fails, leaving the English texts in place.
    std::filesystem::remove(file);
    EXPECT_EQ(CodeOf([&] { language.SetLanguage(file, L"1033"); }), 0);
    EXPECT_EQ(CodeOf([&] { language.SetLanguage(file, L"1031"); }), 526);
    EXPECT_EQ(language.GetText(L"BOTH"), L"both");
}

TEST(Language, TheShippedFileHasEachKeyOnceAndInEnglish)
{
    const std::wstring path = CombinePath(InstallFolder().wstring(), L".\\XML\\Language.xml");
    CLanguageSupportImpl language;
    language.SetLanguage(path, L"1033");
    std::set<std::wstring> keys;
    for (const xml::Node& key : GetXMLLoader().LoadFromFile(path).SelectAll(L"//@key")) {
        // insert reports false for a key already in the set, which is how a duplicate shows up.
        EXPECT_TRUE(keys.insert(key.Value()).second) << key.Value();
        EXPECT_TRUE(language.HasText(key.Value())) << key.Value();
    }
    // Guards against a query that finds nothing, with which the loop would pass without a check.
    EXPECT_TRUE(keys.contains(L"ERROR_TEXT_525"));
}

} // namespace
