// The services that work on the data set: persistence, export and import, documentation, and the rare paths of the
// transfers. tests/system/UploadDownloadTest.cpp has the transfers with a device.
#include "dtm/device_model/commands/ICommunication.h"
#include "dtm/device_model/services/documentation/CDocumentationService.h"
#include "dtm/device_model/services/export/CExportServiceBase.h"
#include "dtm/device_model/services/persistence/CPersistenceService.h"
#include "dtm/device_model/services/transfer/CDownloadService.h"
#include "dtm/device_model/services/transfer/CUploadService.h"
#include "dtm/documents/CDTMParameterDocumentImpl.h"
#include "dtm/documents/CDeviceType.h"
#include "dtm/documents/CFunctionManagerImpl.h"
#include "dtm/hart/CHARTCommunicationService.h"
#include "tests/dtm/device_model/services/SmallModel.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Persistence : public SmallModel {
protected:
    // The online part is taken from the current device bytes, so a case differs from a loadable
    // document just in its offline part or its version.
    std::wstring Document(const std::wstring& offline, const std::wstring& version = L"1")
    {
        return L"<DeviceModel version='" + version + L"'><OnlineData>" + deviceBytes.ToHexString() + L"</OnlineData>" +
               offline + L"</DeviceModel>";
    }

    CPersistenceService persistence{model, parameters, dtm};
};

TEST_F(Persistence, BothMemoriesComeBackAndOnlyACommittedChangeOfTheConfigurationMakesItDirty)
{
    Enter(deviceValues, kLimit, L"11");
    Enter(dataSet, kLimit, L"94");
    dataSet.CopyBeforeImageToLive();

    const std::wstring stored = persistence.WriteToXML();
    persistence.ClearDirty();
    EXPECT_FALSE(persistence.IsDirty());
    // 94 is 5E in hexadecimal, and the limit is the first byte of the data set's image.
    EXPECT_THAT(xml::Document::Parse(stored).TextAt(L"/DeviceModel[@version='1']/OfflineData"),
                testing::StartsWith(L"5E00000000"));

    Enter(deviceValues, kLimit, L"12");
    Enter(dataSet, kLimit, L"13");
    EXPECT_FALSE(persistence.IsDirty()) << "an edit is not the data set's before its commit";
    dataSet.CopyBeforeImageToLive();
    EXPECT_TRUE(persistence.IsDirty());
    persistence.WriteToXML();
    EXPECT_TRUE(persistence.IsDirty()) << "a save that keeps the dirty state";
    // The load brings back 11 and 94 over the 12 and 13 entered since, and it also ends the dirty
    // state that the save before it had kept.
    persistence.LoadFromXML(stored);

    EXPECT_EQ(Value(deviceValues, kLimit), L"11");
    EXPECT_EQ(Value(dataSet, kLimit), L"94");
    EXPECT_FALSE(persistence.IsDirty());
    EXPECT_THAT(dtm.errors, IsEmpty());
}

// A data set loaded replaces the committed values; the edits that wait for their commit stay, for the window to commit
// or drop, and only their commit makes the data set dirty.
TEST_F(Persistence, ALoadLeavesTheEditsThatWaitWaiting)
{
    // Three states of the limit are built up here: 94 in the stored document, 13 committed, and 20
    // entered but not committed. The note is just entered.
    Enter(dataSet, kLimit, L"94");
    dataSet.CopyBeforeImageToLive();
    const std::wstring stored = persistence.WriteToXML();
    Enter(dataSet, kLimit, L"13");
    dataSet.CopyBeforeImageToLive();
    Enter(dataSet, kLimit, L"20");
    Enter(dataSet, kNote, L"valve 7");

    persistence.LoadFromXML(stored);
    EXPECT_EQ(Value(dataSet, kLimit), L"20");
    EXPECT_EQ(Value(dataSet, kNote), L"valve 7");
    // The text written equals the one loaded although the limit reads as 20, because a save takes
    // the committed values and not the edits that wait.
    EXPECT_EQ(persistence.WriteToXML(), stored);
    EXPECT_FALSE(persistence.IsDirty());

    // Dropping the edits uncovers 94, which shows that the load had replaced the committed 13
    // underneath them.
    dataSet.RefreshBeforeImage();
    EXPECT_EQ(Value(dataSet, kLimit), L"94");
    EXPECT_EQ(Value(dataSet, kNote), L"");
    EXPECT_THAT(dtm.errors, IsEmpty());
}

