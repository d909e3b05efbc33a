/*
 * Tests the XML loader with its schema cache, the static XML helpers and the attribute translator
 * on small literal documents. Failures show up either as exceptions, which Thrown captures whole
 * and CodeOf reduces to a number with 0 for no exception, or as trace text. A TraceLog has to
 * exist before the calls whose output it counts. The schema test keeps one loader through all its
 * steps, because the schemas it loads decide how the later calls behave.
 */
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CNamespaceManager.h"
#include "dtm/runtime/CTranslator.h"
#include "dtm/runtime/CXMLLoaderImpl.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "platform/com/Bstr.h"
#include "tests/dtm/runtime/RuntimeFixture.h"

#include <set>

namespace {

using namespace test;
using testing::HasSubstr;
using testing::StartsWith;
using U = CXMLUtilities;
using xml::Document;

TEST(XmlLoader, MalformedTextIsReported)
{
    const TraceLog log;
    CXMLLoaderImpl loader;
    const CBaseException failure = Thrown([&] { loader.LoadFromString(L"<a>"); });
    EXPECT_EQ(failure.GetErrorCode(), ErrorCode::InvalidXmlFormat);
    EXPECT_THAT(failure.GetDescription(), StartsWith(L"Error #: "));
    EXPECT_THAT(failure.GetDescription(), HasSubstr(L"\n Line #: "));
    // The loader keeps the text of the exception as its last parse error but traces nothing; the
    // caller that catches the exception decides about that.
    EXPECT_EQ(loader.GetLastParseError(), failure.GetDescription());
    EXPECT_EQ(log.Text(), "");

    EXPECT_THAT(Thrown([&] { loader.Validate(L"name", L""); }).GetDescription(),
                StartsWith(L"XML validation at -->name<-- failed!\nError #: "));
    // Validate lets the failure out as an exception that names the text, while IsValid turns it
    // into false and one trace entry.
    EXPECT_FALSE(loader.IsValid(L"name", L"<a>", false));
    EXPECT_EQ(log.Count("Invalid XML format\nXML validation at -->name<-- failed!\n"), 1);
}

TEST(XmlLoader, TheSchemasOfAFolderTreeAreCachedOnce)
{
    const auto folder = TempFolder() / L"schemas";
    create_directories(folder / L"sub");
    // The names cover the file filter: A.XML shows that the case of the extension does not matter,
    // sub/D.xml that subfolders are searched, and .C.xml and E.txt are expected to be left out.
    for (const wchar_t* name : {L"A.XML", L"B.xml", L".C.xml", L"sub/D.xml", L"E.txt"}) {
        std::ofstream(folder / name) << "<Schema name='S' xmlns='urn:schemas-microsoft-com:xml-data'>"
                                        "<ElementType name='FDT' content='empty'/></Schema>";
    }
    // A schema that cannot be parsed costs one error entry naming the file; the others still load
    // and LoadSchemas still returns true.
    std::ofstream(folder / L"Broken.xml") << "<Schema";

    const TraceLog log;
    CXMLLoaderImpl loader;
    const std::wstring text = L"<FDT xmlns='x-schema:B.xml'/>";
    // Before any schema is loaded a well-formed text counts as valid, and the loader traces that
    // it could not validate.
    EXPECT_TRUE(loader.IsValid(L"", text));
    // Named as a frame may name it, with forward slashes; each schema is still keyed by its file name alone.
    EXPECT_TRUE(loader.LoadSchemas(folder.generic_wstring() + L"/"));
    // The set sorts the names, so the comparison does not depend on the order in which the cache
    // lists them.
    std::set<std::wstring> uris;
    long count = 0;
    loader.GetSchemaCache()->get_length(&count);
    for (long index = 0; index < count; ++index) {
        // The caller owns the string that get_namespaceURI returns, so every pass takes it into a
        // Bstr of its own.
        com::Bstr uri;
        loader.GetSchemaCache()->get_namespaceURI(index, uri.Out());
        uris.insert(uri.Str());
    }
    EXPECT_THAT(uris, testing::ElementsAre(L"x-schema:A.XML", L"x-schema:B.xml", L"x-schema:D.xml"));
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(log.Count("Broken.xml\n"), 1);
    // The count below stays at 1 because this second call finds the cache filled and validates
    // without the message.
    EXPECT_TRUE(loader.IsValid(L"", text));
    EXPECT_EQ(log.Count("XML validation not possible. Schema cache is not available yet!"), 1);
    // Loading the same folder again returns false, although the first call returned true.
    EXPECT_FALSE(loader.LoadSchemas(folder));
    EXPECT_FALSE(loader.LoadSchemas(folder / L"missing"));
}

TEST(XmlLoader, NamespacesAreCheckedAndCanBeDeclaredForQueries)
{
    CXMLLoaderImpl loader;
    CNamespaceManager namespaces;
    namespaces.AddNamespace(L"mine", L"x-schema:B.xml");
    // The document binds the URI to p and the query asks for mine. XPath compares URIs, not
    // prefixes, so @mine:id finds p:id.
    const Document document = loader.LoadFromString(
        L"<a xmlns='x-schema:A.xml'><b xmlns:p='x-schema:B.xml' p:id='1'/></a>", false, namespaces);
    EXPECT_EQ(document.TextAt(L"//@mine:id"), L"1");
    EXPECT_EQ(CodeOf([&] { loader.CheckNamespace(document, L"x-schema:A.xml"); }), 0);
    // A namespace counts as present even if it is declared on an inner element and not on the
    // root.
    EXPECT_EQ(CodeOf([&] { loader.CheckNamespace(document, L"x-schema:B.xml"); }), 0);
    EXPECT_EQ(Thrown([&] { loader.CheckNamespace(document, L"x-schema:C.xml"); }).GetDescription(), L"x-schema:C.xml");
    EXPECT_EQ(CodeOf([&] { loader.CheckNamespace(Document::Parse(L"<a/>"), L"x-schema:A.xml"); }), 526);
}

TEST(XmlUtilities, WhatIsMissingHasItsCode)
{
    const Document document = Document::Parse(L"<a xmlns:fdt='u'><b fdt:tag='t'/></a>");
    // The attribute is found by its local name without the fdt prefix, but its case counts: Tag is
    // not found. The last argument chooses between code 545 and an empty result for a missing
    // attribute.
    EXPECT_EQ(U::GetAttributeValue(document, L"//b", L"tag", true), L"t");
    EXPECT_EQ(U::GetAttributeValue(document, L"//b", L"Tag", false), L"");
    EXPECT_EQ(CodeOf([&] { U::GetAttributeValue(document, L"//b", L"Tag", true); }), 545);
    EXPECT_EQ(CodeOf([&] { U::GetAttributeValue(document, L"//c", L"tag", true); }), 558);
    EXPECT_EQ(CodeOf([&] { U::GetNodeValue(document, L"//@x", true); }), 558);
    // The element exists but has no content, which gives 549, whereas a path that matches nothing
    // gives 558.
    EXPECT_EQ(CodeOf([&] { U::GetNodeValue(document, L"//b", true); }), 549);
    // An empty document throws even though the value is not demanded.
    EXPECT_EQ(CodeOf([&] { U::GetNodeValue({}, L"//b", false); }), 551);
    EXPECT_EQ(CodeOf([&] { U::RemoveXMLElement(document.CreateElement(L"loose")); }), 551);
    EXPECT_EQ(CodeOf([&] { U::InsertChildAt(document, L"//c", document.Root(), true, false); }), 549);
    // Setting an attribute on a path without a match does nothing, unlike the insertion above,
    // which throws.
    EXPECT_EQ(CodeOf([&] { U::SetAttributeValue(document, L"//c", L"x", L"1"); }), 0);
}

TEST(XmlUtilities, AChildGoesBehindItsPredecessors)
{
    const auto order = [](const std::wstring& children, const std::vector<std::wstring>& predecessors) {
        const Document document = Document::Parse(L"<r>" + children + L"</r>");
        U::InsertChildBefore(document.Root(), document.CreateElement(L"N"), predecessors);
        std::wstring names;
        for (const xml::Node& child : document.Root().ChildElements())
            names += child.Name();
        return names;
    };
    // Whitespace and the comment do not end the search for predecessors: N goes behind B, the last
    // of them, and before D. With no predecessors it becomes the first child.
    EXPECT_EQ(order(L"\n<A/><!-- -->\n<B/><D/>", {L"A", L"B"}), L"ABND");
    EXPECT_EQ(order(L"<A/><B/>", {L"A", L"B"}), L"ABN");
    EXPECT_EQ(order(L"<A/>", {}), L"NA");
}

TEST(Translator, ReplacesOnlyValuesThatAreAKeyInBraces)
{
    // The language support is shared, so its texts must be set before the translation. The id 1033
    // selects the code en, which in turn selects the locale.
    GetLanguageSupport().SetLanguageFromString(L"<t><languages><language lcid='1033' code='en'/></languages>"
                                               L"<e key='K'><locale code='en'>A &amp; B</locale></e></t>",
                                               L"1033");
    const Document document = Document::Parse(L"<a a='{K}' b='{}' c='{' d='x{K}'><b e='{L}'/></a>");
    // Passing b is enough to translate the attributes of its parent a as well, as the expected
    // values show.
    CTranslator::TranslateAttributeValues(document.Select(L"//b"));
    std::vector<std::wstring> values;
    for (const xml::Node& attribute : document.SelectAll(L"//@*"))
        values.push_back(attribute.Value());
    // The whole value must be a key in braces, so { and x{K} stay. An unknown key comes back
    // behind ##, so {L} gives ##L.
    EXPECT_THAT(values, testing::ElementsAre(L"A & B", L"##", L"{", L"x{K}", L"##L"));
}

} // namespace
