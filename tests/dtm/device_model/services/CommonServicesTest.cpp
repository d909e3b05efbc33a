// The name lookup and the dump files of the device model's logger.
#include "common/xml/Document.h"
#include "dtm/device_model/services/CCommonServices.h"
#include "dtm/runtime/CBaseException.h"
#include "tests/dtm/runtime/RuntimeFixture.h"
#include "tests/support/Sandbox.h"

#include <fstream>
#include <gmock/gmock.h>

namespace {

// The file is read in binary mode, so a line break shows up as the "\r\n" that was written instead
// of being turned into "\n". A file that cannot be opened gives an empty string, not an error.
std::string Contents(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(LookupService, KeepsTheFirstRegistrationInEachDirectionByItself)
{
    // Identifier 1 gets two names and the name "tag" gets two identifiers. A later entry loses in
    // one direction but still counts in the other: 1 stays "tag", while "label" still leads to 1
    // and 2 still has a name.
    CLookupService lookup;
    lookup.Add(1, L"tag");
    lookup.Add(1, L"label");
    lookup.Add(2, L"tag");

    EXPECT_EQ(lookup.GetName(1), L"tag");
    EXPECT_EQ(lookup.GetName(2), L"tag");
    EXPECT_EQ(lookup.GetId(L"tag"), 1);
    EXPECT_EQ(lookup.GetId(L"label"), 1);
    EXPECT_EQ(lookup.GetName(-3), L"No name for -3");
    EXPECT_THROW(lookup.GetId(L"Tag"), std::out_of_range);
}

TEST(DeviceModelLogger, MarksItsEntriesAndCountsEveryUnknownLevelAsTrace)
{
    const test::TraceLog trace;
    CDeviceModelLogger logger;
    for (const unsigned level : {0u, 1u, 2u, 3u, 7u})
        logger.Log(static_cast<ModelLogLevel>(level), L"entry " + std::to_wstring(level), L"why");

    // The traced level is one above the model's and stops at 4, so the entries with 3 and 7 are
    // both traced as 4.
    for (const auto& [level, traced] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 4}, {7, 4}})
        EXPECT_EQ(trace.Count("] Level: " + std::to_string(traced) + ", >>DeviceModel<<\n\nentry " +
                              std::to_string(level) + "\nwhy\n"),
                  1)
            << level;
}

TEST(DeviceModelLogger, AddsAnExtensionOnlyToANameThatLacksIt)
{
    EXPECT_EQ(CDeviceModelLogger::BuildLogFilePath(L"a.xml.old", false, true), L"a.xml.old");
    EXPECT_EQ(CDeviceModelLogger::BuildLogFilePath(L"a.XML", false, true), L"a.XML.xml");
    EXPECT_THAT(CDeviceModelLogger::BuildLogFilePath(L"a", true, false), ::testing::EndsWith(L"\\Logging\\a.txt"));
}

TEST(DeviceModelLogger, DumpsTextsAndWellFormedDocuments)
{
    const std::wstring name = (test::TempFolder() / L"dump").wstring();

    CDeviceModelLogger::TraceStringToFile(L"one\ntwo", name, false);
    EXPECT_EQ(Contents(name + L".txt"), "one\r\ntwo");

    // An element that is not closed is refused before a file comes into being. The well-formed
    // text afterwards goes to the same name.
    EXPECT_THROW(CDeviceModelLogger::TraceXmlStringToFile(L"<a>", name, false), CBaseException);
    EXPECT_FALSE(std::filesystem::exists(name + L".xml"));
    CDeviceModelLogger::TraceXmlStringToFile(L"<a><b/></a>", name, false);
    EXPECT_THAT(Contents(name + L".xml"), ::testing::HasSubstr("<b/>"));

    const test::TraceLog trace;
    // An empty document is no error for the caller: it leaves a trace entry and no file.
    CDeviceModelLogger::TraceXmlToFile({}, name + L"-none", false);
    EXPECT_EQ(trace.Count("] Level: 1, >>DeviceModel<<\n\nXml String NOT traced to file.\n" +
                          std::filesystem::path(name + L"-none").string() + "\n"),
              1);
    EXPECT_FALSE(std::filesystem::exists(name + L"-none.xml"));
}

} // namespace