// An edit that a loaded data set happens to equal is still an edit: the next data set loaded leaves it waiting.
TEST_F(Persistence, AnEditEqualToTheLoadedValueStillWaits)
{
    Enter(dataSet, kLimit, L"94");
    dataSet.CopyBeforeImageToLive();
    const std::wstring with94 = persistence.WriteToXML();
    Enter(dataSet, kLimit, L"13");
    dataSet.CopyBeforeImageToLive();
    const std::wstring with13 = persistence.WriteToXML();

    // At this point 13 is committed and 94 waits. The first load makes the committed value equal
    // to the edit, and the second sets it back to 13. If the equality had ended the edit, the
    // limit would now read as 13 and the commit below would change nothing.
    Enter(dataSet, kLimit, L"94");
    persistence.LoadFromXML(with94);
    persistence.LoadFromXML(with13);
    EXPECT_EQ(Value(dataSet, kLimit), L"94");
    EXPECT_FALSE(persistence.IsDirty());
    dataSet.CopyBeforeImageToLive();
    EXPECT_TRUE(persistence.IsDirty());
    EXPECT_THAT(dtm.errors, IsEmpty());
}

// A damaged image fails the load, so that nothing passes for the stored values; an image of another version is
// reported and the load goes on without it.
TEST_F(Persistence, AnImageDamagedOrOfAnotherVersionIsReportedAndLeavesTheMemoryAlone)
{
    const std::wstring before = dataSetBytes.ToHexString();
    // The limit is the first byte and takes two digits, so this image differs from the present one
    // by having 94 there. A load that got through by mistake would therefore change the bytes.
    const std::wstring other = L"5e" + before.substr(2);
    const auto offline = [](const std::wstring& hex) { return L"<OfflineData>" + hex + L"</OfflineData>"; };
    constexpr bool kFails = true;
    // The versions 2 and 0 are reported without a failure. The others fail: XML that cannot be
    // parsed, a version that is no number, a missing image, an empty one, one byte too few, half a
    // byte too many, and two extra digits that are not hexadecimal.
    const std::tuple<std::wstring, const wchar_t*, bool> cases[] = {
        {L"<DeviceModel", L"damaged", kFails},
        {Document(offline(other), L"2"), L"version", !kFails},
        {Document(offline(other), L"0"), L"version", !kFails},
        {Document(offline(other), L"one"), L"damaged", kFails},
        {Document(L""), L"damaged", kFails},
        {Document(offline(L"")), L"damaged", kFails},
        {Document(offline(other.substr(0, other.size() - 2))), L"damaged", kFails},
        {Document(offline(other + L"0")), L"damaged", kFails},
        {Document(offline(other + L"ZZ")), L"damaged", kFails},
    };
    for (const auto& [document, message, fails] : cases) {
        // The errors are cleared because the list must hold exactly one message per case. The
        // bytes need no reset, as each case has to leave them as they were.
        dtm.errors.clear();
        if (fails)
            EXPECT_ANY_THROW(persistence.LoadFromXML(document)) << document;
        else
            EXPECT_NO_THROW(persistence.LoadFromXML(document)) << document;
        EXPECT_THAT(dtm.errors, ElementsAre(HasSubstr(message))) << document;
        EXPECT_EQ(dataSetBytes.ToHexString(), before) << document;
    }

    // One whole byte too many does not stop the load: the bytes in front of the extra FF are taken
    // over, and the limit becomes 94.
    persistence.LoadFromXML(Document(offline(other + L"FF")));
    EXPECT_EQ(Value(dataSet, kLimit), L"94");
}

TEST_F(Persistence, AFailedWriteFailsTheSave)
{
    // With no memories to read from, the save has to fail twice over: as an exception for the
    // caller and as a message for the user.
    CParameters withoutMemories;

    EXPECT_ANY_THROW(CPersistenceService(model, withoutMemories, dtm).WriteToXML());
    EXPECT_THAT(dtm.errors, ElementsAre(L"The device parameters could not be saved."));
}

class Export : public SmallModel {
protected:
    static CDTMParameterDocumentImpl Device(const std::wstring& content)
    {
        CDTMParameterDocumentImpl document;
        document.LoadFromXML(
            L"<FDT xmlns='x-schema:DTMParameterSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
            L"<DtmDevice>" +
            content + L"</DtmDevice></FDT>");
        return document;
    }

