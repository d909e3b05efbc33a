/*
 * Requests leave through the frame as RequestTransfer calls, and their results are read back from
 * three recorders: the frame's events, the notifications in ui, and the device's exchanges and
 * writes. Being accepted says nothing of the outcome, so a test settles before it looks at the
 * records. GoOnline, HoldWorker and ClearRecords fix the point from which records count. A failed
 * ASSERT in these helpers leaves only the helper, and the calling test goes on.
 */
#include "tests/system/ConnectedDtm.h"

#include "common/CParameterListBuilder.h"
#include "common/ItemName.h"

using testbed::EventKind;

namespace {

/// A read that connects, of nothing that the trending touches.
constexpr ParameterId kTrendingsRead = Param::CmdAdc12CntRange;

} // namespace

// Each event name is followed by a space, so one transaction holding events A and B reads "[A B
// ]".
std::wstring AuditTrail(const testbed::CFrame& frame)
{
    std::wstring trail;
    for (const testbed::FrameEvent& event : frame.Events()) {
        if (event.kind == EventKind::StartTransaction)
            trail += L"[";
        else if (event.kind == EventKind::AuditTrailEvent)
            trail += testbed::XmlValue(event.text, L"//AuditTrailFunctionEvent/@fdt:display") + L" ";
        else if (event.kind == EventKind::EndTransaction)
            trail += L"]";
    }
    return trail;
}

std::wstring ConfigurationImage(const testbed::CFrame& frame)
{
    const testbed::DataSet bytes = frame.Save(false);
    std::wstring text;
    // Dropping the zero bytes leaves ASCII text stored in two-byte units as plain characters,
    // which lets the tags be found.
    std::ranges::copy_if(bytes, std::back_inserter(text), [](std::uint8_t byte) { return byte != 0; });
    const std::size_t start = text.find(L"<OfflineData>");
    // The opening tag is kept and the closing one left out; without an opening tag substr throws
    // std::out_of_range.
    return text.substr(start, text.find(L"</OfflineData>") - start);
}

RequestNumber NewNumber(IDTMBaseServices& services, const std::wstring& window)
{
    com::Variant number;
    com::Check(services.GetItem(com::Bstr(NewRequestItem(window)), number.Out()));
    // An answer that is not a string, or does not parse as a number, becomes 0, which Numbered
    // reports as a failure.
    return number.vt == VT_BSTR ? ParseRequestNumber(number.Str()).value_or(0) : 0;
}

std::wstring Told(NotificationId id, RequestNumber number)
{
    return std::to_wstring(id) + L" " + std::to_wstring(number);
}

std::vector<std::wstring> EndsIn(const std::vector<testbed::RecordedNotification>& all,
                                 std::initializer_list<RequestNumber> requests)
{
    std::vector<std::wstring> told;
    for (const auto& [id, text] : all) {
        // Text that is no request number counts as 0 here, so 0 must not be among the requests.
        const bool ours = std::ranges::count(requests, ParseRequestNumber(text).value_or(0)) > 0;
        if (ours && (id == Notification::RequestFailed || id == Notification::RequestEnded))
            told.push_back(std::to_wstring(id) + L" " + text);
    }
    return told;
}

RequestNumber ConnectedDtm::Numbered(RequestType type, const std::wstring& argument)
{
    const RequestNumber number = NewNumber(*frame.As<IDTMBaseServices>(), ui.InvokeId());
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_NE(number, 0U);
    EXPECT_TRUE(Request(type, NumberedArgument(number, argument)));
    return number;
}

bool ConnectedDtm::Request(RequestType type, const std::wstring& argument, MemoryId memory)
{
    return frame.Ask(&IDTMParameterAccess::RequestTransfer, memory, static_cast<long>(type), argument);
}

bool ConnectedDtm::RequestRead(const Ids& ids)
{
    CParameterListBuilder list;
    for (const ParameterId id : ids)
        list.AddParameter(id);
    return Request(RequestType::ReadList, list.GetXml());
}

