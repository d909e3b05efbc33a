/*
 * Checks what the documents know about the devices below a DTM: their bus addresses, the list of
 * linked children, the proxy that borrows a child from the frame, and the scanned device list.
 * Device builds a child's parameter document around a piece of bus information, and both the
 * address classes and the fake child take their input from it. The linked list obtains children
 * through the fake host, which counts the DTMs it has handed out. That count has to be back at
 * zero when a test of linked DTMs ends.
 */
#include "dtm/documents/BusInformationFactory.h"
#include "dtm/documents/CDTMProxy.h"
#include "dtm/documents/CDtmDeviceList.h"
#include "dtm/documents/CLinkedDTMListImpl.h"
#include "dtm/documents/CMasterSlaveBusInfo.h"
#include "dtm/documents/CSlaveAddressInfo.h"
#include "tests/dtm/documents/DocumentsFixture.h"

namespace {

using namespace test;
using testing::HasSubstr;

// Both arguments go into the text unescaped. Tests that look at the bus information alone pass an
// empty tag.
std::wstring Device(Text tag, Text bus)
{
    return InFdt(L"<fdt:DtmDeviceType><fdt:VersionInformation name='Type'/></fdt:DtmDeviceType><DtmDevice fdt:tag='" +
                 tag + L"'><BusInformation>" + bus + L"</BusInformation></DtmDevice>");
}

TEST(BusInformation, ASlaveAddressIsWrittenBackEscaped)
{
    CSlaveAddressInfo address;
    // The access right holds apostrophes. Written back unescaped into a single-quoted attribute,
    // it would end early and add an attribute x.
    address.LoadFromXML(Device(L"", L"<SlaveAddress slaveAddress='15' fdt:readAccess=\"1' x='\"/>"));
    EXPECT_EQ(address.WriteToXML(), L"<BusInformation xmlns='x-schema:DTMParameterSchema.xml' "
                                    L"xmlns:fdt='x-schema:FDTDataTypesSchema.xml' >\n"
                                    L"<SlaveAddress slaveAddress='15' fdt:readAccess='1&apos; x=&apos;' />\n"
                                    L"</BusInformation>");
    // Setting the value that is already there does not count as a change. A clone, however, starts
    // dirty even when its source is not.
    address.SetSlaveAddress(15);
    EXPECT_FALSE(address.IsDirty());
    EXPECT_TRUE(address.Clone()->IsDirty());
    // The setter takes 256 and marks it as a change; the range is checked when the address is
    // read.
    address.SetSlaveAddress(256);
    EXPECT_TRUE(address.IsDirty());
    EXPECT_EQ(Thrown([&] { address.GetSlaveAddress(); }).GetDescription(), L"Value is out of range");
}

TEST(BusInformation, ARefusedTextKeepsTheAddress)
{
    CSlaveAddressInfo address;
    address.SetSlaveAddress(3);
    EXPECT_EQ(CodeOf([&] { address.Parse(L"<FDT"); }), 526);
    // Code 558 means that the attribute is missing, 550 that its value is no valid address. In
    // both cases the address 3 stays.
    EXPECT_EQ(CodeOf([&] { address.Parse(Device(L"", L"<SlaveAddress/>")); }), 558);
    EXPECT_EQ(CodeOf([&] { address.Parse(Device(L"", L"<SlaveAddress slaveAddress='-1'/>")); }), 550);
    EXPECT_EQ(address.GetSlaveAddress(), 3);
    // A readable document without bus information is no error: it clears the address.
    address.Parse(L"<FDT/>");
    EXPECT_FALSE(address.HasSlaveAddress());
}

TEST(BusInformation, MasterSlaveAddressesCompareWithoutAccessRights)
{
    // Makes a new object for each call and lets errors from Parse through, so the same helper
    // serves the comparisons and the failures.
    const auto parsed = [](Text attributes) {
        auto bus = CreateBusInformation(L"036d1499-387b-11d4-86e1-00e0987270b9");
        bus->Parse(Device(L"", L"<MasterSlaveBus " + attributes + L"/>"));
        return bus;
    };
    const auto bus = parsed(L"busAddress='5' busMasterConfigurationPart='AB'");
    EXPECT_THAT(bus->ToXMLText(), HasSubstr(L"\n<MasterSlaveBus busAddress='5' busMasterConfigurationPart='AB' />\n"));
    EXPECT_TRUE(bus->IsEqual(parsed(L"busAddress='5' busMasterConfigurationPart='AB' fdt:writeAccess='0'").get()));
    // The configuration part is compared with regard to case, while the access right in the line
    // above makes no difference.
    EXPECT_FALSE(bus->IsEqual(parsed(L"busAddress='5' busMasterConfigurationPart='ab'").get()));
    EXPECT_FALSE(bus->IsEqual(CreateBusInformation(kHartBusCategory).get()));
    EXPECT_EQ(CodeOf([&] { parsed(L"busAddress='5'"); }), 558);
    // The whole text has to be a number, so 5x is refused and not read as 5.
    EXPECT_EQ(CodeOf([&] { parsed(L"busAddress='5x' busMasterConfigurationPart=''"); }), 550);

    // A text that fails half-way leaves no mixture of old and new values behind.
    const auto kept = parsed(L"busAddress='5' busMasterConfigurationPart='AB'");
    // The address 6 could be read, but the second attribute is missing, so the object still writes
    // 5 and AB.
    EXPECT_EQ(CodeOf([&] { kept->Parse(Device(L"", L"<MasterSlaveBus busAddress='6'/>")); }), 558);
    EXPECT_EQ(kept->ToXMLText(), bus->ToXMLText());
}

// Child double that keeps its parameters as text. Whether it stores a new text and whether it
// reports success are set separately, so it can claim success without storing.
struct ChildDtm : com::Object<FdtDual<IDtm>, FdtDual<IDtmParameter>> {
    explicit ChildDtm(Text text) : parameters(text) {}

