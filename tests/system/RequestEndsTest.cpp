// A window names each of its requests by a number that the DTM issued to it, and hears of the request's end, done or
// failed, by that number, after everything that the request brought. A write that the positioner refuses leaves the
// positioner's value in the model, for every window that reads it.
#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"
#include "common/RequestNumber.h"
#include "platform/com/Apartment.h"
#include "tests/system/ConnectedDtm.h"

#include <atomic>
#include <thread>

namespace {

using namespace testing;
using testbed::FaultKind;

constexpr unsigned kWriteList = 201;
constexpr double kWindowBefore = 1.25;
constexpr ParameterId kWindow = Param::PARAMETER_PressureControlWindow;

std::wstring ListOf(ParameterId id, const std::wstring& value = {}, bool write = false)
{
    CParameterListBuilder list;
    write ? list.AddParameter(id, value) : list.AddParameter(id);
    return list.GetXml();
}

RequestNumber NewNumber(IDTMBaseServices& services)
{
    com::Variant number;
    com::Check(services.GetItem(com::Bstr(ItemName::kNewRequest), number.Out()));
    return ParseRequestNumber(number.Str()).value_or(0);
}

std::wstring Told(NotificationId id, RequestNumber number)
{
    return std::to_wstring(id) + L" " + std::to_wstring(number);
}

class RequestEnds : public ConnectedDtm {
protected:
    void SetUp() override
    {
        device.Set(kWindow, kWindowBefore);
        GoOnline();
    }

    /// A request of this thread's window, named by a number of its own.
    RequestNumber Numbered(RequestType type, const std::wstring& argument)
    {
        const RequestNumber number = NewNumber(*frame.As<IDTMBaseServices>());
        EXPECT_NE(number, 0U);
        EXPECT_TRUE(Request(type, NumberedArgument(number, argument)));
        return number;
    }

    /// What the DTM told of the failures and the ends of these requests, in order, as "561 7" and "562 7". Every
    /// request of a user interface is told of, the recorder's own too.
    std::vector<std::wstring> Ends(std::initializer_list<RequestNumber> requests) const
    {
        std::vector<std::wstring> told;
        for (const auto& [id, text] : ui.All()) {
            const bool ours = std::ranges::count(requests, ParseRequestNumber(text).value_or(0)) > 0;
            if (ours && (id == Notification::RequestFailed || id == Notification::RequestEnded))
                told.push_back(std::to_wstring(id) + L" " + text);
        }
        return told;
    }

    /// Where in what the window was told that comes first.
    std::ptrdiff_t PlaceOf(NotificationId id, const std::wstring& text) const
    {
        const auto& all = ui.All();
        return std::ranges::find(all, testbed::RecordedNotification{id, text}) - all.begin();
    }
};

// The read ends after the values that it brought; the write that the positioner refuses fails first and then ends, and
// the value that it was to carry is not kept in the model as the positioner's.
TEST_F(RequestEnds, EachRequestEndsOnceAfterWhatItBroughtAndARefusedWriteLeavesThePositionersValue)
{
    const RequestNumber read = Numbered(RequestType::ReadList, ListOf(kWindow));
    Settle();
    EXPECT_LT(PlaceOf(Notification::ParameterChanged, std::to_wstring(kWindow)),
              PlaceOf(Notification::RequestEnded, std::to_wstring(read)));

    device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList});
    ASSERT_TRUE(frame.As<IDTMParameterAccess>()->SetEngineeringValue(Memory::Diagnosis, kWindow, com::Bstr(L"2.5"),
                                                                     nullptr) == S_OK);
    const RequestNumber write = Numbered(RequestType::WriteList, ListOf(kWindow, {}, true));
    Settle();
    EXPECT_THAT(Ends({read, write}),
                ElementsAre(Told(Notification::RequestEnded, read), Told(Notification::RequestFailed, write),
                            Told(Notification::RequestEnded, write)));
    EXPECT_EQ(device.Get(kWindow), kWindowBefore);
    EXPECT_DOUBLE_EQ(ModelNumber(kWindow), kWindowBefore) << "the model keeps the refused value";

    // What a window reads next is the positioner's value too.
    Numbered(RequestType::ReadList, ListOf(kWindow));
    Settle();
    EXPECT_DOUBLE_EQ(ModelNumber(kWindow), kWindowBefore);
}

// A single write carries from the model what windows put there; what the positioner refuses goes back there too.
TEST_F(RequestEnds, ARefusedSingleWriteLeavesThePositionersValue)
{
    constexpr unsigned kWriteTag = 18;
    const std::wstring tag = ModelValue(Param::tag);
    const std::wstring devicesTag = device.GetText(Param::tag);
    device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteTag});
    ASSERT_TRUE(frame.As<IDTMParameterAccess>()->SetEngineeringValue(Memory::Diagnosis, Param::tag,
                                                                     com::Bstr(L"REFUSED"), nullptr) == S_OK);
    const RequestNumber write = Numbered(RequestType::WriteParameter, std::to_wstring(Param::tag));
    Settle();
    EXPECT_THAT(Ends({write}),
                ElementsAre(Told(Notification::RequestFailed, write), Told(Notification::RequestEnded, write)));
    EXPECT_EQ(device.GetText(Param::tag), devicesTag);
    EXPECT_EQ(ModelValue(Param::tag), tag) << "the model keeps the refused value";
}

