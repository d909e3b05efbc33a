// The data set as the frame sees it: its stream, its parameter document and its lock.

#include "common/MemoryId.h"
#include "common/ParameterId.h"
#include "common/RequestType.h"
#include "testbed/frame/CFrame.h"
#include "testbed/frame/CTraceReader.h"
#include "testbed/frame/MemoryStream.h"

#include <gmock/gmock.h>

#include <cstring>

using namespace testbed;
using namespace testing;

namespace {

constexpr wchar_t kTag[] = L"//DtmDevice/@fdt:tag";
constexpr wchar_t kAddress[] = L"//SlaveAddress/@slaveAddress";
constexpr wchar_t kMagic[] = L"786733B6-1A38-4008-8279-35199C31106C";

/// The last item of a stream that a DTM wrote: the device model's values.
std::wstring DeviceModelOf(const DataSet& saved)
{
    const std::wstring all(reinterpret_cast<const wchar_t*>(saved.data()), saved.size() / 2);
    return all.substr(all.rfind(L"<DeviceModel"));
}

/// The same of a new DTM.
const std::wstring& DeviceModelText()
{
    static const std::wstring text = DeviceModelOf(CFrame().Save());
    return text;
}

/// The device model's values as a later DTM might write them, which this one cannot read.
std::wstring OfAnotherVersion(std::wstring text)
{
    const std::size_t version = text.find(L"version=");
    EXPECT_NE(version, std::wstring::npos) << "the device model's data names its version";
    if (version != std::wstring::npos)
        text[text.find_first_of(L"0123456789", version)] = L'2';
    return text;
}

/// A data set put together by hand, in any version of the format.
struct Stored {
    std::uint32_t version = 4;
    std::wstring name = L"Tarno610";
    std::wstring subType = L"stored";
    std::vector<std::wstring> items = {L"FV-7", L"<BusInformation><SlaveAddress slaveAddress='7'/></BusInformation>",
                                       DeviceModelText()};

    DataSet Bytes() const
    {
        DataSet bytes;
        const auto append = [&](const void* data, std::size_t size) {
            bytes.insert(bytes.end(), static_cast<const std::uint8_t*>(data),
                         static_cast<const std::uint8_t*>(data) + size);
        };
        const auto number = [&](std::uint32_t value) { append(&value, 4); };
        const auto text = [&](const std::wstring& value) {
            number(2 * value.size());
            append(value.data(), 2 * value.size());
        };
        if (version >= 1) {
            text(kMagic);
            number(version);
            number(items.size());
        }
        text(L"<fdt:DtmDeviceType xmlns:fdt='x-schema:FDTDataTypesSchema.xml' subDeviceType='" + subType +
             L"'><fdt:VersionInformation name='" + name + L"'/></fdt:DtmDeviceType>");
        if (version >= 2)
            number(2); // invalidModified
        if (version >= 3)
            number(1); // modified in the device
        if (version >= 4)
            number(0); // an empty repository
        std::ranges::for_each(items, text);
        return bytes;
    }
};

std::wstring With(const CFrame& frame, const std::wstring& tag, const std::wstring& address)
{
    return WithXmlValue(WithXmlValue(frame.Parameters(), kTag, tag), kAddress, address);
}

std::pair<std::wstring, std::wstring> TagAndAddress(const CFrame& frame)
{
    const std::wstring parameters = frame.Parameters();
    return {XmlValue(parameters, kTag), XmlValue(parameters, kAddress)};
}

std::vector<EventKind> Requests(const CFrame& frame)
{
    std::vector<EventKind> kinds;
    for (const FrameEvent& event : frame.Events()) {
        if (event.kind != EventKind::ParameterChanged)
            kinds.push_back(event.kind);
    }
    frame.ClearEvents();
    return kinds;
}

using enum EventKind;

} // namespace