    static CDTMParameterDocumentImpl Document(const std::wstring& variables)
    {
        return Device(L"<ExportedVariables>" + variables + L"</ExportedVariables>");
    }

    // The write access stands beside the value inside the variable. With "1" an import may set the
    // parameter; a test passes another text to see it refused.
    static std::wstring Variable(const std::wstring& name, const std::wstring& content, const wchar_t* writable = L"1")
    {
        return L"<fdt:DtmVariable name='" + name + L"'>" + content + L"<fdt:StatusInformation writeAccess='" +
               writable + L"'/></fdt:DtmVariable>";
    }

    static std::wstring Number(const std::wstring& number)
    {
        return L"<fdt:Value><fdt:Variant><fdt:NumberData number='" + number + L"'/></fdt:Variant></fdt:Value>";
    }

    // The default document already holds a list with an element in it, so a test sees whether the
    // export clears it away. The result is the XML of the whole document.
    std::wstring Exported(const std::wstring& device = L"<ExportedVariables><Stale/></ExportedVariables>")
    {
        CDTMParameterDocumentImpl document = Device(device);
        service.ExportVariables(document);
        return document.GetXML();
    }

    void Import(CDTMParameterDocumentImpl document) { service.ImportVariables(document); }

    CExportServiceBase service{model, parameters, &model, dtm};
};

TEST_F(Export, TheListedVariablesReplaceWhatTheDocumentHeld)
{
    EXPECT_EQ(At(Exported(), L"//DtmDevice/*"), L"");

    // Adding succeeds for all nine, even for the absent parameter. The absent one, the wide mode
    // and the group are left out later, when the document is written. Adding an identifier a
    // second time is refused.
    for (const ParameterId id : {kMode, kLimit, kAbsent, kWideMode, kGroup, kAlarms, kNote, kServiced, kGain})
        EXPECT_TRUE(service.AddExportedVariable(id));
    EXPECT_FALSE(service.AddExportedVariable(kMode));
    Enter(dataSet, kAlarms, L"3");
    // 5 lies below the limit's range of 10 to 100. The export marks the variable as invalid and
    // writes 0 as its number, which is why the numbers found are 0, 10 and 100.
    const std::uint8_t outOfRange[] = {5};
    dataSet.SetRawValue(kLimit, outOfRange);

    const std::wstring text = Exported();
    const std::wstring limit = L"//fdt:DtmVariable[@name='Limit']";
    EXPECT_EQ(At(text, L"//ExportedVariables/*"), L"fdt:DtmVariables");
    EXPECT_EQ(At(text, L"//fdt:DtmVariable/@name"), L"Mode,Limit,Alarms,Note,Serviced,Gain");
    EXPECT_EQ(At(text, L"//fdt:Variant/@*"), L"enumerator,1,int,1,bitEnumerator,1,ascii,16,date,3,float,4");
    EXPECT_EQ(At(text, limit + L"/*"), L"fdt:Value,fdt:Unit,fdt:Ranges,fdt:StatusInformation");
    EXPECT_EQ(At(text, limit + L"/@statusFlag"), L"invalid");
    EXPECT_EQ(At(text, limit + L"//fdt:NumberData/@number"), L"0,10,100");
    // The alarms hold 3, which is the bits 1 and 2 together. No single entry has that value, so it
    // comes first as an unknown value, and the three defined entries follow.
    EXPECT_EQ(At(text, L"//fdt:BitEnumeratorVariable//fdt:EnumeratorEntry/@*"),
              L"3,UNKNOWN VALUE,1,Low,2,High,4,Broken");
    EXPECT_EQ(parameters.GetSelectedSetId(), Memory::Diagnosis);
}

