// The channel's own rules and the kinds that this DTM does not create. tests/system/ProcessChannelTest.cpp has the
// rest.
#include "dtm/documents/CDtmDeviceList.h"
#include "dtm/hart/channel/IChannelCommunicationHandler.h"
#include "dtm/hart/channel/IChannelHandler.h"
#include "platform/com/Bstr.h"
#include "tests/dtm/RecordingDtm.h"
#include "tests/dtm/runtime/RuntimeFixture.h"

#include <gmock/gmock.h>

using com::Bstr;
using testing::ElementsAre;

namespace {

using Text = const std::wstring&;

// These codes lie in the FACILITY_ITF range, where the meaning depends on the interface that
// returns them. They are written as numbers here, so a channel that answers with another code
// fails the tests.
constexpr HRESULT kNotInitialized = 0x80040210;
constexpr HRESULT kInvalidXml = 0x8004020E;
constexpr HRESULT kProtected = 0x80040241;

// Serves as both handlers at once, so that calls through either interface end up in one list in
// the order they came. It accepts each request and validation, so a refusal seen by a test comes
// from the channel itself.
class CHandlers : public IChannelCommunicationHandler, public IChannelHandler {
public:
    bool ConnectRequest(IFdtCommunicationEvents*, Text id, Text protocol, Text frame) override
    {
        // The parts are joined without separators: id "i", protocol "BUS" and frame "f" are noted
        // as "connect iBUSf". The events pointer is not noted.
        return Note(L"connect " + id + protocol + frame);
    }
    bool DisconnectRequest(Text id, Text frame) override { return Note(L"disconnect " + id + frame); }
    bool TransactionRequest(Text id, Text frame) override { return Note(L"transact " + id + frame); }
    void Abort(Text frame) override { Note(L"abort " + frame); }
    bool SubTopologyScanRequest(Text id, long context) override
    {
        // The context is the number given to the channel when it was made, so Make's 9 shows up
        // here as "scan i9".
        return Note(L"scan " + id + std::to_wstring(context));
    }
    bool ChannelScanRequest(Text id, Text request, long context) override
    {
        return Note(L"scan " + id + request + std::to_wstring(context));
    }
    bool CancelAction(Text id) override { return Note(L"cancel " + id); }

    // Knows the one protocol "own", so a test can tell that the handler's text is passed on to the
    // caller.
    std::wstring GetChannelParameters(Text, Text protocol) override { return protocol == L"own" ? L"<Own/>" : L""; }
    bool SetChannelParameters(Text, Text, Text) override { return true; }
    // The id is that of the channel and not of the child: adding "child" to channel C1 is noted as
    // "C1 may add".
    bool ValidateChild(Text id, CDTMProxy&, bool adding) override
    {
        return Note(id + (adding ? L" may add" : L" may remove"));
    }
    void OnChildChanged(Text id, CDTMProxy&, bool added) override { Note(id + (added ? L" added" : L" removed")); }
    void SetChildrenAddresses(Text id, CDtmDeviceList&) override { Note(id + L" addresses"); }

    std::vector<std::wstring> calls;

private:
    // Answers true so that an override can record a call and accept it in one expression.
    bool Note(Text call)
    {
        calls.push_back(call);
        return true;
    }
};

/// A child DTM that has nothing but a parameter document with one bus category.
class CChild : public com::Object<FdtDual<IDtm>, FdtDual<IDtmParameter>> {
public:
    // The category is XML that goes into the document as it is, so it may hold several BusCategory
    // elements.
    explicit CChild(std::wstring category) : m_category(std::move(category)) {}

    // The path is ignored. Detach gives up the string, which from then on belongs to the caller,
    // as COM requires of an out parameter.
    STDMETHODIMP GetParameters(BSTR, BSTR* result) override
    {
        *result = Bstr(L"<FDT xmlns='x-schema:DTMParameterSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
                       L"<fdt:DtmDeviceType><fdt:BusCategories>" +
                       m_category + L"</fdt:BusCategories></fdt:DtmDeviceType></FDT>")
                      .Detach();
        return S_OK;
    }
    // The remaining calls fail, so a channel that needed more than the parameter document to judge
    // a child would not get it.
    STDMETHODIMP SetParameters(BSTR, BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }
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

private:
    std::wstring m_category;
};

} // namespace

class Channel : public testing::Test {
protected:
    // Gives the channel one protocol and an id, without which it answers requests for its
    // documents with kNotInitialized. The handler object is passed twice, once for each of its
    // interfaces, and null stands for a channel without handlers. It lives in the fixture, so it
    // outlasts the channels that the tests hold as locals.
    com::Ptr<CChannel> Make(unsigned long kind, CHandlers* with = nullptr)
    {
        const auto channel = com::Make<CChannel>(kind, dtm, with, with, 9);
        channel->AddSupportedProtocol(Bstr(L"Bus"), Bstr(L"Test bus"));
        channel->SetChannelId(Bstr(L"C1"));
        return channel;
    }

