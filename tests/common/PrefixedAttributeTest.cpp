/*
 * Checks that a path with a prefixed attribute name matches neither the unprefixed attribute of
 * that name nor anything when the prefix is undeclared.
 */
#include "common/xml/Document.h"

#include <gmock/gmock.h>

TEST(PrefixedAttributeTest, APathMatchesThatAttributeAndNoOther)
{
    const auto document = xml::Document::Parse(
        L"<FDT xmlns='x-schema:a' xmlns:fdt='x-schema:b'><fdt:E first='1' fdt:tag='2'/><F tag='3' fdt:tag='4'/></FDT>");

    EXPECT_EQ(document.TextAt(L"//@fdt:tag"), L"2");
    EXPECT_EQ(document.SelectAll(L"//@fdt:tag").size(), 2u);
    // F has both attributes: the prefixed one selects the element, the plain one supplies the
    // text.
    EXPECT_EQ(document.TextAt(L"//F[@fdt:tag='4']/@tag"), L"3");
    EXPECT_EQ(document.Select(L"//F").TextAt(L"@fdt:tag"), L"4");
    EXPECT_FALSE(document.Select(L"//@fdt:missing"));
    EXPECT_FALSE(document.Select(L"//@undeclared:tag"));
}