TEST_F(Export, OnlyTheFirstOldListGoesAndTheNextTakesTheVariablesUnderItsOwnName)
{
    constexpr wchar_t kStale[] = L"<ExportedVariables><Stale/></ExportedVariables>";
    struct Case {
        std::wstring second;
        const wchar_t* lists;
        const wchar_t* variables;
        const wchar_t* names;
    };
    // The stale list in front goes in each case. In the first case the existing variables element
    // keeps its name and its old entry, and the limit is appended. In the second an element
    // without a name gets the default one. In the third there is no such element, so one is
    // created in front of the other child.
    const Case cases[] = {
        {L"<ExportedVariables><fdt:DtmVariables name='Kept'><fdt:DtmVariable name='Old'/></fdt:DtmVariables>"
         L"</ExportedVariables>",
         L"fdt:DtmVariables", L"Old,Limit", L"Kept"},
        {L"<ExportedVariables><Other/><fdt:DtmVariables/></ExportedVariables>", L"Other,fdt:DtmVariables", L"Limit",
         L"DTM Variables"},
        {L"<ExportedVariables><Other/></ExportedVariables>", L"fdt:DtmVariables,Other", L"Limit", L"DTM Variables"},
    };
    service.AddExportedVariable(kLimit);

    for (const Case& each : cases) {
        const std::wstring text = Exported(kStale + each.second);
        EXPECT_EQ(At(text, L"//DtmDevice/*"), L"ExportedVariables") << each.lists;
        EXPECT_EQ(At(text, L"//ExportedVariables/*"), each.lists);
        EXPECT_EQ(At(text, L"//fdt:DtmVariable/@name"), each.variables) << each.lists;
        EXPECT_EQ(At(text, L"//fdt:DtmVariables/@name"), each.names) << each.lists;
        EXPECT_EQ(xml::Document::Parse(text).Select(L"//fdt:DtmVariables").NamespaceUri(),
                  L"x-schema:FDTDataTypesSchema.xml");
    }
}

TEST_F(Export, WhatWasExportedComesBackIntoTheDataSetOnceItIsMarkedWritable)
{
    const std::pair<ParameterId, const wchar_t*> values[] = {
        {kLimit, L"60"}, {kMode, L"7"}, {kAlarms, L"5"}, {kNote, L"sixteen letters."}, {kServiced, L"2024-02-29"}};
    for (const auto& [id, value] : values) {
        service.AddExportedVariable(id);
        Enter(dataSet, id, value);
    }
    CDTMParameterDocumentImpl document;
    document.LoadFromXML(Exported());
    // The values were exported without a commit, so the export reads the edits that wait. Dropping
    // them puts the limit back to 50 and leaves the document as the one place that holds the new
    // values.
    dataSet.RefreshBeforeImage();

    // An exported variable is not marked as writable, so this first import changes nothing, and it
    // reports no error either.
    Import(document);
    EXPECT_EQ(Value(dataSet, kLimit), L"50");

    for (const xml::Node& access : document.GetDocument().SelectAll(L"//@writeAccess"))
        access.SetValue(L"true");
    Import(document);
    dataSet.RefreshBeforeImage(); // drops whatever is only an edit: what is read now is in the live values

    for (const auto& [id, value] : values)
        EXPECT_EQ(Value(dataSet, id), value);
    EXPECT_EQ(Value(deviceValues, kLimit), L"50");
    // Five transactions match the five variables of the second import; the first one, which had
    // nothing to write, opened none.
    EXPECT_EQ(model.transactions, 5);
    EXPECT_THAT(dtm.errors, IsEmpty());
}