// A window's number is good for the one request that it names; one that the DTM did not issue names nothing.
TEST_F(RequestEnds, ANumberThatWasNotIssuedOrIsUsedIsRefused)
{
    const RequestNumber used = Numbered(RequestType::ReadList, ListOf(kWindow));
    EXPECT_ANY_THROW(Request(RequestType::ReadList, NumberedArgument(used, ListOf(kWindow))));
    const RequestNumber unissued = used + 1000;
    EXPECT_ANY_THROW(Request(RequestType::ReadList, NumberedArgument(unissued, ListOf(kWindow))));
    Settle();
    EXPECT_THAT(Ends({used, unissued}), ElementsAre(Told(Notification::RequestEnded, used)));
}

// A control on a thread of its own calls the DTM through a proxy, and this thread's window makes a request between its
// taking of a number and its request: each hears of its own request by its own number.
TEST_F(RequestEnds, AControlOnASecondThreadHearsOfItsOwnRefusedWriteByItsOwnNumber)
{
    IStream* servicesStream = nullptr;
    IStream* accessStream = nullptr;
    com::Check(::CoMarshalInterThreadInterfaceInStream(__uuidof(IDTMBaseServices), frame.As<IDTMBaseServices>().Get(),
                                                       &servicesStream));
    com::Check(::CoMarshalInterThreadInterfaceInStream(__uuidof(IDTMParameterAccess),
                                                       frame.As<IDTMParameterAccess>().Get(), &accessStream));
    device.Inject({.kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kBusy, .command = kWriteList});

    const HANDLE go = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::atomic<RequestNumber> theirs = 0;
    std::atomic<bool> done = false;
    HRESULT requested = E_FAIL;
    VARIANT_BOOL accepted = VARIANT_FALSE;
    // Done once the proxies are gone: letting them go is a call into this thread too.
    std::thread control([&] {
        const com::Apartment apartment;
        com::Ptr<IDTMBaseServices> services;
        com::Ptr<IDTMParameterAccess> access;
        const auto end = [&] {
            access.Reset();
            services.Reset();
            done = true;
        };
        if (SUCCEEDED(
                ::CoGetInterfaceAndReleaseStream(servicesStream, __uuidof(IDTMBaseServices), services.OutVoid())) &&
            SUCCEEDED(
                ::CoGetInterfaceAndReleaseStream(accessStream, __uuidof(IDTMParameterAccess), access.OutVoid()))) {
            theirs = NewNumber(*services);
            // This thread serves no calls, so it may wait without pumping.
            ::WaitForSingleObject(go, INFINITE);
            requested =
                access->RequestTransfer(Memory::Diagnosis, static_cast<long>(RequestType::WriteList),
                                        com::Bstr(NumberedArgument(theirs, ListOf(kWindow, L"2.5", true))), &accepted);
        }
        end();
    });
    const bool numbered = testbed::PumpUntil([&] { return theirs != 0 || done; });
    const RequestNumber mine = Numbered(RequestType::ReadList, ListOf(kWindow));
    ::SetEvent(go);
    const bool finished = testbed::PumpUntil([&] { return done.load(); });
    control.join();
    ::CloseHandle(go);
    ASSERT_TRUE(numbered && finished);
    ASSERT_EQ(requested, S_OK);
    ASSERT_EQ(accepted, VARIANT_TRUE);
    Settle();

    EXPECT_NE(mine, theirs.load());
    EXPECT_THAT(Ends({mine, theirs}),
                ElementsAre(Told(Notification::RequestEnded, mine), Told(Notification::RequestFailed, theirs),
                            Told(Notification::RequestEnded, theirs)));
    EXPECT_EQ(device.Get(kWindow), kWindowBefore);
}

} // namespace

// A window that changes its page drops its own single reads that still wait; another window's read goes on, and its
// page hears that it ended, not that it failed. A drop that names no window's reads drops them all.
TEST_F(RequestEnds, AWindowDropsItsOwnWaitingReadsAndLeavesAnothersToEnd)
{
    HoldWorker();
    const RequestNumber mine = Numbered(RequestType::ReadParameter, L"13");
    const RequestNumber others = Numbered(RequestType::ReadParameter, std::to_wstring(kWindow));
    ASSERT_TRUE(Request(RequestType::DropQueuedReads, OwnRequestsArgument({mine})));
    ReleaseWorker();
    Settle();
    EXPECT_THAT(Ends({mine, others}),
                ElementsAre(Told(Notification::RequestFailed, mine), Told(Notification::RequestEnded, mine),
                            Told(Notification::RequestEnded, others)));

    HoldWorker();
    const RequestNumber anyones = Numbered(RequestType::ReadParameter, std::to_wstring(kWindow));
    ASSERT_TRUE(Request(RequestType::DropQueuedReads));
    ReleaseWorker();
    Settle();
    EXPECT_THAT(Ends({anyones}),
                ElementsAre(Told(Notification::RequestFailed, anyones), Told(Notification::RequestEnded, anyones)));
}