TEST(DataSet, ASecondDtmLoadsWhatTheFirstSaved)
{
    // Braces mark a text key in the DTM's own templates, and the rest is markup.
    const std::wstring tag = L"{FV'<1>&\"}";
    DataSet saved;
    {
        CFrame first;
        EXPECT_TRUE(first.IsDirty());
        ASSERT_TRUE(first.SetParameters(With(first, tag, L"12")));
        saved = first.Save();
        ULARGE_INTEGER size{};
        EXPECT_EQ(first.As<IPersistStreamInit>()->GetSizeMax(&size), S_OK);
        EXPECT_EQ(size.QuadPart, saved.size());
    }
    const std::uint32_t versionAndItems[] = {4, 3};
    EXPECT_EQ(std::memcmp(&saved[4], kMagic, 72), 0);
    EXPECT_EQ(std::memcmp(&saved[76], versionAndItems, 8), 0);

    const CFrame second({.dataSet = saved});
    EXPECT_FALSE(second.IsDirty());
    EXPECT_THAT(TagAndAddress(second), Pair(tag, L"12"));
    EXPECT_EQ(second.Status(L"tag"), tag);
    EXPECT_EQ(second.Status(L"dataSetState"), L"validModified");
    EXPECT_TRUE(second.Save() == saved);
}

// A device type may hold a text with a bare line feed, as a damaged or hand-made document does. What the DTM saved of
// it must come back from a later DTM as it was, or the frame's data set changes with every DTM that loads it.
TEST(DataSet, ADeviceTypeWithATextComesBackAsItWasSaved)
{
    CFrame first(CFrame::Unopened{});
    ASSERT_EQ(first.As<IPersistStreamInit>()->InitNew(), S_OK);
    ASSERT_TRUE(first.Ask(&IDtm::Environment, L"Positioner-1", first.Site().Get()));
    std::wstring deviceType = DeviceTypeDocument(first.AskText(&IDtmInformation::GetInformation));
    deviceType.insert(deviceType.rfind(L"</fdt:DtmDeviceType>"), L"-\n");
    ASSERT_TRUE(first.Ask(&IDtm::InitNew, deviceType));
    ASSERT_TRUE(first.Ask(&IDtm::Config, UserInformationDocument(UserLevel::PlanningEngineer)));

    const DataSet saved = first.Save();
    EXPECT_TRUE(CFrame({.dataSet = saved}).Save() == saved);
}

// Names that are not namespace-well-formed, such as an element with two prefixes, are read by the DOM and written out
// otherwise, and that otherwise again: the frame's data set would change with every DTM that loaded it. Such a device
// type is refused as the text that it is, and the sound one still starts the DTM.
TEST(DataSet, ADeviceTypeThatWouldNotComeBackAsSavedIsRefused)
{
    CFrame frame(CFrame::Unopened{});
    ASSERT_EQ(frame.As<IPersistStreamInit>()->InitNew(), S_OK);
    ASSERT_TRUE(frame.Ask(&IDtm::Environment, L"Positioner-1", frame.Site().Get()));
    const std::wstring sound = DeviceTypeDocument(frame.AskText(&IDtmInformation::GetInformation));
    std::wstring damaged = sound;
    const std::wstring language = L"<fdt:LanguageId ";
    damaged.replace(damaged.find(language), language.size(), L"<fdtschema:FDTDataTypesSchema.:LanguageId ");

    CTraceReader trace;
    EXPECT_FALSE(frame.Ask(&IDtm::InitNew, damaged));
    EXPECT_TRUE(trace.HasError("Invalid XML format"));
    ASSERT_TRUE(frame.Ask(&IDtm::InitNew, sound));
    ASSERT_TRUE(frame.Ask(&IDtm::Config, UserInformationDocument(UserLevel::PlanningEngineer)));
    const DataSet saved = frame.Save();
    EXPECT_TRUE(CFrame({.dataSet = saved}).Save() == saved);
}

TEST(DataSet, EveryVersionOfTheStreamLoads)
{
    for (const std::uint32_t version : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(version);
        const CFrame frame({.dataSet = Stored{.version = version}.Bytes()});
        EXPECT_THAT(TagAndAddress(frame), Pair(L"FV-7", L"7"));
        EXPECT_EQ(XmlValue(frame.Parameters(), L"//@subDeviceType"), L"stored");
        EXPECT_EQ(frame.Status(L"dataSetState"), version >= 2 ? L"invalidModified" : L"default");
        EXPECT_EQ(frame.Status(L"modifiedInDevice"), version >= 3 ? L"1" : L"0");
        EXPECT_EQ(frame.IsDirty(), version < 4) << "an older data set wants to be saved in the current format";
    }
}