    STDMETHODIMP GetParameters(BSTR, BSTR* result) override { return *result = com::Bstr(parameters).Detach(), S_OK; }
    STDMETHODIMP SetParameters(BSTR, BSTR text, VARIANT_BOOL* result) override
    {
        if (stores)
            parameters = text;
        return *result = com::ToVariantBool(accepts), S_OK;
    }

    STDMETHODIMP Environment(BSTR, IFdtContainer*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP InitNew(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP Config(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP SetCommunication(IFdtCommunication*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToRelease(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToReleaseCommunication(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP ReleaseCommunication(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrepareToDelete(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP SetLanguage(long, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP GetFunctions(BSTR, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP InvokeFunctionRequest(BSTR, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP PrivateDialogEnabled(VARIANT_BOOL, VARIANT_BOOL*) override { return E_NOTIMPL; }

    std::wstring parameters;
    bool accepts = true;
    bool stores = true;
};

struct LinkedDtms : testing::Test {
    LinkedDtms()
    {
        // Three kinds of children: one that the frame cannot supply, one whose parameters are no
        // XML, and one that works.
        host.children = {{L"absent", nullptr}, {L"broken", com::Make<ChildDtm>(L"<FDT")}, {L"good", child}};
        list.SetContainerServices(&host);
        list.Refresh(L"", L"", kHartBusCategory);
    }
    // The list still exists while this body runs, so a DTM that it gave back only in its own
    // destructor would be counted here as still held.
    ~LinkedDtms() override { EXPECT_EQ(host.heldDtms, 0); }

    // Returns the error code, or 0 when the address was accepted. The document has an empty tag on
    // purpose, so a test can tell whether more than the bus information reaches the child.
    int SetAddress(Text address)
    {
        return CodeOf(
            [&] { list.GetAt(0).SetBusInformation(Device(L"", L"<SlaveAddress slaveAddress='" + address + L"'/>")); });
    }

    com::Ptr<ChildDtm> child = com::Make<ChildDtm>(Device(L"{X}", L"<SlaveAddress slaveAddress='1'/>"));
    FakeHost host;
    CLinkedDTMListImpl list;
};

TEST_F(LinkedDtms, AreThoseChildrenThatCanBeRead)
{
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0).GetTag(), L"{X}");
    EXPECT_EQ(list.GetAt(0).GetDeviceTypeName(), L"Type");
    EXPECT_EQ(CodeOf([&] { list.GetAt(1); }), 513);
    EXPECT_EQ(CodeOf([&] { list.Refresh(L"", L"", L"other bus"); }), 557);
    EXPECT_EQ(CodeOf([] { CLinkedDTMListImpl().Refresh(L"", L"", kHartBusCategory); }), 528);
    // The host hands out null for this child, which is an error for the proxy, although the list
    // merely skips it.
    EXPECT_EQ(CodeOf([&] { CDTMProxy(host, L"absent").LoadDTM(); }), 539);
}

TEST_F(LinkedDtms, ANewAddressCountsOnlyWhenTheChildKeepsIt)
{
    EXPECT_EQ(SetAddress(L"2"), 0);
    // The child now reports success but keeps address 2, so reading it back shows that 3 was not
    // taken over.
    child->stores = false;
    EXPECT_EQ(SetAddress(L"3"), 541);
    child->accepts = false;
    // Address 2 is what the child already has, so comparing would find no difference; its refusal
    // must count by itself.
    EXPECT_EQ(SetAddress(L"2"), 541);
    EXPECT_THAT(list.GetAt(0).GetBusInformation(), HasSubstr(L"slaveAddress='2'"));
    // The child's own tag is still there, though the document passed in had an empty one.
    EXPECT_EQ(list.GetAt(0).GetTag(), L"{X}");
}

TEST_F(LinkedDtms, AProxyAsksTheFrameOnceAndGivesBackWhatItGot)
{
    {
        // A proxy that was never loaded has nothing to return; a release in its destructor would
        // take the count to -1.
        const CDTMProxy unused(host, L"good");
    }
    CDTMProxy proxy(host, L"good");
    EXPECT_EQ(proxy.LoadDTM(), proxy.LoadDTM());
    EXPECT_EQ(host.heldDtms, 1);
    // The proxy gives the DTM back here, and its destructor must not do so again, or the fixture's
    // final check would find -1.
    proxy.ReleaseDTM();
    EXPECT_EQ(host.heldDtms, 0);
}

TEST(DeviceList, FindsDevicesWithOrWithoutPrefix)
{
    CDtmDeviceList list;
    // Here the elements are in the default namespace, in the next text they carry a prefix; both
    // must be found.
    list.LoadXML(InFdt(L"<DeviceList><Device/></DeviceList>"));
    EXPECT_EQ(list.GetDevices().size(), 1u);
    list.LoadXML(L"<devList:FDT xmlns:devList='x-schema:D.xml'><devList:DeviceList><devList:Device/><devList:Device/>"
                 L"</devList:DeviceList></devList:FDT>");
    EXPECT_EQ(list.GetDevices().size(), 2u);
    EXPECT_EQ(CodeOf([&] { list.LoadXML(L"<FDT"); }), 526);
    // The failed load removes the two devices of the previous list as well.
    EXPECT_EQ(list.GetDevices().size(), 0u);
    EXPECT_EQ(CodeOf([&] { list.GetXML(); }), 528);
}

} // namespace
