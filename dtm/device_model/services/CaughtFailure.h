// What the services write into the log about an exception that they have caught.
#pragma once

#include <string>

/// Only inside a catch block: the description of a CBaseException, and the empty text for anything else.
std::wstring DescribeCaughtFailure();

/// Only inside a catch block: the error text of a CBaseException or the message of a standard exception.
std::wstring GetCaughtErrorText(const wchar_t* otherwise = L"");
