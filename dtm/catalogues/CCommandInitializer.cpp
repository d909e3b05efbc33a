/*
 * Turns each catalogue row into a command, hands it to the assembler under its number, and
 * registers the row's key parameters with the selector under that number and direction.
 */
#include "dtm/catalogues/CCommandInitializer.h"

#include "dtm/catalogues/CommandCatalogue.h"
#include "dtm/device_model/commands/CCommandAssembler.h"
#include "dtm/device_model/commands/CHARTCommand.h"

namespace {

std::unique_ptr<CHARTCommand> CreateCommand(const CommandRow& row)
{
    // Items are added in layout order, which is their order on the wire. Only responses take fixed
    // bytes; no request layout in the catalogue has one.
    auto command = std::make_unique<CHARTCommand>(row.number);
    for (const CommandField& field : row.request)
        for (const ParameterId id : field.Parameters())
            command->AddRequestItem(id);
    for (const CommandField& field : row.response) {
        if (field.byte)
            command->AddResponseByte(*field.byte);
        for (const ParameterId id : field.Parameters())
            command->AddResponseItem(id);
    }
    for (const ResponseCodeRow& code : row.responseCodes)
        command->AddResponseCode({code.code, code.type, code.descriptionKey});
    return command;
}

} // namespace

void CCommandInitializer::Initialize()
{
    for (const CommandRow& row : CommandCatalogue::Rows()) {
        m_assembler.AddCommand(CreateCommand(row), row.number);
        for (const ParameterId id : row.keys.Parameters())
            m_selector.Register(id, row.number, row.direction);
    }
}