bool ConnectedDtm::RequestWrite(const Values& values)
{
    CParameterListBuilder list;
    for (const auto& [id, value] : values)
        list.AddParameter(id, value);
    return Request(RequestType::WriteList, list.GetXml());
}

void ConnectedDtm::Settle()
{
    ASSERT_TRUE(ui.AwaitIdleDtm());
}

void ConnectedDtm::ReceiveNotifications()
{
    ASSERT_TRUE(ui.AwaitNotifications());
}

void ConnectedDtm::GoOnline()
{
    ASSERT_TRUE(RequestRead({Param::CmdAdc12CntRange}));
    ASSERT_TRUE(ui.WaitFor(Notification::ParameterChanged, std::to_wstring(Param::tag)));
    // The tag's notification may arrive while work is still queued; clearing before the worker is
    // idle would let late records count as the test's own.
    Settle();
    ClearRecords();
}

void ConnectedDtm::HoldWorker()
{
    // Set before the read is requested, or its answer could slip through and leave the worker
    // free.
    channel->HoldAnswers(true);
    ASSERT_TRUE(RequestRead({Param::CmdAdc12CntRange}));
    ASSERT_TRUE(testbed::PumpUntil([&] { return channel->HasWaitingAnswers(); }));
    // Only the device's records are cleared, so frame events and notifications from before the
    // hold remain.
    device.ClearRecords();
}

void ConnectedDtm::ClearRecords()
{
    device.ClearRecords();
    frame.ClearEvents();
    ui.Clear();
    trace.Skip();
}

std::wstring ConnectedDtm::ModelValue(ParameterId id, MemoryId memory)
{
    // The call needs somewhere to put the kind; its value is not used.
    long kind = 0;
    return testbed::XmlValue(frame.AskText(&IDTMParameterAccess::GetParameterDescription, memory, id, &kind),
                             L"/ControlData/@value");
}

double ConnectedDtm::ModelNumber(ParameterId id, MemoryId memory)
{
    // Throws std::invalid_argument when the model's value is empty or not numeric.
    return std::stod(ModelValue(id, memory));
}

// A parameter notified twice appears twice.
ConnectedDtm::Ids ConnectedDtm::Changed() const
{
    Ids ids;
    for (const std::wstring& text : ui.Texts(Notification::ParameterChanged))
        ids.push_back(std::stoi(text));
    return ids;
}

std::vector<unsigned> ConnectedDtm::Commands() const
{
    std::vector<unsigned> commands;
    for (const testbed::Exchange& exchange : device.Exchanges())
        commands.push_back(exchange.command);
    return commands;
}

// After writes of 222 to parameter 84 and 34 to another, asking for 84 gives {222}.
std::vector<double> ConnectedDtm::WritesOf(ParameterId id) const
{
    std::vector<double> values;
    for (const testbed::VariableWrite& write : device.Writes())
        if (write.id == id)
            values.push_back(write.value);
    return values;
}

void ConnectedDtm::TurnTheTrendingOffAtABusyDevice()
{
    // Injected before the read below, since that read is what connects; only command 0 is answered
    // busy.
    device.Inject({.kind = testbed::FaultKind::ResponseCode,
                   .value = testbed::ResponseCode::kBusy,
                   .command = 0,
                   .count = testbed::Fault::kAlways});
    ASSERT_TRUE(frame.SetItem(ItemName::kSetTrending, ItemName::kOff));
    ASSERT_TRUE(RequestRead({kTrendingsRead}));
    Settle();
}

void ConnectedDtm::DigitalDataSet()
{
    for (const auto& [id, value] : {std::pair{Param::ControlEnable, L"1"}, {Param::PARAMETER_CmdPctDigital, L"30"}})
        ASSERT_EQ(frame.AskText(&IDTMParameterAccess::SetEngineeringValue, Memory::Configuration, static_cast<long>(id),
                                value),
                  L"");
    // The values set above are still an uncommitted edit; the commit is a queued request, so
    // Settle waits until it is carried out.
    ASSERT_TRUE(Request(RequestType::CommitEditSession, L"", Memory::Configuration));
    Settle();
}
