// Every field that shows the device (the header's tag and actuator lines, a generic view, a printed report's lines
// and the valve data sheet) shows the device's latest answer as soon as a write has ended, whatever its end: the
// positioner took it and echoed it, took it and echoed nothing, refused it, or the line failed under it. A value that
// was put and never written is no answer. A generic view's field whose write the positioner did not confirm says so.
#include "common/CParameterListBuilder.h"
#include "common/MemoryId.h"
#include "common/RequestType.h"
#include "gui/framework/Resource.h"
#include "gui/pages/transfer/CConfigUpDownIds.h"
#include "testbed/frame/FrameDocuments.h"
#include "tests/support/pages/CPageDriver.h"

#include <commctrl.h>

#include <cstring>
#include <fstream>
#include <ostream>

namespace {

using namespace testing;

constexpr ViewId kIdentificationView{9001};
constexpr unsigned kWriteList = 201;
constexpr int kMountedSize = 3;
constexpr int kNewSize = 1;
const std::wstring kMountedTag = L"FV-101  "; // as the positioner pads it
const std::wstring kNewTag = L"NEWTAG01";

/// Who asks for the write.
enum class Writer {
    TheView,  ///< the generic view, for the tag typed into it
    TheFrame, ///< a list of the tag and the actuator's size, both put first, as a window does
    Nobody,   ///< the frame puts both and writes neither
};

/// How the write ends.
enum class End { Echoed, NotEchoed, Refused, FailedOnTheLine, None };

struct Row {
    const char* name;
    Writer writer;
    End end;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

const Row kRows[] = {
    {"ViewEchoed", Writer::TheView, End::Echoed},      {"ViewNotEchoed", Writer::TheView, End::NotEchoed},
    {"ViewRefused", Writer::TheView, End::Refused},    {"ViewFailedOnTheLine", Writer::TheView, End::FailedOnTheLine},
    {"FrameEchoed", Writer::TheFrame, End::Echoed},    {"FrameNotEchoed", Writer::TheFrame, End::NotEchoed},
    {"FrameRefused", Writer::TheFrame, End::Refused},  {"FrameFailedOnTheLine", Writer::TheFrame, End::FailedOnTheLine},
    {"PutAndNeverWritten", Writer::Nobody, End::None},
};

std::optional<testbed::Fault> FaultOf(End end)
{
    using testbed::FaultKind;
    switch (end) {
    case End::NotEchoed: return testbed::Fault{.kind = FaultKind::ShortAnswer, .value = 0, .command = kWriteList};
    case End::Refused:
        return testbed::Fault{
            .kind = FaultKind::ResponseCode, .value = testbed::ResponseCode::kWriteProtected, .command = kWriteList};
    case End::FailedOnTheLine: return testbed::Fault{.kind = FaultKind::CommunicationError, .command = kWriteList};
    default: return std::nullopt;
    }
}

class FieldsOfTheDevice : public Test, public test::CPageDriver, public WithParamInterface<Row> {
protected:
    void SetUp() override
    {
        // The configuration transfer's Retrieve, which its Print waits for, reads none of the fields.
        std::ofstream(test::InstallFolder() / L"varnum.txt") << "// a measurement alone\n1 13 -327.68 327.67 R\n";
        Device().Set(Param::ACT_Size, kMountedSize);
        Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE);
        ReadTheSize();
        ShowWithoutTicks(kIdentificationView);
        AwaitDtm();
        ASSERT_EQ(TagField().Text(), kMountedTag);
    }

    void ReadTheSize()
    {
        ASSERT_TRUE(Frame().Ask(&IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                                static_cast<long>(RequestType::ReadList),
                                CParameterListBuilder().AddParameter(Param::ACT_Size).GetXml()));
        AwaitDtm();
    }

    /// The generic view's field of the tag, the first of its entries.
    win::CWindow TagField()
    {
        std::vector<HWND> fields;
        ::EnumChildWindows(
            Host().Control().Handle(),
            [](HWND window, LPARAM list) {
                if (::IsWindowVisible(window) && win::CWindow(window).ClassName() == WC_EDITW)
                    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&fields));
        return win::CWindow(fields.empty() ? nullptr : fields.front());
    }

    /// The status icon stands just before its field.
    static LRESULT StatusIconOf(const win::CWindow& field)
    {
        return ::SendMessageW(::GetWindow(field.Handle(), GW_HWNDPREV), STM_GETICON, 0, 0);
    }

    void Put(ParameterId id, const std::wstring& value)
    {
        EXPECT_EQ(Frame().AskText(&IDTMParameterAccess::SetEngineeringValue, static_cast<long>(Memory::Diagnosis),
                                  static_cast<long>(id), value),
                  L"");
    }