TEST(DataSet, AStreamMayHoldFewerItemsAndStandAtItsEnd)
{
    CFrame frame(CFrame::Unopened{});
    const auto stream = MakeMemoryStream(Stored{.items = {L"FV-7"}}.Bytes());
    stream->Seek({}, STREAM_SEEK_END, nullptr);
    ASSERT_EQ(frame.As<IPersistStreamInit>()->Load(stream.Get()), S_OK);
    frame.Ask(&IDtm::Environment, L"FV", frame.Site().Get());
    frame.Ask(&IDtm::Config, UserInformationDocument(UserLevel::Operator));
    EXPECT_THAT(TagAndAddress(frame), Pair(L"FV-7", L"0"));
}

TEST(DataSet, ADamagedStreamIsRefusedAndLeavesNoTrace)
{
    const DataSet whole = Stored{}.Bytes();
    std::vector<DataSet> damaged = {
        Stored{.name = L"Tarno620"}.Bytes(),
        Stored{.subType = L"<"}.Bytes(),
        Stored{.items = {L"FV-7", L"<BusInformation><SlaveAddress slaveAddress='x'/></BusInformation>"}}.Bytes(),
        Stored{.items = {Stored{}.items[0], Stored{}.items[1], L"<DeviceModel"}}.Bytes(),
        DataSet(200, 0xFF),
    };
    for (std::size_t size = 0; size < whole.size(); size += size < 600 ? 7 : 4001)
        damaged.emplace_back(whole.begin(), whole.begin() + size);

    const DataSet untouched = CFrame().Save();
    const DataSet other = Stored{.version = 1, .subType = L"other", .items = {}}.Bytes();
    for (const bool thenLoad : {false, true}) {
        CFrame frame(CFrame::Unopened{});
        for (const DataSet& dataSet : damaged)
            EXPECT_EQ(frame.Load(dataSet), E_FAIL) << dataSet.size();

        frame.Open({.dataSet = thenLoad ? other : DataSet()});
        EXPECT_THAT(frame.Events(ErrorMessage), IsEmpty()) << "the frame is told of data sets that it did not open";
        EXPECT_THAT(TagAndAddress(frame), Pair(L"Tarno610", L"0"));
        EXPECT_EQ(frame.Status(L"dataSetState"), L"default");
        if (thenLoad)
            EXPECT_EQ(XmlValue(frame.Parameters(), L"//@subDeviceType"), L"other");
        else
            EXPECT_TRUE(frame.Save() == untouched);
    }
}

// The device values of another version cannot be read here. The data set opens with the rest of what it holds and the
// values of a new DTM, and the user hears that the stored ones were not taken as soon as the frame can be told.
TEST(DataSet, DeviceValuesOfAnotherVersionAreNotTakenAndTheUserHearsSo)
{
    // Values that a new DTM does not have, in a later format.
    std::wstring later = OfAnotherVersion(DeviceModelText());
    const std::wstring_view offline = L"<OfflineData>";
    later.replace(later.find(offline) + offline.size(), 2, L"5E");

    CTraceReader trace;
    CFrame frame(CFrame::Unopened{});
    ASSERT_EQ(frame.Load(Stored{.items = {L"FV-7", Stored{}.items[1], later}}.Bytes()), S_OK);
    EXPECT_TRUE(trace.Has("Error during loading Device Model data: data version mismatch or invalid data!"));

    ASSERT_TRUE(frame.Ask(&IDtm::Environment, L"FV", frame.Site().Get()));
    ASSERT_TRUE(frame.Ask(&IDtm::Config, UserInformationDocument(UserLevel::PlanningEngineer)));
    const std::wstring text =
        frame.AskText(&IDTMBaseServices::GetText, L"PERSISTENCE_SERVICE_ERROR_DATA_VERSION_MISMATCH");
    const std::vector<FrameEvent> told = frame.Events(ErrorMessage);
    ASSERT_THAT(told, SizeIs(1));
    EXPECT_EQ(told[0].text, text);

    EXPECT_THAT(TagAndAddress(frame), Pair(L"FV-7", L"7"));
    EXPECT_EQ(DeviceModelOf(frame.Save(false)), DeviceModelText());
    EXPECT_FALSE(frame.IsDirty()) << "the frame keeps what it stored until the user changes something";
}

