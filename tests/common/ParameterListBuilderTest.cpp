/*
 * Checks the exact text that CParameterListBuilder produces and that a list can still grow after
 * GetXml has been called.
 */
#include "common/CParameterListBuilder.h"
#include "common/xml/Document.h"

#include <gmock/gmock.h>

namespace {

TEST(ParameterListBuilder, WritesTheEntriesInTheirOrderWithoutBlanks)
{
    EXPECT_EQ(CParameterListBuilder().GetXml(), L"<ParameterList></ParameterList>");
    CParameterListBuilder list;
    // The repeated 94 stays a separate entry, and an empty value is not the same as none: it is
    // written as value=''.
    list.AddParameter(94).AddParameter(0).AddParameter(327, L"0").AddParameter(94, L"");
    EXPECT_EQ(list.GetXml(), L"<ParameterList><Parameter id='94'/><Parameter id='0'/>"
                             L"<Parameter id='327' value='0'/><Parameter id='94' value=''/></ParameterList>");
}

TEST(ParameterListBuilder, CarriesAnyValueIntactAndGrowsAfterItHasBeenRead)
{
    const std::wstring value = L"a'b&c<d\"e>f";
    CParameterListBuilder list;
    list.AddParameter(1, value);
    const std::wstring first = list.GetXml();
    // Reading must not change the list: a closing tag stored by the first call would show up twice
    // here or end up before the next entry.
    EXPECT_EQ(list.GetXml(), first);
    EXPECT_EQ(xml::Document::Parse(first).TextAt(L"/ParameterList/Parameter/@value"), value);

    list.AddParameter(2);
    const xml::Document longer = xml::Document::Parse(list.GetXml());
    EXPECT_EQ(longer.SelectAll(L"/ParameterList/Parameter").size(), 2u);
    EXPECT_EQ(longer.TextAt(L"/ParameterList/Parameter[1]/@id"), L"2"); // positions count from 0
}

} // namespace
