/*
 * Execute lets time pass, picks the fault that is due, answers the command, spoils the answer if
 * need be and records the exchange. Catalogue commands and list commands are parsed differently
 * but share Store for the host's writes and AppendValue for the answer, and there the behaviours
 * check, react and refresh values. Advance moves the clock in small steps, with an Update of all
 * behaviours after each.
 */
#include "testbed/positioner/CPositioner.h"

#include "dtm/catalogues/CommandCatalogue.h"
#include "dtm/catalogues/DeviceVariables.h"
#include "testbed/positioner/Behaviours.h"
#include "testbed/positioner/FactorySettings.h"

#include <algorithm>

namespace testbed {
namespace {

constexpr unsigned kIdentifyCommand = 0;
constexpr std::size_t kDeviceTypeOffset = 2;
constexpr std::size_t kIndexWidth = 2;

/// The most data bytes that the device puts into the answer to a list command.
constexpr std::size_t kListCapacity = 65;

// A fault without a command spares the identify command, so the host can still connect; a wrong
// identity is the reverse and hits only that one.
bool Hits(const Fault& fault, unsigned command)
{
    if (fault.command)
        return *fault.command == command;
    return (command == kIdentifyCommand) == (fault.kind == FaultKind::WrongIdentity);
}

// With these kinds the device still carries out the command, so its writes take effect even though
// the host gets a bad answer or none. With the others nothing is stored and the response stays
// empty.
bool ReachesDevice(const std::optional<Fault>& fault)
{
    return !fault || fault->kind == FaultKind::WrongIdentity || fault->kind == FaultKind::ShortAnswer ||
           fault->kind == FaultKind::LostAnswer;
}

// A lost answer is only marked here; the record keeps its response and code. A short one is cut to
// the fault's value in bytes and never lengthened.
void Spoil(Exchange& exchange, const Fault& fault)
{
    exchange.fault = fault.kind;
    if (fault.kind == FaultKind::ResponseCode || fault.kind == FaultKind::CommunicationStatus)
        exchange.responseCode = fault.value;
    else if (fault.kind == FaultKind::ShortAnswer)
        exchange.response.resize(std::min<std::size_t>(exchange.response.size(), fault.value));
    else if (fault.kind == FaultKind::WrongIdentity && exchange.response.size() > kDeviceTypeOffset)
        ++exchange.response[kDeviceTypeOffset];
}

/// Cuts the next bytes off a request; nothing when it has fewer.
std::optional<Bytes> Take(std::span<const std::uint8_t>& request, std::size_t count)
{
    if (request.size() < count)
        return std::nullopt;
    Bytes bytes(request.begin(), request.begin() + count);
    // Moves the caller's view on, so successive calls walk through the request; a failed call
    // leaves it where it was.
    request = request.subspan(count);
    return bytes;
}

} // namespace

CPositioner::CPositioner(Clock clock) : m_clock(clock)
{
    // Settings come first because behaviours may read them in their constructors, as the event log
    // does. The final Update publishes the derived values before anyone reads them.
    LoadFactorySettings(*this);
    m_behaviours = CreateBehaviours(*this);
    Update();
}

Exchange CPositioner::Execute(unsigned command, const Bytes& request)
{
    PassExchangeTime();
    Update();

    Exchange exchange{.command = command, .request = request};
    const std::optional<Fault> fault = TakeFault(command, request);
    if (ReachesDevice(fault))
        exchange.responseCode = Answer(command, request, exchange.response);
    if (fault)
        Spoil(exchange, *fault);
    return m_exchanges.emplace_back(std::move(exchange));
}

std::uint8_t CPositioner::Write(ParameterId id, double value)
{
    // Takes no exchange time, meets no injected fault and leaves no exchange, but does appear in
    // Writes().
    return Store({{id, Encode(id, value)}});
}

void CPositioner::Advance(Duration time)
{
    // Takes in what was changed through Set since the last Update; otherwise the first step would
    // still follow the old target.
    Update();
    while (time > Duration::zero()) {
        // 120 ms run as steps of 50, 50 and 20.
        const Duration step = std::min(time, kStep);
        time -= step;
        m_uptime += step;
        for (const auto& behaviour : m_behaviours)
            behaviour->OnAdvance(std::chrono::duration<double>(step).count());
        Update();
    }
}

void CPositioner::ClearRecords()
{
    m_exchanges.clear();
    m_writes.clear();
}

void CPositioner::PassExchangeTime()
{
    if (m_clock == Clock::Virtual)
        return Advance(m_exchangeTime);

    const auto behind = std::chrono::floor<Duration>(std::chrono::steady_clock::now() - m_caughtUp);
    // Moves on by the whole milliseconds only, so the fraction counts towards the next exchange
    // and the clock does not fall behind.
    m_caughtUp += behind;
    Advance(behind);
}

void CPositioner::Update()
{
    // Runs in the order of creation, so a behaviour sees what those before it have just published.
    for (const auto& behaviour : m_behaviours)
        behaviour->Update();
}

std::optional<Fault> CPositioner::TakeFault(unsigned command, const Bytes& request)
{
    std::optional<Fault> due;
    for (Fault& fault : m_faults) {
        // A count of 0 marks a fault as used up. Listed is empty for other commands, so a fault
        // that names a variable hits list commands only.
        if (!Hits(fault, command) || fault.count == 0 ||
            (fault.variable && std::ranges::count(Listed(command, request), *fault.variable) == 0))
            continue;
        // Each matching fault counts its skips down even if another is already due, but only the
        // one that hits uses up its count. With skip 2 and count 1, the third matching command
        // fails.
        if (fault.skip > 0) {
            --fault.skip;
        } else if (!due) {
            due = fault;
            if (fault.count != Fault::kAlways)
                --fault.count;
        }
    }
    return due;
}

std::uint8_t CPositioner::Answer(unsigned command, const Bytes& request, Bytes& response)
{
    if (command == DeviceVariables::kReadCommand || command == DeviceVariables::kWriteCommand)
        return AnswerList(command == DeviceVariables::kWriteCommand, request, response);
    const CommandRow* row = CommandCatalogue::Find(command);
    return row ? AnswerFixed(*row, request, response) : ResponseCode::kNotImplemented;
}

std::uint8_t CPositioner::AnswerFixed(const CommandRow& command, const Bytes& request, Bytes& response)
{
    std::span<const std::uint8_t> rest = request;
    std::vector<Assignment> assignments;
    for (const CommandField& field : command.request) {
        for (const ParameterId id : field.Parameters()) {
            // A parameter takes as many bytes as its stored value has. The whole request is parsed
            // before anything is stored, so a short one changes nothing; surplus bytes are
            // ignored.
            const auto bytes = Take(rest, GetBytes(id).size());
            if (!bytes)
                return ResponseCode::kTooFewBytes;
            assignments.push_back({id, *bytes});
        }
    }

    std::vector<Assignment> borrowed;
    if (command.direction == CommandDirection::Write) {
        if (const std::uint8_t code = Store(assignments); code != ResponseCode::kSuccess)
            return code;
    } else {
        // The request of a read only says what is wanted: it holds for this answer and changes no setting.
        for (const auto& [id, bytes] : assignments) {
            // Goes past Store, so no behaviour sees a write and none is recorded.
            borrowed.push_back({id, GetBytes(id)});
            SetBytes(id, bytes);
        }
    }

    for (const CommandField& field : command.response) {
        if (field.byte)
            response.push_back(*field.byte);
        for (const ParameterId id : field.Parameters())
            AppendValue(id, response);
    }
    // Restored only now, because the answer and the behaviours' BeforeRead must see the requested
    // values.
    for (const auto& [id, bytes] : borrowed)
        SetBytes(id, bytes);
    return ResponseCode::kSuccess;
}

std::vector<ParameterId> CPositioner::Listed(unsigned command, const Bytes& request) const
{
    std::vector<ParameterId> listed;
    if (command != DeviceVariables::kReadCommand && command != DeviceVariables::kWriteCommand)
        return listed;
    std::vector<const DeviceVariables::Row*> variables;
    std::vector<Assignment> assignments;
    // The code is dropped on purpose: the entries before the first bad one still count as listed.
    static_cast<void>(ReadList(command == DeviceVariables::kWriteCommand, request, variables, assignments));
    for (const auto* variable : variables)
        listed.push_back(variable->parameter);
    return listed;
}

std::vector<VariableWrite> CPositioner::Carried(const Exchange& exchange) const
{
    std::vector<VariableWrite> carried;
    if (exchange.command != DeviceVariables::kWriteCommand)
        return carried;
    std::vector<const DeviceVariables::Row*> variables;
    std::vector<Assignment> assignments;
    static_cast<void>(ReadList(true, exchange.request, variables, assignments));
    // Decoded from the request and not from the store, so refused values show up too.
    for (const Assignment& assignment : assignments)
        carried.push_back(Decode(assignment.id, assignment.bytes));
    return carried;
}

std::uint8_t CPositioner::ReadList(bool write, const Bytes& request,
                                   std::vector<const DeviceVariables::Row*>& variables,
                                   std::vector<Assignment>& assignments) const
{
    for (std::span<const std::uint8_t> rest = request; !rest.empty();) {
        const auto index = Take(rest, kIndexWidth);
        if (!index)
            return ResponseCode::kTooFewBytes;
        // The index comes high byte first: 0x01 0x02 is 258. An unknown index ends the parsing,
        // since the width of its value cannot be known.
        const auto* variable = DeviceVariables::FindByIndex(static_cast<std::uint16_t>((*index)[0] << 8 | (*index)[1]));
        if (!variable || (write && !variable->writable))
            return ResponseCode::kInvalidSelection;
        if (write) {
            const auto bytes = Take(rest, GetBytes(variable->parameter).size());
            if (!bytes)
                return ResponseCode::kTooFewBytes;
            assignments.push_back({variable->parameter, *bytes});
        }
        variables.push_back(variable);
    }
    return ResponseCode::kSuccess;
}

std::uint8_t CPositioner::AnswerList(bool write, const Bytes& request, Bytes& response)
{
    std::vector<const DeviceVariables::Row*> variables;
    std::vector<Assignment> assignments;
    if (const std::uint8_t code = ReadList(write, request, variables, assignments); code != ResponseCode::kSuccess)
        return code;
    std::size_t responseSize = 0;
    for (const auto* variable : variables)
        responseSize += kIndexWidth + GetBytes(variable->parameter).size();
    // Checked before Store, so a write whose answer would not fit changes nothing. Each variable
    // costs two bytes plus its value: ten of four bytes need 60, eleven need 66 and are refused.
    if (responseSize > kListCapacity)
        return ResponseCode::kTooLarge;
    if (const std::uint8_t code = Store(assignments); code != ResponseCode::kSuccess)
        return code;

    // Read after storing, so the answer to a write shows what the device holds now, which a
    // behaviour may have changed.
    for (const auto* variable : variables) {
        response.push_back(static_cast<std::uint8_t>(variable->index >> 8));
        response.push_back(static_cast<std::uint8_t>(variable->index));
        AppendValue(variable->parameter, response);
    }
    return ResponseCode::kSuccess;
}

std::uint8_t CPositioner::Store(const std::vector<Assignment>& assignments)
{
    // All assignments are checked before the first is stored, so a refusal leaves the device
    // untouched. The first objection decides the code.
    for (const auto& [id, bytes] : assignments)
        for (const auto& behaviour : m_behaviours)
            if (const std::uint8_t code = behaviour->CheckWrite(Decode(id, bytes)); code != ResponseCode::kSuccess)
                return code;

    for (const auto& [id, bytes] : assignments) {
        SetBytes(id, bytes);
        m_writes.push_back(Decode(id, bytes));
    }
    // Starts only when everything is stored, so a behaviour that reacts to one variable already
    // finds the new values of the others.
    for (const Assignment& assignment : assignments)
        for (const auto& behaviour : m_behaviours)
            behaviour->OnWrite(assignment.id);
    // Brings the derived values up to date before the answer is built from them.
    Update();
    return ResponseCode::kSuccess;
}

void CPositioner::AppendValue(ParameterId id, Bytes& response)
{
    for (const auto& behaviour : m_behaviours)
        behaviour->BeforeRead(id);
    // Fetched after BeforeRead, which may just have set the value.
    const Bytes& bytes = GetBytes(id);
    response.insert(response.end(), bytes.begin(), bytes.end());
}

} // namespace testbed
