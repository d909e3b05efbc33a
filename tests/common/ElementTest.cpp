/*
 * Checks Element, the plain reader and writer of XML, against xml::Document, which reads the same
 * texts through the DOM. The two Flatten overloads turn either kind of tree into the same list of
 * names and sorted attributes, so that a single comparison covers a whole tree; text content takes
 * no part in it. The tests go from trees built in code through fixed good and bad texts to
 * randomly damaged ones.
 */
#include "common/xml/Element.h"
#include "common/xml/Document.h"
#include "tests/support/Mutator.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace {

using xml::Element;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// A grinning face, which UTF-16 carries as a pair of surrogates.
const std::wstring kFace = L"\xD83D\xDE00";
// Holds what a writer must escape: markup, both quotes, an ampersand that already looks escaped,
// and line breaks and tabs, which a reader turns into blanks if they stand in an attribute
// unescaped.
const std::wstring kHostile = L" a<b>&amp;'\"\n\t\r\x00E4]]> " + kFace;

// Every element's name and attributes (whose order XML leaves open) in document order, as the DOM reads them.
std::vector<std::pair<std::wstring, Attributes>> Flatten(const xml::Node& element)
{
    Attributes attributes;
    for (const xml::Node& attribute : element.Attributes())
        attributes.emplace_back(attribute.Name(), attribute.Value());
    std::ranges::sort(attributes);
    // The element goes first, then each child's whole list: <a><b><c/></b><d/></a> gives a, b, c,
    // d.
    std::vector<std::pair<std::wstring, Attributes>> all{{element.Name(), attributes}};
    for (const xml::Node& child : element.ChildElements())
        std::ranges::copy(Flatten(child), std::back_inserter(all));
    return all;
}

// The same, as the plain reader reads them.
std::vector<std::pair<std::wstring, Attributes>> Flatten(const Element& element)
{
    // Only this copy is sorted; the element keeps its own order, which the first test below
    // compares directly.
    Attributes attributes = element.Attributes();
    std::ranges::sort(attributes);
    std::vector<std::pair<std::wstring, Attributes>> all{{element.Name(), attributes}};
    for (const Element& child : element.ChildElements())
        std::ranges::copy(Flatten(child), std::back_inserter(all));
    return all;
}

TEST(Element, AnyValueSurvivesWritingAndReadingAndTheDomReadsItAlike)
{
    const Element root(L"ControlData");
    root.SetAttribute(L"tag", L"first").SetAttribute(L"hostile", kHostile).SetAttribute(L"empty", {});
    root.SetAttribute(L"tag", L"again");
    // AppendElement returns the new child, so the chain descends: Choice ends up inside
    // ChoiceCollection, and the caption on Choice.
    root.AppendElement(L"ChoiceCollection").AppendElement(L"Choice").SetAttribute(L"caption", kHostile);
    root.AppendElement(L"Validator").SetAttribute(L"min", L"-1");

    const std::wstring text = root.Xml();
    const std::optional<Element> reread = Element::Parse(text);
    // Stops the test here, because the lines below dereference the result.
    ASSERT_TRUE(reread) << text;
    EXPECT_EQ(Flatten(*reread), Flatten(root));
    // Setting tag a second time replaced its value in place, so it still comes before hostile.
    // This comparison is not sorted and therefore checks the order too.
    EXPECT_EQ(reread->Attributes(), (Attributes{{L"tag", L"again"}, {L"hostile", kHostile}, {L"empty", L""}}));
    EXPECT_EQ(Flatten(xml::Document::Parse(text).Root()), Flatten(root));

    // What XML cannot carry at all is written as a blank rather than as a text that no reader takes.
    const Element control(L"a");
    // The explicit length of 4 keeps the null character and the b after it; without it the text
    // would end at the null. Both control characters turn into blanks, hence two of them in the
    // result.
    control.SetAttribute(L"control", std::wstring(L"a\x01\0b", 4));
    EXPECT_EQ(Element::Parse(control.Xml())->Attribute(L"control"), L"a  b");
}

