// The folders of a test. Every test is a process of its own, inside a private copy of the installed product.
#pragma once

#include <filesystem>

namespace test {

/// The private copy: the DLLs, their data and log.txt. A test may change or delete the data files.
std::filesystem::path InstallFolder();
/// An empty folder for the test's own files; also the process's temporary folder.
std::filesystem::path TempFolder();
/// The folder that the copy was made from, which is the one that the registry names.
std::filesystem::path RegisteredFolder();
/// A folder that outlives the test, for pictures that a person should look at.
std::filesystem::path PictureFolder();

/// True when the tests run in their long mode (`LONG=1 scripts/test`), where mutation and endurance tests do their
/// full counts. Such tests live in a suite whose name ends in "Long": it runs alone, with an hour to finish.
bool LongMode();
/// The count for this mode: `inShortMode` in an ordinary run, `inLongMode` in the long one.
int Scaled(int inShortMode, int inLongMode);

} // namespace test
