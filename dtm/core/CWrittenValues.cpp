#include "dtm/core/CWrittenValues.h"

#include "common/CConversions.h"
#include "dtm/catalogues/CommandCatalogue.h"
#include "dtm/device_model/commands/CCommandSelector.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/CValueLock.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/runtime/CBaseException.h"

#include <algorithm>
#include <optional>

namespace {

using Value = OwedWrite::Value;

/// The request's document: the one given, else the one that its argument holds.
const WriteDocument* DocumentOf(RequestType type, const std::wstring& argument, const WriteDocument* document,
                                std::optional<WriteDocument>& read)
{
    if (document)
        return document;
    read = WriteDocument::Read(type, argument);
    return read ? &*read : nullptr;
}

std::vector<unsigned> CommandsOf(const WriteDocument& document)
{
    std::vector<unsigned> numbers;
    for (const WriteDocument::Command& command : document.commands)
        numbers.push_back(CConversions::to_uchar(command.number));
    return numbers;
}

/// A parameter that the user gives to be followed, and the one that says whether the valve follows it.
struct Followed {
    ParameterId given;
    ParameterId by;
};
constexpr Followed kFollowed[] = {{Param::PARAMETER_CmdPctDigital, Param::ControlEnable}};

/// A parameter that stands twice is given once, with the value of the first element that names it, as a list is sent
/// (CBatchService): an empty one is the model's.
void Add(std::vector<Value>& values, Value value)
{
    if (std::ranges::find(values, value.id, &Value::id) == values.end())
        values.push_back(std::move(value));
}

} // namespace

std::vector<Value> CWrittenValues::OfRequest(RequestType type, const std::wstring& argument,
                                             const WriteDocument* document, HeldValues* held) const
{
    std::optional<WriteDocument> read;
    document = DocumentOf(type, argument, document, read);
    IVirtualMemory& memory = m_parameters.GetMemory(Memory::Diagnosis);
    // A write of the model's values, or an answer that the worker stores, would come between a text and its bytes.
    const CValueLock lock(memory);
    std::vector<Value> values;
    std::optional<ParameterId> single;
    switch (type) {
    case RequestType::WriteParameter:
    case RequestType::KeptWriteParameter:
        single = static_cast<ParameterId>(CConversions::to_uint(argument));
        AddOwnCommand(*single, Memory::Diagnosis, values);
        break;
    case RequestType::WriteList:
    case RequestType::KeptWriteList:
        // Command 201 writes each listed variable, and nothing else.
        values = Named(type, argument, document);
        break;
    case RequestType::KeptWriteSeveralValues: {
        const std::vector<Value> named = Named(type, argument, document);
        values = named;
        // The values go into the model; then either the commands named, or each parameter's own, write them.
        const std::vector<unsigned> commands = CommandsOf(*document);
        if (commands.empty()) {
            for (const Value& each : named)
                AddOwnCommand(each.id, Memory::Diagnosis, values);
        }
        for (const unsigned number : commands)
            AddCommand(number, Memory::Diagnosis, values);
        break;
    }
    case RequestType::RunCommand:
        for (const unsigned number : CommandsOf(*document))
            AddCommand(number, Memory::Diagnosis, values);
        break;
    default: return values;
    }
    const auto hold = [&](ParameterId id) {
        if (const auto* parameter = dynamic_cast<const CPrimitiveParameter*>(memory.GetParameter(id)))
            held->insert_or_assign(id, parameter->GetRawData());
    };
    for (Value& value : values) {
        if (held)
            hold(value.id);
        if (value.value.empty())
            value.value = Held(value.id, Memory::Diagnosis);
    }
    // A single write of a parameter that no command of its own writes gives nothing and fails; it holds its window's
    // put all the same, so that its end gives the put back.
    if (held && single && !held->contains(*single))
        hold(*single);
    return values;
}

std::vector<Value> CWrittenValues::OfOwnCommands(std::span<const ParameterId> ids, MemoryId memory) const
{
    std::vector<Value> values;
    for (const ParameterId id : ids)
        AddOwnCommand(id, memory, values);
    return values;
}