TEST(Element, ReadsWellFormedTextsAsTheDomDoes)
{
    // Covers a byte order mark, a declaration, comments and instructions around the root,
    // character references, CDATA and prefixes. The reference &#x1F600; lies beyond 16 bits and
    // has to become two surrogates, and the raw line break and tab in z have to come out as the
    // DOM has them.
    const wchar_t* const texts[] = {
        L"<a/>",
        L"\xFEFF<?xml version='1.0' encoding='UTF-16'?>\r\n<!-- before --><a x = \"1\" y='2' ></a ><?after it?> ",
        L"<a x='&lt;&gt;&amp;&quot;&apos;' y='&#65;&#x42;&#x1F600;' z='line\nnext\ttab' w='a > b'/>",
        L"<a><!-- -> --><b n='1'>text &amp; more<![CDATA[ <c/> & ]]></b><?pi x?><b n='2'><c/></b></a>",
        L"<p:a xmlns:p='x-schema:P.xml' p:x='1' x='2'><p:b/></p:a>",
        L"<ControlData tag='7' name='&#x4E2D;&#x6587;' \xE9l\xE8ve='1'><Validator min='-1.5' max='2e3'/></ControlData>",
    };
    for (const wchar_t* text : texts) {
        const std::optional<Element> element = Element::Parse(text);
        ASSERT_TRUE(element) << text;
        EXPECT_EQ(Flatten(*element), Flatten(xml::Document::Parse(text).Root())) << text;
    }
}

TEST(Element, RefusesWhatIsNotWellFormed)
{
    // Each round wraps the text once more, so nestedIn(2) is <a><a></a></a>.
    const auto nestedIn = [](int depth) {
        std::wstring text;
        for (int level = 0; level < depth; ++level)
            text.insert(0, L"<a>").append(L"</a>");
        return text;
    };

    // Most entries break one rule of XML each. The text with a DOCTYPE and the one with 65 levels
    // are well-formed but are refused as well: entities declared in a document are not supported,
    // and nesting ends at 64. The length of 5 makes the null character after <a/> part of the
    // text, so that it counts as content after the root.
    const std::wstring texts[] = {
        L"",
        L"text",
        L"<a>",
        L"<a></b>",
        L"<a/><b/>",
        L"<a/>after",
        L"<1a/>",
        L"<a x='1' x='2'/>",
        L"<a x='1'y='2'/>",
        L"<a x=1/>",
        L"<a x='1/>",
        L"<a x='<'/>",
        L"<a x='&unknown;'/>",
        L"<a x='&amp'/>",
        L"<a x='&#;'/>",
        L"<a x='&#0;'/>",
        L"<a x='&#xD800;'/>",
        L"<a x='&#x110000;'/>",
        L"<a x='&#99999999999999999999;'/>",
        L"<a>&bad;</a>",
        L"<a>]]></a>",
        L"<a><!-- two -- dashes --></a>",
        L"<a><![CDATA[ never closed </a>",
        L"<a><? never closed </a>",
        L"<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>",
        L"<a x='\x01'/>",
        std::wstring(L"<a x='\xD800'/>"),
        std::wstring(L"<a x='\xDE00\xD83D'/>"),
        std::wstring(L"<a/>\0", 5),
        nestedIn(65),
    };
    // PrintToString makes control characters and lone surrogates visible in the message.
    for (const std::wstring& text : texts)
        EXPECT_FALSE(Element::Parse(text)) << testing::PrintToString(text);

    EXPECT_TRUE(Element::Parse(nestedIn(64))) << "64 levels are still read";
}