    // The default id differs from the "C1" that Make sets, so a test can see that a document does
    // not rename the channel. The protection is text and no bool, because tests also pass values
    // such as "maybe".
    static Bstr Parameters(Text tag, Text isProtected, Text id = L"other")
    {
        return Bstr(L"<FDT xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><FDTChannel fdt:id='" + id + L"' fdt:tag='" +
                    tag + L"' protectedByChannelAssignment='" + isProtected + L"'/></FDT>");
    }

    // Reads the value back through the channel's own document, so a test sees what a frame would
    // see.
    static std::wstring Held(CChannel& channel, Text attribute)
    {
        Bstr text;
        EXPECT_EQ(channel.GetParameterXML(text.Out()), S_OK);
        return xml::Document::Parse(text.Str()).TextAt(L"/FDT/*/@" + attribute);
    }

    /// Makes every request of a child DTM and of a scanning frame, and counts those that were accepted.
    static int RequestAll(CChannel& channel)
    {
        // Seven flags for eight calls, as Abort has no result. The array starts without values, so
        // the count relies on the channel setting the flag on a refusal too.
        VARIANT_BOOL results[7];
        const Bstr id(L"i"), frame(L"f");
        // A braced list is evaluated from left to right, which fixes the order in which the
        // handler sees the calls. A refusal also returns S_OK and shows in the flag alone.
        for (const HRESULT result :
             {channel.ConnectRequest(nullptr, id, Bstr(L"BUS"), frame, &results[0]),
              channel.ConnectRequest(nullptr, id, Bstr(L"Other"), frame, &results[1]),
              channel.TransactionRequest(id, frame, &results[2]), channel.DisconnectRequest(id, frame, &results[3]),
              channel.Abort(frame), channel.ScanRequest(id, &results[4]), channel.ScanRequest(id, frame, &results[5]),
              channel.CancelAction(id, &results[6])})
            EXPECT_EQ(result, S_OK);
        // VARIANT_TRUE is -1, so a flag of 1 would not be counted as accepted.
        return static_cast<int>(std::ranges::count(results, VARIANT_TRUE));
    }

    CRecordingDtm dtm;
    CHandlers handlers;
};

TEST_F(Channel, ItsKindDecidesWhichInterfacesItOffers)
{
    // Each digit stands for one interface in the order of the list below. A communication channel
    // adds the second and third to what a process channel has, a topology channel three more. The
    // last is 0 throughout: no channel passes for a DTM.
    for (const auto& [kind, expected] : {std::pair{EChannelKindProcess, "1000000"},
                                         {EChannelKindCommunication, "1110000"},
                                         {EChannelKindTopology, "1111110"}}) {
        const com::Ptr<IFdtChannel> channel = Make(kind);
        std::string offered;
        for (const bool has :
             {!!channel.As<IChannelConfiguration>(), !!channel.As<IFdtCommunication>(),
              !!channel.As<IFdtFunctionBlockData>(), !!channel.As<IFdtChannelSubTopology>(),
              !!channel.As<IFdtChannelSubTopology2>(), !!channel.As<IFdtChannelScan>(), !!channel.As<IDtm>()})
            offered += has ? '1' : '0';
        EXPECT_EQ(offered, expected);
    }
}

TEST_F(Channel, ItHasNoDocumentsBeforeItIsConfiguredAndKeepsItsFirstId)
{
    // Made directly, because Make would already set an id.
    const auto channel = com::Make<CChannel>(EChannelKindProcess, dtm, nullptr, nullptr, 0);
    Bstr text;
    EXPECT_EQ(channel->GetParameterXML(text.Out()), kNotInitialized);
    // The channel still has no id here, so E_POINTER instead of kNotInitialized shows that the
    // pointer is checked first.
    EXPECT_EQ(channel->GetParameterXML(nullptr), E_POINTER);
    EXPECT_EQ(channel->SetParameterXML(Parameters(L"T", L"0")), kNotInitialized);
    EXPECT_EQ(channel->GetSupportedProtocolsXML(text.Out()), kNotInitialized);

    channel->SetChannelId(Bstr(L"First"));
    // The later id is ignored without a failure; the first one holds for the life of the channel.
    channel->SetChannelId(Bstr(L"Second"));

    EXPECT_EQ(Held(*channel, L"fdt:id"), L"First");
    // No document has set a tag, so the channel's document carries this substitute.
    EXPECT_EQ(Held(*channel, L"fdt:tag"), L"CHANNEL_TAG");
}