std::vector<Value> CWrittenValues::Named(RequestType type, const std::wstring& argument, const WriteDocument* document)
{
    std::vector<Value> values;
    switch (type) {
    case RequestType::WriteParameter:
    case RequestType::KeptWriteParameter:
        values.push_back({static_cast<ParameterId>(CConversions::to_uint(argument)), {}});
        break;
    case RequestType::WriteList:
    case RequestType::KeptWriteList:
    case RequestType::KeptWriteSeveralValues: {
        std::optional<WriteDocument> read;
        document = DocumentOf(type, argument, document, read);
        const bool lastCounts = type == RequestType::KeptWriteSeveralValues;
        for (const WriteDocument::Parameter& parameter : document->parameters) {
            const Value named{parameter.Id(), parameter.value};
            const auto found = std::ranges::find(values, named.id, &Value::id);
            if (found == values.end())
                values.push_back(named);
            else if (lastCounts && !named.value.empty())
                found->value = named.value;
        }
        break;
    }
    default: break;
    }
    return values;
}

std::vector<CWrittenValues::Choice> CWrittenValues::Chosen(RequestType type, const std::wstring& argument,
                                                           const std::vector<Value>& gives,
                                                           const WriteDocument* document)
{
    // A command that the user runs is asked for with all that it writes.
    return WithWhatIsFollowed(Parameters(type == RequestType::RunCommand ? gives : Named(type, argument, document)));
}

std::vector<CWrittenValues::Choice> CWrittenValues::Chosen(const std::vector<Value>& downloads)
{
    return WithWhatIsFollowed(Parameters(downloads));
}

std::vector<CWrittenValues::Choice> CWrittenValues::WithWhatIsFollowed(const std::vector<ParameterId>& named)
{
    std::vector<Choice> chosen;
    for (const ParameterId id : named)
        chosen.push_back({id, id});
    for (const Followed& followed : kFollowed) {
        const bool given = std::ranges::find(named, followed.given) != named.end();
        if (given && std::ranges::find(named, followed.by) == named.end())
            chosen.push_back({followed.by, followed.given});
    }
    return chosen;
}

std::vector<ParameterId> CWrittenValues::Parameters(const std::vector<Value>& values)
{
    std::vector<ParameterId> ids;
    ids.reserve(values.size());
    for (const Value& value : values)
        ids.push_back(value.id);
    return ids;
}

// A parameter without a write command of its own is not written at all.
void CWrittenValues::AddOwnCommand(ParameterId id, MemoryId memory, std::vector<Value>& values) const
{
    if (const std::optional<CommandIdentifier> command = m_selector.FindIdentifier(id, CommandDirection::Write))
        AddCommand(command->number, memory, values);
}

std::vector<ParameterId> CWrittenValues::StoredByOwnReads(std::span<const ParameterId> ids) const
{
    std::vector<ParameterId> stored(ids.begin(), ids.end());
    for (const ParameterId id : ids) {
        const std::optional<CommandIdentifier> command = m_selector.FindIdentifier(id, CommandDirection::Read);
        if (const CommandRow* row = command ? CommandCatalogue::Find(command->number) : nullptr)
            for (const CommandField& field : row->response)
                std::ranges::copy(field.Parameters(), std::back_inserter(stored));
    }
    return stored;
}

// What the command's request carries; a command that only reads writes nothing.
void CWrittenValues::AddCommand(unsigned number, MemoryId memory, std::vector<Value>& values) const
{
    const CommandRow* row = CommandCatalogue::Find(number);
    if (!row || row->direction != CommandDirection::Write)
        return;
    for (const CommandField& field : row->request) {
        for (const ParameterId id : field.Parameters())
            Add(values, {id, Held(id, memory)});
    }
}

std::wstring CWrittenValues::Held(ParameterId id, MemoryId memory) const
{
    try {
        return m_parameters.GetMemory(memory).GetPrimitiveParameter(id).GetValueText();
    } catch (const CBaseException&) {
        return {};
    } catch (const std::exception&) {
        return {};
    }
}