TEST(Element, FindsElementsInDocumentOrderAndSharesThemBetweenCopies)
{
    const Element root =
        *Element::Parse(L"<Wrapper><Other><ControlData n='first'><List><Entry n='1'/></List></ControlData></Other>"
                        L"<ControlData n='second'/><List/></Wrapper>");
    // Document order goes into Other before it reaches the next sibling, so the deeper ControlData
    // is found before the one directly under the root.
    EXPECT_EQ(root.FindElement(L"ControlData")->Attribute(L"n"), L"first");
    // The search begins with the element itself, not with its children.
    EXPECT_EQ(root.FindElement(L"Wrapper")->Name(), L"Wrapper");
    EXPECT_EQ(root.FindElement(L"Entry")->Attribute(L"n"), L"1");
    EXPECT_FALSE(root.FindElement(L"None"));
    EXPECT_TRUE(root.ChildElement(L"List"));
    // ChildElement looks one level down only, whereas FindElement found the same Entry at any
    // depth.
    EXPECT_FALSE(root.ChildElement(L"Entry"));
    EXPECT_FALSE(root.FindAttribute(L"n"));

    // An Element is a handle to shared data: the const applies to the handle, and what is changed
    // through the copy shows up in the tree under root.
    const Element copy = *root.FindElement(L"Entry");
    copy.SetAttribute(L"n", L"changed").AppendElement(L"Added");
    EXPECT_EQ(root.FindElement(L"Entry")->Attribute(L"n"), L"changed");
    EXPECT_TRUE(root.FindElement(L"Added"));
}

TEST(Element, MergesIntoADomElement)
{
    const xml::Document document = xml::Document::Parse(L"<Page><ControlData tag='old' kept='1'/></Page>");
    const Element description(L"ControlData");
    description.SetAttribute(L"tag", L"new").SetAttribute(L"value", kHostile);
    description.AppendElement(L"ChoiceCollection").AppendElement(L"Choice").SetAttribute(L"caption", L"one");

    // Merging overwrites attributes of the same name, leaves the others alone and adds the child
    // elements.
    document.Select(L"//ControlData").Merge(description);
    // Reading the written text again also proves that the hostile value was escaped. The node
    // outlives the temporary document that it comes from, so it has to keep its tree alive.
    const xml::Node merged = xml::Document::Parse(document.Xml()).Select(L"//ControlData");
    EXPECT_EQ(merged.Attribute(L"tag"), L"new");
    EXPECT_EQ(merged.Attribute(L"kept"), L"1");
    EXPECT_EQ(merged.Attribute(L"value"), kHostile);
    EXPECT_EQ(merged.TextAt(L"ChoiceCollection/Choice/@caption"), L"one");
}

// Damaged descriptions: each is read or refused, and what is read is what the DOM reads of the same text, and is
// written back as a text that reads the same.
TEST(ElementMutationLong, ADamagedTextIsReadAsTheDomReadsItOrRefused)
{
    const Element sample(L"ControlData");
    // The label already contains &amp; as plain text, so its ampersand is escaped once more in the
    // sample.
    sample.SetAttribute(L"tag", L"38").SetAttribute(L"label", L"Travel &amp; <limit>").SetAttribute(L"value", L"1.5");
    const Element choices = sample.AppendElement(L"ChoiceCollection");
    for (const wchar_t* caption : {L"Off", L"On \"1\"", L"Auto's"})
        choices.AppendElement(L"Choice").SetAttribute(L"caption", caption).SetAttribute(L"tag", L"1");
    sample.AppendElement(L"Validator").SetAttribute(L"min", L"0").SetAttribute(L"max", L"100");

    int read = 0;
    test::ForEachMutant(sample.Xml(), test::Scaled(1000, 10000), [&](const std::wstring& text) {
        const std::optional<Element> element = Element::Parse(text);
        // Refusing a damaged text is a valid outcome; the return ends only this mutant's turn.
        if (!element)
            return;
        ++read;
        EXPECT_EQ(Flatten(*Element::Parse(element->Xml())), Flatten(*element));
        // The trees are compared only where the DOM reads the text too.
        if (const xml::Document dom = xml::Document::TryParse(text)) {
            EXPECT_EQ(Flatten(*element), Flatten(dom.Root()));
        }
    });
    // The count is printed, not checked; it tells how many mutants got as far as the comparisons.
    std::printf("%d of the damaged descriptions were read\n", read);
}

} // namespace