// The first image is longer than the memory, which a later catalogue's image may be; the second is too short.
TEST(DataSet, AnImageTooShortLeavesTheOtherImageAsItWas)
{
    std::wstring model = DeviceModelText();
    const std::size_t online = model.find(L"<OnlineData>") + std::wstring_view(L"<OnlineData>").size();
    model.replace(online, 2, L"09");
    model.insert(model.find(L"</OnlineData>"), L"00");
    model.erase(model.find(L"</OfflineData>") - 2, 2);

    CFrame frame(CFrame::Unopened{});
    EXPECT_EQ(frame.Load(Stored{.items = {L"FV-7", Stored{}.items[1], model}}.Bytes()), E_FAIL);
    frame.Open();
    EXPECT_TRUE(frame.Save() == CFrame().Save());
}

TEST(DataSet, BusInformationWithoutAnAddressIsSavedSoThatItLoadsAgain)
{
    const Stored stored{
        .items = {L"FV-7", L"<BusInformation><Slaveaddress slaveAddress='7'/></BusInformation>", DeviceModelText()}};
    const CFrame first({.dataSet = stored.Bytes()});
    EXPECT_EQ(XmlValue(first.Parameters(), kAddress), L"");
    const DataSet saved = first.Save();
    EXPECT_TRUE(CFrame({.dataSet = saved}).Save() == saved);
}

// The repository keeps typed values, each written as its type and its text; a null one has no text to write.
TEST(DataSet, AStoredValueThatCouldNotBeSavedAgainIsRefused)
{
    DataSet dataSet = CFrame().Save();
    const std::wstring text(reinterpret_cast<const wchar_t*>(dataSet.data()), dataSet.size() / 2);
    const std::wstring name = L"::protectedByChannelAssignment";
    const std::size_t type = text.find(name) + name.size();
    ASSERT_EQ(text[type], VT_BSTR);
    dataSet[2 * type] = VT_NULL;

    CFrame frame(CFrame::Unopened{});
    EXPECT_EQ(frame.Load(dataSet), E_FAIL);
    frame.Open();
    EXPECT_NO_THROW(frame.Save());
}

TEST(DataSet, ChangedParametersAreSavedUnderTheLock)
{
    CFrame frame;
    frame.Save();
    Requests(frame);
    EXPECT_TRUE(frame.SetParameters(frame.Parameters()));
    EXPECT_THAT(Requests(frame), ElementsAre(LockDataSet, UnlockDataSet));
    EXPECT_EQ(frame.Status(L"dataSetState"), L"default");

    EXPECT_TRUE(frame.SetParameters(With(frame, L"FV-2", L"0")));
    EXPECT_THAT(Requests(frame), ElementsAre(LockDataSet, SaveRequest, UnlockDataSet));
    EXPECT_EQ(XmlValue(frame.Parameters(), L"/FDT/@fdt:storageState"), L"persistent");

    frame.Script().refuseSave = true;
    EXPECT_TRUE(frame.SetParameters(With(frame, L"FV-2", L"3")));
    EXPECT_EQ(XmlValue(frame.Parameters(), L"/FDT/@fdt:storageState"), L"transient");
}

// The frame's save stores the committed values; an edit that waits for its commit is still there after the save, and
// its commit has the frame store it.
TEST(DataSet, ASaveKeepsTheEditThatWaitsForItsCommit)
{
    const auto gain = [](const CFrame& frame) {
        long kind = 0;
        return XmlValue(frame.AskText(&IDTMParameterAccess::GetParameterDescription, Memory::Configuration,
                                      Param::PGainMaxCls, &kind),
                        L"/ControlData/@value");
    };
    CFrame frame;
    const std::wstring committed = gain(frame);
    ASSERT_NE(committed, L"1234");
    ASSERT_EQ(
        frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, Param::PGainMaxCls, L"1234"),
        L"");
    const DataSet saved = frame.Save();
    EXPECT_EQ(gain(CFrame({.dataSet = saved})), committed) << "the edit is stored before its commit";
    EXPECT_EQ(gain(frame), L"1234");

    // Each save from now on may be the commit's.
    std::size_t saves = frame.Count(SaveRequest);
    ASSERT_TRUE(frame.Ask(&IDTMParameterAccess::RequestTransfer, Memory::Configuration,
                          static_cast<long>(RequestType::CommitEditSession), L""));
    EXPECT_TRUE(PumpUntil([&] {
        if (frame.Count(SaveRequest) == saves)
            return false;
        saves = frame.Count(SaveRequest);
        return gain(CFrame({.dataSet = frame.Stored()})) == L"1234";
    })) << "the commit stored nothing";
}

