// The FDT document by which a communication channel reports a failure in place of an answer.
#pragma once

#include "dtm/runtime/FdtTypes.h"

// An empty error code or descriptor is left out.
std::wstring MakeCommunicationErrorXML(CommunicationError error, const std::wstring& tag,
                                       const std::wstring& errorCode = {}, const std::wstring& descriptor = {});
bool HasCommunicationError(const std::wstring& document);