TEST_F(Channel, ARefusedDocumentChangesNothingAndAProtectedChannelTakesNone)
{
    const auto channel = Make(EChannelKindProcess);
    EXPECT_EQ(channel->SetParameterXML(Parameters(L"Good", L"false")), S_OK);
    EXPECT_EQ(channel->SetParameterXML(Parameters(L"a/b", L"0")), kInvalidXml);
    // The tag in this document is valid. That "Good" is still found below shows that no part is
    // stored before the whole document has been checked.
    EXPECT_EQ(channel->SetParameterXML(Parameters(L"Bad", L"maybe")), kInvalidXml);
    EXPECT_EQ(channel->SetParameterXML(Bstr(L"<FDT")), kInvalidXml);
    EXPECT_EQ(Held(*channel, L"fdt:tag"), L"Good");
    EXPECT_EQ(Held(*channel, L"fdt:id"), L"C1");

    // A document may set the protection itself, since the channel is not yet protected when it
    // arrives. From then on even a valid document that would lift the protection is refused.
    EXPECT_EQ(channel->SetParameterXML(Parameters(L"Assigned", L"true")), S_OK);
    EXPECT_EQ(channel->SetParameterXML(Parameters(L"Late", L"0")), kProtected);
    // The protection went in as "true" and comes out as "1": the channel writes its own form of
    // the value and does not repeat the text.
    EXPECT_EQ(Held(*channel, L"protectedByChannelAssignment"), L"1");
}

// A failure is answered as a refusal and leaves one error in the trace; a refusal that is no failure leaves none.
TEST_F(Channel, EachFailureIsTracedOnceAndAPlainRefusalNotAtAll)
{
    const test::TraceLog trace;
    const auto process = Make(EChannelKindProcess);
    // Has no id and no tag, unlike the channels from Make.
    const auto unnamed = com::Make<CChannel>(EChannelKindProcess, dtm, nullptr, nullptr, 0);
    const auto unserved = Make(EChannelKindTopology);
    const auto served = Make(EChannelKindTopology, &handlers);
    const Bstr id(L"i"), frame(L"f");
    Bstr text;
    VARIANT_BOOL flag = VARIANT_FALSE;

    struct Case {
        const char* name;
        // The calls capture the locals above by reference and run later in the loop, so the
        // channels, the text and the flag must outlive the array.
        std::function<HRESULT()> call;
        HRESULT answer;
        const char* error; ///< a part of the one error that the call traces; null for none
        int warnings = 0;
    };
    // Most answers are S_OK even where the call fails inside; only the refused document gives its
    // failure to the caller as a code. The trace is thus the one place where most failures can be
    // told from plain refusals.
    const Case cases[] = {
        {"the same id again", [&] { return process->SetChannelId(Bstr(L"C1")); }, S_OK, nullptr},
        {"another id", [&] { return process->SetChannelId(Bstr(L"C2")); }, S_OK, nullptr, 1},
        {"a tag never stored", [&] { return unnamed->GetChannelTag(text.Out()); }, S_OK, "C++ Exception"},
        {"a protection never stored", [&] { return process->IsChannelProtected(&flag); }, S_OK, "C++ Exception"},
        {"no process channel", [&] { return unserved->IsChannelProtected(&flag); }, S_OK, nullptr},
        {"a slash in the tag", [&] { return process->SetParameterXML(Parameters(L"a/b", L"0")); }, kInvalidXml,
         "Tag contains an invalid character"},
        {"no handler", [&] { return unserved->ConnectRequest(nullptr, id, Bstr(L"Bus"), frame, &flag); }, S_OK,
         "Class is not initialized"},
        {"another protocol", [&] { return served->ConnectRequest(nullptr, id, Bstr(L"Other"), frame, &flag); }, S_OK,
         "Protocol is not supported"},
        {"a new child without handler", [&] { return unserved->OnAddChild(id); }, S_OK, nullptr},
        {"a child gone without handler", [&] { return unserved->OnRemoveChild(id); }, S_OK, nullptr},
        // There is no child DTM to load, so loading one would fail.
        {"a removal without handler", [&] { return unserved->ValidateRemoveChild(id, &flag); }, S_OK, nullptr},
        {"a call in a refused state",
         [&] {
             // Stays set for the case after it, so the order of these two matters. Both calls are
             // refused, but only this one traces an error.
             dtm.refusesCalls = true;
             return served->GetChannelPath(text.Out());
         },
         S_OK, "Operation rejected by the state machine"},
        {"a sequence in a refused state", [&] { return served->SequenceStart(id, &flag); }, S_OK, nullptr},
    };
    for (const Case& each : cases) {
        const std::string before = trace.Text();
        // The log grows over all cases, so each case is judged by the difference to these counts.
        const int errors = trace.Errors(), warnings = trace.Count("] Level: 2");
        static_cast<void>(text.Out());
        flag = VARIANT_FALSE;

        EXPECT_EQ(each.call(), each.answer) << each.name;

        // None of the cases may hand out a text or set the flag, whatever code it answers.
        EXPECT_EQ(text.Str(), L"") << each.name;
        EXPECT_EQ(flag, VARIANT_FALSE) << each.name;
        // Exactly one, so a failure that is traced again on its way out fails the test as well.
        EXPECT_EQ(trace.Errors() - errors, each.error ? 1 : 0) << each.name;
        if (each.error) {
            EXPECT_THAT(trace.Text().substr(before.size()), testing::HasSubstr(each.error)) << each.name;
        }
        EXPECT_EQ(trace.Count("] Level: 2") - warnings, each.warnings) << each.name;
    }
    Bstr kept;
    process->GetChannelId(kept.Out());
    // Neither of the two calls to SetChannelId above replaced the id; the one with another id left
    // just a warning.
    EXPECT_EQ(kept.Str(), L"C1");
}