TEST(DataSet, ARefusedParameterDocumentChangesNothing)
{
    CFrame frame;
    ASSERT_TRUE(frame.SetParameters(With(frame, L"FV-1", L"5")));
    const DataSet before = frame.Save();
    const auto replaced = [&](const std::wstring& what, const std::wstring& with) {
        std::wstring document = With(frame, L"FV-2", L"6");
        return document.replace(document.find(what), what.size(), with);
    };
    const std::wstring refused[] = {
        L"",
        L"<FDT",
        UserInformationDocument(UserLevel::Operator),
        With(frame, L"FV-2", L"six"),
        With(frame, L"FV-2", L"256"),
        replaced(L"slaveAddress=", L"address="),
        // A name that would match anything if it were pasted into a path.
        replaced(L"</DtmDevice>", L"<ExportedVariables><fdt:DtmVariables><fdt:DtmVariable name=\"'] | "
                                  L"//*[@idref!='\"/></fdt:DtmVariables></ExportedVariables></DtmDevice>"),
    };
    for (const std::wstring& document : refused) {
        EXPECT_FALSE(frame.SetParameters(document)) << document;
        EXPECT_FALSE(frame.IsDirty());
        EXPECT_TRUE(frame.Save() == before);
        EXPECT_EQ(frame.Count(LockDataSet), frame.Count(UnlockDataSet));
    }
    EXPECT_THAT(frame.Events(ErrorMessage),
                IsSupersetOf({Field(&FrameEvent::text, StartsWith(L"New parameter document is not accepted")),
                              Field(&FrameEvent::text, StartsWith(L"Error: Unknown exported variable"))}));
}

TEST(DataSet, ParametersNeedTheLockAndMoreThanAnObserver)
{
    CFrame observer({.userLevel = UserLevel::Observer});
    EXPECT_FALSE(observer.SetParameters(With(observer, L"FV-2", L"6")));
    EXPECT_THAT(TagAndAddress(observer), Pair(L"Tarno610", L"0"));

    CFrame lockedOut;
    lockedOut.Script().refuseLock = true;
    Requests(lockedOut);
    EXPECT_FALSE(lockedOut.SetParameters(With(lockedOut, L"FV-2", L"6")));
    EXPECT_THAT(Requests(lockedOut), ElementsAre(LockDataSet));
    EXPECT_THAT(TagAndAddress(lockedOut), Pair(L"Tarno610", L"0"));
}

TEST(DataSet, OnlyTheFirstLockAndTheLastUnlockReachTheFrame)
{
    CFrame frame;
    const auto lock = [&] { return frame.Ask(&IDTMBaseServices::LockDataSet); };
    const auto unlock = [&] { return frame.Ask(&IDTMBaseServices::UnlockDataSet); };
    Requests(frame);
    EXPECT_FALSE(unlock());
    EXPECT_TRUE(lock() && lock() && unlock());
    EXPECT_THAT(Requests(frame), ElementsAre(LockDataSet));

    frame.Script().refuseUnlock = true;
    EXPECT_FALSE(unlock());
    frame.Script().refuseUnlock = false;
    EXPECT_TRUE(unlock());
    EXPECT_THAT(Requests(frame), ElementsAre(SaveRequest, UnlockDataSet, UnlockDataSet));

    frame.As<IFdtEvents>()->OnLockDataSet(nullptr, com::Bstr(L"Someone else"));
    EXPECT_FALSE(lock());
    EXPECT_THAT(Requests(frame), IsEmpty());
    EXPECT_FALSE(frame.Ask(&IFdtEvents::OnUnlockDataSet, L"", L"Someone else"));
    EXPECT_TRUE(lock() && unlock());
}
