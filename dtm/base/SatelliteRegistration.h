// Creates the channel dictionary, whose class an installer may have left unregistered.
#pragma once

#include "platform/com/Ptr.h"

#include <string>

struct IFdtChannelCollection;

/// Registers the satellite libraries when the dictionary's class is missing. They are looked for in the system folder,
/// then beside the module. Throws when one cannot be registered.
void SelfRegistration(HINSTANCE module, const std::wstring& traceContext);

/// Null when the class cannot be created.
com::Ptr<IFdtChannelCollection> CreateChannelDictionary();