    void Write(Writer writer)
    {
        switch (writer) {
        case Writer::TheView: {
            // As the user does it: the old text selected and typed over, and then the field left.
            const win::CWindow field = TagField();
            field.Send(EM_SETSEL, 0, -1);
            field.Send(WM_CLEAR);
            for (const wchar_t character : kNewTag)
                field.Send(WM_CHAR, character);
            field.Send(WM_KILLFOCUS);
            break;
        }
        case Writer::TheFrame:
            Put(Param::tag, kNewTag);
            Put(Param::ACT_Size, std::to_wstring(kNewSize));
            EXPECT_TRUE(Frame().Ask(
                &IDTMParameterAccess::RequestTransfer, static_cast<long>(Memory::Diagnosis),
                static_cast<long>(RequestType::WriteList),
                CParameterListBuilder().AddParameter(Param::tag, L"").AddParameter(Param::ACT_Size, L"").GetXml()));
            break;
        case Writer::Nobody:
            Put(Param::tag, kNewTag);
            Put(Param::ACT_Size, std::to_wstring(kNewSize));
            break;
        }
        AwaitDtm();
    }

    std::wstring DtmName() { return testbed::XmlValue(Frame().AskText(&IDTMBaseServices::GetDTMInfo), L"//@name"); }
    std::wstring SizeText(int size) const
    {
        return TextOf(L"IDC_STATICSIZE") + L" " + TextOf(L"ACT_Size_" + std::to_wstring(size) + L"_EnumDescr");
    }
};

TEST_P(FieldsOfTheDevice, ShowTheDevicesAnswerAsSoonAsTheWriteHasEnded)
{
    const Row& row = GetParam();
    const LRESULT untouched = StatusIconOf(TagField());
    if (const std::optional<testbed::Fault> fault = FaultOf(row.end))
        Device().Inject(*fault);
    Write(row.writer);
    Device().ClearFaults();

    const bool taken = row.end == End::Echoed || row.end == End::NotEchoed;
    const std::wstring tag = taken ? kNewTag : kMountedTag;
    const int size = taken && row.writer == Writer::TheFrame ? kNewSize : kMountedSize;
    ASSERT_EQ(Device().Get(Param::ACT_Size), size) << "the positioner holds what the row says";

    EXPECT_EQ(HeaderLine(IDC_FIRST_LINE), DtmName() + L"           " + TextOf(L"DEVTAGID") + L" " + tag);
    EXPECT_THAT(HeaderLine(IDC_SECOND_LINE), HasSubstr(SizeText(size)));
    EXPECT_EQ(TagField().Text(), tag);
    // The view's own write that the positioner did not confirm says so beside its field.
    const bool unconfirmed = row.writer == Writer::TheView && row.end != End::Echoed;
    EXPECT_EQ(StatusIconOf(TagField()) != untouched, unconfirmed);
    SavePicture(L"FieldsOfTheDevice" + std::wstring(row.name, row.name + std::strlen(row.name)));

    // The configuration transfer page reads none of them, and prints the data sheet.
    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);
    Click(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_THAT(printed, SizeIs(1)) << PrintToString(Dialogs());
    SavePrintedPages(L"FieldsOfTheDevicePrinted" + std::wstring(row.name, row.name + std::strlen(row.name)));
    const auto& fields = printed[0].fields;
    EXPECT_EQ(fields.at(L"DeviceLine"), TextOf(L"DEVTAGID") + L" " + tag);
    EXPECT_THAT(fields.at(L"ActInfoLine"), HasSubstr(SizeText(size)));
    EXPECT_THAT(fields.at(L"TagValue"), StartsWith(tag.substr(0, tag.find_last_not_of(L' ') + 1)));
    EXPECT_EQ(fields.at(L"ActModelValue"), TextOf(L"ACT_Size_" + std::to_wstring(size) + L"_EnumDescr"));
}

INSTANTIATE_TEST_SUITE_P(Ends, FieldsOfTheDevice, ValuesIn(kRows),
                         [](const TestParamInfo<Row>& info) { return std::string(info.param.name); });

class OfflineFieldsOfTheDevice : public Test, public test::CPageDriver {
protected:
    OfflineFieldsOfTheDevice() : CPageDriver({.online = false}) {}
};

// Offline nothing has been answered: the header names the DTM alone and a report names no device, while a generic
// view shows the data set, which is what it changes there.
TEST_F(OfflineFieldsOfTheDevice, NameNoDeviceAndAGenericViewShowsTheDataSet)
{
    EXPECT_EQ(Frame().AskText(&IDTMParameterAccess::SetEngineeringValue, static_cast<long>(Memory::Configuration),
                              static_cast<long>(Param::tag), std::wstring(L"STORED")),
              L"");
    ShowWithoutTicks(kIdentificationView);
    AwaitDtm();
    EXPECT_EQ(HeaderLine(IDC_FIRST_LINE),
              testbed::XmlValue(Frame().AskText(&IDTMBaseServices::GetDTMInfo), L"//@name"));
    EXPECT_EQ(HeaderLine(IDC_SECOND_LINE), L"");
    SavePicture(L"FieldsOfTheDeviceOffline");

    Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE);
    Show(ViewId::RampTest);
    Press(IDC_PRINT);
    const auto printed = Printed();
    ASSERT_THAT(printed, SizeIs(1)) << PrintToString(Dialogs());
    SavePrintedPages(L"FieldsOfTheDeviceOfflinePrinted");
    EXPECT_EQ(printed[0].fields.at(L"DeviceLine"), TextOf(L"DEVTAGID") + L" ");
    EXPECT_EQ(printed[0].fields.at(L"ActInfoLine"), L"");
    EXPECT_THAT(Device().Exchanges(), IsEmpty());
}

} // namespace