TEST_F(Export, EachVariableThatCannotBeImportedIsReportedAndTheRestGoesOn)
{
    const std::wstring onlyARange = L"<fdt:Ranges><fdt:Range><fdt:LowerRange><fdt:NumberData "
                                    L"number='10'/></fdt:LowerRange></fdt:Range></fdt:Ranges>";

    // Eight variables give seven errors, in the order of the document. The first has a range but
    // no value, and the 10 in its range must not be taken for one. 101 exceeds the upper limit of
    // 100, and "maybe" is no valid write access. The gain comes last to show that the import got
    // that far.
    Import(Document(Variable(L"Limit", onlyARange) + Variable(L"Limit", Number(L"101")) +
                    Variable(L"Nobody", Number(L"1")) + Variable(L"Absent", Number(L"1")) + Variable(L"Mode", L"") +
                    Variable(L"WideMode", L"") + Variable(L"Limit", Number(L"20"), L"maybe") +
                    Variable(L"Gain", Number(L"1.5"))));

    // The blank before the identifier or the description is the language file's.
    EXPECT_THAT(dtm.errors,
                ElementsAre(testing::Not(IsEmpty()), HasSubstr(L"100"), L"A variable could not be imported.",
                            L"There is no parameter for the variable with the identifier 9",
                            testing::StartsWith(L"A variable could not be imported: .//fdt:Value"),
                            L"A variable could not be imported: WideMode", L"A variable could not be imported."));
    EXPECT_EQ(Value(dataSet, kLimit), L"50");
    EXPECT_EQ(std::stod(Value(dataSet, kGain)), 1.5);
    EXPECT_EQ(model.audited.size(), 1u);

    GetLanguageSupport().SetLanguageFromString(
        L"<texts><languages><language lcid='1031' code='de'/></languages>"
        L"<text key='EXPORT_SERVICE_UNKNOWN_PARAM'><locale code='de'>Nr.</locale></text>"
        L"<text key='EXPORT_SERVICE_ERROR_SETTING_PARAM'><locale code='de'>Fehler:</locale></text></texts>",
        L"1031");
    dtm.errors.clear();
    // The text and what follows it are joined without a separator, so "Nr." and 9 become "Nr.9".
    Import(Document(Variable(L"Absent", Number(L"1")) + Variable(L"WideMode", L"")));
    EXPECT_THAT(dtm.errors, ElementsAre(L"Nr.9", L"Fehler:WideMode"));
}

class Documentation : public SmallModel {
protected:
    // These have to match the function identifiers in the template that the constructor loads.
    static constexpr int kPrintable = 2, kNotPrintable = 3;

    Documentation()
    {
        functions.LoadTemplate(L"<FDT><Functions><Function functionId='2' printable='1'/>"
                               L"<Function functionId='3' printable='0'/></Functions></FDT>");
        deviceType.LoadFromXML(L"<FDT xmlns:fdt='x-schema:FDTDataTypesSchema.xml'><fdt:DtmDeviceType>"
                               L"<fdt:VersionInformation name='Valve' vendor='Maker' version='7' date='2020-01-02'/>"
                               L"</fdt:DtmDeviceType></FDT>");
    }

    std::wstring AskFor(const std::wstring& function)
    {
        return service.GetDocumentation(L"<FDT xmlns:func='x-schema:DTMFunctionsSchema.xml'>"
                                        L"<FDTFunctionCall func:functionId='" +
                                        function + L"'/></FDT>");
    }

    // The service holds pointers to these two, so they are declared before it and destroyed after
    // it.
    CDeviceType deviceType;
    CFunctionManagerImpl functions;
    CDocumentationService service{model, parameters, dtm, &deviceType, &functions};
};

TEST_F(Documentation, ARecordListsItsGroupsWithValuesUnitsAndRanges)
{
    EXPECT_FALSE(service.AddFunction(kNotPrintable, L"", L""));
    ASSERT_TRUE(service.AddFunction(kPrintable, L"", L""));
    EXPECT_FALSE(service.AddFunction(kPrintable, L"again", L""));
    EXPECT_FALSE(service.AddParameter(kMode, kPrintable, 5));
    // The mode is accepted twice and printed twice. The absent parameter is accepted too but gets
    // no entry, so the displays are 50 for the limit and 0 for each of the two modes.
    for (const ParameterId id : {kLimit, kAbsent, kMode, kMode})
        EXPECT_TRUE(service.AddParameter(id, kPrintable, 0));

    std::wstring text = AskFor(L"2");
    EXPECT_EQ(At(text, L"/FDT/@title"), L"Valve 7");
    EXPECT_EQ(At(text, L"/FDT/fdt:VersionInformation/@*"), L"Valve,Maker,7,2020-01-02");
    EXPECT_EQ(At(text, L"/FDT/DocumentVariables/DocumentVariable/@fdt:display"), L"50,0,0");
    EXPECT_EQ(At(text, L"//DocumentVariable/*"), L"fdt:Unit,fdt:Ranges");
    EXPECT_EQ(At(text, L"//fdt:NumberData/@number"), L"10,100");

    // Group 5 was refused as a parameter's target above because it did not exist yet. Once there
    // is a second group, the variables move one level down into named groups. A single removal
    // takes away both entries of the mode.
    EXPECT_TRUE(service.AddGroup(5, L"Limits", kPrintable));
    EXPECT_FALSE(service.AddGroup(5, L"Twice", kPrintable));
    EXPECT_TRUE(service.RemoveParameter(kMode, kPrintable, 0));
    text = AskFor(L"2");
    EXPECT_EQ(At(text, L"/FDT/DocumentVariables/DocumentVariables/@fdt:name"), L"General,Limits");
    EXPECT_EQ(At(text, L"//DocumentVariable/@fdt:name"), L"Loop current");

    EXPECT_TRUE(service.RemoveGroup(5, kPrintable));
    EXPECT_EQ(At(AskFor(L"2"), L"//DocumentVariables/@fdt:name"), L"General"); // once written so, it stays
    service.SetGeneralGroupName(L"Main", kPrintable);
    EXPECT_EQ(At(AskFor(L"2"), L"//DocumentVariables/@fdt:name"), L"Main");
}

