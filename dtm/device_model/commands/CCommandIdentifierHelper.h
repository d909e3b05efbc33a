// Reads the XML form of a command identifier.
#pragma once

#include "dtm/device_model/commands/CommandIdentifier.h"

#include <string>

class CCommandIdentifierHelper {
public:
    /// Reads <CommandIdentifier commandNumber='48' commandTransaction='0'/>. Throws unless both numbers are there
    /// and within 0 to 255, so that no command goes out that nobody asked for.
    static CommandIdentifier ReadFromXML(const std::wstring& text);
};
