// Reads the documents that name what a request writes or reads: a parameter list, and a document of several values
// with the commands that write them.
#pragma once

#include "common/ParameterId.h"
#include "common/RequestType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Read once, where the request is asked for, and used by all that follow it: what the request gives, what it
/// chooses, and what its commands send. A value or identifier text stays as it stands; each user converts it where
/// the element comes to be carried out, so that a list fails at the element that is wrong and not before.
struct WriteDocument {
    struct Parameter {
        std::wstring id;
        /// An empty value leaves the parameter's value to the model.
        std::wstring value;
        /// Throws for a text that is no unsigned number.
        ParameterId Id() const;
    };
    struct Command {
        std::wstring number;
        /// The element as it stood, which names the command and its transaction to the communication service.
        std::wstring xml;
    };

    /// In document order, each element as often as it stands.
    std::vector<Parameter> parameters;
    /// The commands that a document of several values, or a command's own document, names, in document order.
    std::vector<Command> commands;

    /// A parameter list: every element with an `id` attribute, whatever its name and depth, each with the `value` of
    /// the first element whose `id` has the same text.
    static WriteDocument ReadList(std::wstring_view text);
    /// A document of several values: its `Parameter` elements with their own `engineeringValue` each, and its
    /// `CommandIdentifier` elements, at any depth. A command's own document is the same with one command.
    static WriteDocument ReadSeveral(std::wstring_view text);
    /// The document that a request of this type carries; nothing for a type whose argument is no document. Throws for
    /// a text that is not well-formed.
    static std::optional<WriteDocument> Read(RequestType type, std::wstring_view text);
};
