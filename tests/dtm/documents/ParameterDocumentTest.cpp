/*
 * Checks the parameter document, which is put together from its owner each time the parameters are
 * requested. The fixture plays that owner: it supplies the status, the device type and the
 * channels, and adds the bus address in a callback. Fill triggers such a request and lists the
 * names or values found under a path, so a test changes the owner's data and calls Fill again to
 * see the effect. Documents that come in as text, and failed loads, are covered at the end.
 */
#include "dtm/documents/CDTMParameterDocumentImpl.h"
#include "dtm/documents/CDeviceType.h"
#include "dtm/documents/CSlaveAddressInfo.h"
#include "dtm/documents/IParameterDocumentOwner.h"
#include "tests/dtm/documents/DocumentsFixture.h"

namespace {

using namespace test;
using testing::ElementsAre;
using xml::Document;

// Channel double that answers for its path, kind and protocols and returns E_NOTIMPL for the rest,
// so relying on another method shows up as a failed call.
struct Channel : com::Object<FdtDual<IFdtChannel>, com::Dual<IChannelConfiguration, kSatellite1Library>> {
    Channel(Text channelPath, long channelKind, Text channelProtocols)
        : path(channelPath), kind(channelKind), protocols(channelProtocols)
    {
    }

    // Detach gives the string away, because in COM the caller frees a BSTR it receives through an
    // out parameter.
    STDMETHODIMP GetChannelPath(BSTR* result) override { return *result = com::Bstr(path).Detach(), S_OK; }
    STDMETHODIMP GetChannelKind(long* result) override { return *result = kind, S_OK; }
    STDMETHODIMP GetSupportedProtocolsXML(BSTR* result) override
    {
        return *result = com::Bstr(protocols).Detach(), S_OK;
    }
    STDMETHODIMP GetChannelParameters(BSTR, BSTR, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetChannelParameters(BSTR, BSTR, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP SetParameterXML(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP GetParameterXML(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP IsChannelProtected(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetChannelId(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetChannelId(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP GetChannelTag(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP SetChannelTag(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP AddSupportedProtocol(BSTR, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP Reserved1(BSTR, BSTR, BSTR, BSTR, BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP Reserved2(BSTR, BSTR) override { return E_NOTIMPL; }

    std::wstring path;
    long kind;
    std::wstring protocols;
};

struct Channels : com::Object<FdtDual<IFdtChannelCollection>> {
    STDMETHODIMP Item(VARIANT* index, IFdtChannel** result) override
    {
        // COM collections count from 1, so index 1 is items[0]. The index is read from lVal and
        // must therefore arrive as a long.
        return items.at(index->lVal - 1).CopyTo(result);
    }
    STDMETHODIMP Count(long* result) override { return *result = static_cast<long>(items.size()), S_OK; }
    STDMETHODIMP NewEnum(IUnknown**) override { return E_NOTIMPL; }

    std::vector<com::Ptr<IFdtChannel>> items;
};

struct ParameterDocument : testing::Test, IParameterDocumentOwner {
    IDTMStatus& GetStatus() override { return status; }
    bool IsDataSetDirty() override { return true; }
    CDeviceType& GetDeviceType() override { return deviceType; }
    com::Ptr<IFdtChannelCollection> GetChannelCollection() override { return channels; }

    // Called while the document is being filled. The address 7 set here has to turn up in the
    // result of that same request.
    void Callback_GetParameters(CDTMParameterDocumentImpl& filled) override
    {
        CSlaveAddressInfo address;
        address.SetSlaveAddress(7);
        filled.SetBusInformation(address);
    }

    // Returns element names or attribute values in document order. As the parameters are requested
    // on each call, two calls in one test may see different owner data.
    std::vector<std::wstring> Fill(Text path)
    {
        std::vector<std::wstring> found;
        for (const xml::Node& node : Document::Parse(document.GetParameters()).SelectAll(path))
            found.push_back(node.IsElement() ? node.Name() : node.Value());
        return found;
    }

    FakeStatus status;
    // Takes the address of status, which is therefore declared above it and outlives it.
    CDeviceType deviceType{InFdt(L"<fdt:DtmDeviceType><fdt:VersionInformation name='N'/></fdt:DtmDeviceType>"),
                           &status};
    com::Ptr<Channels> channels = com::Make<Channels>();
    CDTMParameterDocumentImpl document;
};

TEST_F(ParameterDocument, IsFilledAnewFromItsOwnerForEveryRequest)
{
    document.Initialize(this);
    channels->items = {com::Make<Channel>(L"a", 4, L"")};
    EXPECT_THAT(Fill(L"/FDT/@*"), ElementsAre(L"transient", L"validModified"));
    EXPECT_THAT(Fill(L"/FDT/*"), ElementsAre(L"fdt:DtmDeviceType", L"DtmDevice"));
    EXPECT_THAT(Fill(L"//DtmDevice/*"), ElementsAre(L"fdt:ChannelReferences", L"BusInformation"));
    // One value from each source: the device type's name, the tag from the status, the channel's
    // path and the address from the callback.
    EXPECT_THAT(Fill(L"/FDT/*//@*"), ElementsAre(L"N", L"FV-1", L"a", L"7"));

    channels->items.clear();
    status.version = FdtVersion::V1_2_1;
    // The channel reference of the earlier request is gone, and with no channels the surrounding
    // element is left out as well.
    EXPECT_THAT(Fill(L"//DtmDevice/*"), ElementsAre(L"BusInformation"));
    // Written for version 1.2.1; under 1.2 the root had just the two attributes checked above.
    EXPECT_THAT(Fill(L"/FDT/@fdt:modifiedInDevice"), ElementsAre(L"1"));
    EXPECT_TRUE(document.GetModifiedInDevice());
}

TEST_F(ParameterDocument, ListsTheChannelsThatItsTopologyDoesNot)
{
    const std::wstring protocols = InFdt(L"<fdt:BusCategory busCategory='X' busCategoryName='dropped'/>");
    // The id contains an apostrophe, so a lookup that puts it into a quoted path expression
    // without care would fail or miss it.
    document.Initialize(
        this,
        InFdt(
            L"<DtmDevice><InternalTopology><fdt:ChannelReference idref=\"o'clock\"/></InternalTopology></DtmDevice>"));
    // The id is the part behind the slash. "o'clock" is already in the topology and is skipped, as
    // is the null entry. Kind 3 adds "communication" and "moduleSlot" to b, kind 4 adds
    // "processValue" to c, and d has no protocols and so gets nothing but its id. The bus
    // category's name is not copied.
    channels->items = {com::Make<Channel>(L"dtm/o'clock", 4, protocols), com::Make<Channel>(L"dtm/b", 3, protocols),
                       nullptr, com::Make<Channel>(L"c", 4, protocols), com::Make<Channel>(L"d", 4, L"")};
    EXPECT_THAT(Fill(L"//fdt:ChannelReferences//@*"),
                ElementsAre(L"b", L"X", L"communication", L"moduleSlot", L"c", L"X", L"processValue", L"d"));
}

TEST_F(ParameterDocument, ADocumentFromOutsideIsNotTranslated)
{
    const std::wstring text = InFdt(L"<DtmDevice fdt:tag='{X}'><ExportedVariables/></DtmDevice>");
    // Reading a given text needs no owner. Its braces stay as they are, whereas LoadTemplate below
    // turns the same {X} into ##X.
    document.Initialize(nullptr, text);
    EXPECT_EQ(document.GetTag(), L"{X}");
    EXPECT_TRUE(document.HasExportedVariables());
    document.LoadTemplate(text);
    EXPECT_EQ(document.GetTag(), L"##X");
}

TEST_F(ParameterDocument, AFailedLoadLeavesNoDocument)
{
    document.Initialize(this);
    EXPECT_EQ(CodeOf([&] { document.LoadFromXML(L"<FDT>"); }), 526);
    // GetXML answers with an empty text, while the other methods report the missing document, each
    // with its own code.
    EXPECT_EQ(document.GetXML(), L"");
    EXPECT_EQ(CodeOf([&] { document.GetParameters(); }), 528);
    EXPECT_EQ(CodeOf([&] { document.GetTag(); }), 551);
    EXPECT_EQ(CodeOf([&] { document.HasExportedVariables(); }), 549);
}

} // namespace