TEST_F(Documentation, ARegisteredTextIsAnsweredAsItStandsAndOnlyPrintableFunctionsArePrinted)
{
    // The text does not have to be XML: the failed check is logged, and the answer is still the
    // text as registered. The second registration is refused and the first one stays.
    EXPECT_TRUE(service.RegisterFunctionDocumentation(kPrintable, L"<not xml"));
    EXPECT_FALSE(service.RegisterFunctionDocumentation(kPrintable, L"<second/>"));
    EXPECT_EQ(AskFor(L"2"), L"<not xml");
    EXPECT_THAT(model.log, ElementsAre(L"Failed to validate user documentation XML|"));
    EXPECT_EQ(AskFor(L"two"), L"");
    EXPECT_TRUE(service.UnregisterFunctionDocumentation(kPrintable));
    EXPECT_EQ(AskFor(L"2"), L"");

    service.RequestPrinting(kNotPrintable);
    service.RequestPrinting(kPrintable);
    EXPECT_THAT(dtm.printed, ElementsAre(kPrintable));
}

class Transfers : public SmallModel {
protected:
    CHARTCommunicationService withoutCommands{parameters, dtm, model, nullptr};
    CUpDownLoadEnvironment environment{withoutCommands, parameters, model, dtm, model, dtm, dtm.GetPersistenceManager(),
                                       model,           dtm};
    CUploadService upload{environment};
    CDownloadService download{environment};
};

TEST_F(Transfers, AnEmptyListFinishesAndAParameterWithoutACommandFailsUnderItsName)
{
    EXPECT_EQ(upload.PerformUploadFromDevice(L"a"), TransferOutcome::Finished);
    EXPECT_THAT(dtm.progress, ElementsAre(0, 50, 100));

    // The text has more placeholders than there are values. %d takes the identifier 3 and the
    // first %s the name; the second %s and the %n have to stay as plain text and must not be read
    // as further arguments.
    GetLanguageSupport().SetLanguageFromString(
        L"<texts><languages><language lcid='1031' code='de'/></languages>"
        L"<text key='UPLOAD_SERVICE_ERROR_READING_PARAM'><locale code='de'>%d: %s %s %n</locale></text></texts>",
        L"1031");
    upload.AddParameter(kMode);

    EXPECT_EQ(upload.PerformUploadFromDevice(L"b"), TransferOutcome::Failed);
    EXPECT_EQ(model.log.back(), L"Error during upload|3: Mode %s %n");
    EXPECT_EQ(parameters.GetSelectedSetId(), Memory::Diagnosis);
}

TEST_F(Transfers, UnappliedEditsAreDroppedBeforeADownloadOnlyWhenTheUserAgrees)
{
    EXPECT_TRUE(download.CheckUnappliedData());
    EXPECT_EQ(dtm.dialogs, 0);

    Enter(dataSet, kLimit, L"60");
    // The answer set at the start is not the OK button, so the check fails and the edit stays.
    EXPECT_FALSE(download.CheckUnappliedData());
    EXPECT_EQ(Value(dataSet, kLimit), L"60");

    dtm.dialogAnswer = L"buttonOk";
    EXPECT_TRUE(download.CheckUnappliedData());
    EXPECT_EQ(Value(dataSet, kLimit), L"50");

    Enter(dataSet, kLimit, L"60");
    // An upload drops the edits without asking: the count of dialogs stays at 2, and both came
    // from the download.
    EXPECT_TRUE(upload.CheckUnappliedData());
    EXPECT_FALSE(dataSet.IsModified());
    EXPECT_EQ(dtm.dialogs, 2);
}