TEST_F(Channel, RequestsReachTheHandlerOnlyInAnAllowedStateAndForASupportedProtocol)
{
    // Without handlers each request is refused, also the ones whose protocol is supported.
    EXPECT_EQ(RequestAll(*Make(EChannelKindTopology)), 0);

    const auto channel = Make(EChannelKindTopology, &handlers);
    dtm.refusesCalls = true;
    EXPECT_EQ(RequestAll(*channel), 0);
    dtm.refusesCalls = false;
    // Six of seven flags: the connect for "Other" is refused. "BUS" is accepted although the
    // channel was given "Bus", so case does not count.
    EXPECT_EQ(RequestAll(*channel), 6);
    // Seven calls for six accepted flags, as Abort arrives without one. The refused round before
    // left nothing here. The protocol reaches the handler as the caller wrote it, "BUS".
    EXPECT_THAT(handlers.calls, ElementsAre(L"connect iBUSf", L"transact if", L"disconnect if", L"abort f", L"scan i9",
                                            L"scan if9", L"cancel i"));

    Bstr text;
    // A null BSTR counts as an empty string, so no path is passed here.
    channel->GetChannelParameters(nullptr, Bstr(L"own"), text.Out());
    EXPECT_EQ(text.Str(), L"<Own/>");
    channel->GetSupportedProtocols(text.Out());
    EXPECT_EQ(xml::Document::Parse(text.Str()).TextAt(L"//fdt:BusCategory/@busCategoryName"), L"Test bus");
    channel->GetFBInstanceData(nullptr, text.Out());
    EXPECT_EQ(xml::Document::Parse(text.Str()).Root().NamespaceUri(), L"x-schema:FDTFailSafeDataSchema.xml");
}

TEST_F(Channel, AChildMustRequireOneOfItsProtocols)
{
    const auto channel = Make(EChannelKindTopology, &handlers);
    // An empty use leaves out the CommunicationTypeEntry altogether, which is a case of its own
    // below.
    const auto category = [](Text id, Text use) {
        const std::wstring entry = L"<fdt:CommunicationTypeEntry communicationType='" + use + L"'/>";
        return L"<fdt:BusCategory busCategory='" + id + L"'>" + (use.empty() ? use : entry) + L"</fdt:BusCategory>";
    };
    VARIANT_BOOL accepted = VARIANT_FALSE;
    // A matching category that is only "supported" is not enough, and neither is a required one of
    // another protocol. One match among several suffices, again regardless of case, and a matching
    // category without any entry counts as required.
    for (const auto& [document, expected] : {std::pair{category(L"Bus", L"supported"), VARIANT_FALSE},
                                             {category(L"Other", L"required"), VARIANT_FALSE},
                                             {category(L"Other", L"") + category(L"bus", L"required"), VARIANT_TRUE},
                                             {category(L"Bus", L""), VARIANT_TRUE}}) {
        dtm.child = com::Make<CChild>(document);
        channel->ValidateAddChild(Bstr(L"child"), &accepted);
        EXPECT_EQ(accepted, expected) << document;
    }

    // From here on the channel has the last child of the loop, whose protocol fits.
    channel->OnAddChild(Bstr(L"child"));
    channel->ValidateRemoveChild(Bstr(L"child"), &accepted);
    channel->OnRemoveChild(Bstr(L"child"));
    Bstr list;
    channel->SetChildrenAdresses(Bstr(L"<FDT xmlns='x-schema:DTMDeviceListSchema.xml'><DeviceList/></FDT>"),
                                 list.Out());

    EXPECT_THAT(list.Str(), testing::HasSubstr(L"DeviceList"));
    // Four children were validated but only two reach the handler: the channel refuses the others
    // by their protocol without asking.
    EXPECT_THAT(handlers.calls, ElementsAre(L"C1 may add", L"C1 may add", L"C1 added", L"C1 may remove", L"C1 removed",
                                            L"C1 addresses"));
}
