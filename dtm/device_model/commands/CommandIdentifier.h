// Names one transaction of one command.
#pragma once

struct CommandIdentifier {
    unsigned number = 0;
    unsigned transaction = 0;

    bool operator==(const CommandIdentifier&) const = default;
};
