/*
 * Checks xml::Document and its nodes: paths with prefixes, attributes that differ only in their
 * prefix, values that need escaping, namespaces of added elements, and failures. Changes are
 * mostly checked on a second document parsed from the written text, so that writing is tested
 * along with the change.
 */
#include "common/xml/Document.h"
#include "common/xml/Escape.h"

#include <gmock/gmock.h>

namespace {

using xml::Document;

constexpr wchar_t kSample[] = L"<FDT xmlns='x-schema:A.xml' xmlns:fdt='x-schema:B.xml'>"
                              L"<Device fdt:tag='one' mail='a@b:c'/><Device tag='plain' fdt:tag='two'/>"
                              L"<fdt:Note> text </fdt:Note></FDT>";
const std::wstring kHostile = L" a<b>&amp;'\"\n\t\x00E4]]> ";

TEST(Xml, PathsMatchNamesAsWritten)
{
    const Document document = Document::Parse(kSample);
    EXPECT_EQ(document.TextAt(L"//@fdt:tag"), L"one");
    // Positions count from 0, so Device[1] is the second device.
    EXPECT_EQ(document.TextAt(L"/FDT/Device[1]/@fdt:tag"), L"two");
    EXPECT_EQ(document.TextAt(L"//Device[@fdt:tag='two']/@tag"), L"plain");
    // The colon in the quoted value is data and must not be taken for a prefix.
    EXPECT_EQ(document.TextAt(L"//Device[@mail='a@b:c']/@fdt:tag"), L"one");
    // The blanks around the note's text are trimmed.
    EXPECT_EQ(document.TextAt(L"//fdt:Note"), L"text");
    EXPECT_EQ(document.SelectAll(L"//@fdt:tag").size(), 2u);
    EXPECT_FALSE(document.Select(L"//@other:tag"));
    EXPECT_FALSE(document.Select(L"//other:Note"));
    EXPECT_EQ(document.Select(L"//Device").TextAt(L"@fdt:tag"), L"one");
    EXPECT_EQ(document.Select(L"//Device").TextAt(L"./@fdt:tag"), L"one");
    // The two without the attribute are FDT itself and fdt:Note.
    EXPECT_EQ(document.SelectAll(L"//*[not(@fdt:tag)]").size(), 2u);
}

TEST(Xml, AttributesWithAndWithoutPrefixAreKeptApart)
{
    const Document document = Document::Parse(kSample);
    const auto devices = document.SelectAll(L"//Device");
    // The first device has only fdt:tag, which must not answer to the plain name.
    EXPECT_FALSE(devices[0].FindAttribute(L"tag"));
    devices[0].SetAttribute(L"fdt:tag", L"changed").SetAttribute(L"fdt:new", L"1").SetAttribute(L"fdt:new", L"2");
    devices[0].SetAttribute(L"fdt:gone", L"1").RemoveAttribute(L"fdt:gone");
    devices[1].RemoveAttribute(L"fdt:tag");
    EXPECT_EQ(document.TextAt(L"//@fdt:new"), L"2");

    const auto reread = Document::Parse(document.Xml()).SelectAll(L"//Device");
    // Left are fdt:tag, mail and fdt:new: setting fdt:new twice made one attribute, and fdt:gone
    // was removed again.
    EXPECT_EQ(reread[0].Attributes().size(), 3u);
    EXPECT_EQ(reread[0].Attribute(L"fdt:tag"), L"changed");
    EXPECT_EQ(reread[1].Attributes().size(), 1u);
    EXPECT_EQ(reread[1].Attribute(L"tag"), L"plain");
}

TEST(Xml, AnyTextSurvivesAsAValue)
{
    // The value goes into the markup by hand here, so Escape alone has to protect its quotes, line
    // break and tab from the parser.
    const Document document =
        Document::Parse(L"<a xmlns:p='u' old='' p:old='' pasted='" + xml::Escape(kHostile) + L"'/>");
    const wchar_t* const names[] = {L"old", L"p:old", L"new", L"p:new"};
    for (const wchar_t* name : names)
        document.Root().SetAttribute(name, kHostile);
    document.Root().SetAttribute(L"control", std::wstring(L"a\x01\0b", 4));
    document.Root().AppendElement(L"b").SetText(L"x<&amp;>y");

    // The first pass looks at the tree in memory, the second at the reread one. The control
    // characters must therefore be blanks as soon as they are set, not only once written.
    for (const xml::Node& root : {document.Root(), Document::Parse(document.Xml()).Root()}) {
        for (const wchar_t* name : names)
            EXPECT_EQ(root.Attribute(name), kHostile) << name;
        EXPECT_EQ(root.Attribute(L"pasted"), kHostile);
        EXPECT_EQ(root.Attribute(L"control"), L"a  b");
        EXPECT_EQ(root.TextAt(L"b"), L"x<&amp;>y");
    }
}

TEST(Xml, NewAndCopiedElementsKeepTheirNamespaces)
{
    const Document document = Document::Parse(kSample);
    document.Root().AppendElement(L"fdt:Group").AppendElement(L"Item");
    // The target does not declare the prefix q, so the copy has to bring its namespace along.
    document.Root().Append(
        Document::Parse(L"<r xmlns:q='x-schema:Q.xml'><q:Guest q:id='7'/></r>").Select(L"//q:Guest").Clone());
    document.Root().Append(document.CreateElement(L"fdt:Loose"));
    EXPECT_TRUE(document.Select(L"//fdt:Group/Item"));

    const Document reread = Document::Parse(document.Xml());
    EXPECT_EQ(reread.Select(L"//fdt:Group").NamespaceUri(), L"x-schema:B.xml");
    EXPECT_EQ(reread.Select(L"//fdt:Loose").NamespaceUri(), L"x-schema:B.xml");
    // Item has no prefix and so belongs to the default namespace, not to that of its parent
    // fdt:Group.
    EXPECT_EQ(reread.Select(L"//Item").NamespaceUri(), L"x-schema:A.xml");
    EXPECT_EQ(reread.Select(L"//q:Guest").NamespaceUri(), L"x-schema:Q.xml");
    EXPECT_EQ(reread.TextAt(L"//@q:id"), L"7");
}

TEST(Xml, WhatIsNotThereFailsCleanly)
{
    for (const wchar_t* text : {L"", L"text", L"<a>", L"<a></b>", L"<a x='1' x='2'/>", L"<a/><b/>"})
        EXPECT_FALSE(Document::TryParse(text)) << text;
    EXPECT_THROW(Document::Parse(L"<a>"), std::runtime_error);
    EXPECT_THROW(Document::ParseFile(L"C:\\no such file.xml"), std::runtime_error);
    // An empty node can be tested as false, as above, but asking for its name throws.
    EXPECT_THROW(xml::Node().Name(), com::Error);
    // In the DOM an element has no value of its own; its text belongs to child nodes.
    EXPECT_THROW(Document::Parse(kSample).Root().Value(), com::Error);
}

} // namespace
