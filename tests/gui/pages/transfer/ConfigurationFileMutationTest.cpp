// Damaged configuration files, made from one that the configuration transfer page saved: the page takes a file whole
// or says why not, and a refused file changes neither the grid nor the DTM's model.
#include "common/MemoryId.h"
#include "gui/pages/transfer/CConfigUpDownIds.h"
#include "testbed/frame/FrameDocuments.h"
#include "tests/support/Mutator.h"
#include "tests/support/pages/CPageDriver.h"

#include <fstream>

namespace {

using namespace testing;

// Two settings, a measurement, the actuator maker, the message and the curve selection, with the curve's 42 points.
constexpr const char* kList = "59 104 -327.68 327.67 RW\n"
                              "60 105 -327.68 327.67 RW\n"
                              "1 13 -327.68 327.67 R\n"
                              "228 162 0 255 RW\n"
                              "235 47 0 0 RW\n"
                              "167 840 0 255 RW\n";

class ConfigurationFileMutationLong : public Test, public test::CPageDriver {
protected:
    ConfigurationFileMutationLong()
    {
        std::ofstream(test::InstallFolder() / L"varnum.txt") << kList;
        Device().Set(Param::PARAMETER_TightShutoffUpr, 12.34);
        Device().Set(Param::PARAMETER_TightShutoffLwr, -1.5);
        Device().Set(Param::ACT_Manufact_Id, 2);
        Device().SetText(Param::message, L"FIRST VALVE");
        Device().Set(Param::CharacterizationCurveSelect, 1);
        for (ParameterId id = Param::CurveCstY_0; id <= Param::CurveCstY_20; ++id)
            Device().Set(id, 0.25 * (id - Param::CurveCstY_0));
        for (ParameterId id = Param::CurveCstX_00; id <= Param::CurveCstX_99; ++id)
            Device().Set(id, 5 * (id - Param::CurveCstX_00));
        Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_TRUE);
        AwaitDtm();
    }

    /// What the page shows and what the DTM holds of every parameter that a file may set.
    std::vector<std::wstring> State()
    {
        std::vector<std::wstring> state;
        const int rows = widgets::Inspect<widgets::GridState>(Item(IDC_VARIABLES).Handle())->rowCount;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < 3; ++column)
                state.push_back(
                    widgets::Inspect<widgets::GridCellState>(Item(IDC_VARIABLES).Handle(), column, row)->text);
        }
        std::vector<ParameterId> ids = {Param::PARAMETER_TightShutoffUpr, Param::PARAMETER_TightShutoffLwr,
                                        Param::ACT_Manufact_Id, Param::message, Param::CharacterizationCurveSelect};
        for (ParameterId id = Param::CurveCstY_0; id <= Param::CurveCstY_20; ++id)
            ids.push_back(id);
        for (ParameterId id = Param::CurveCstX_00; id <= Param::CurveCstX_99; ++id)
            ids.push_back(id);
        for (const ParameterId id : ids) {
            long kind = 0;
            state.push_back(testbed::XmlValue(
                Frame().AskText(&IDTMParameterAccess::GetParameterDescription, Memory::Diagnosis, id, &kind),
                L"/ControlData/@value"));
        }
        return state;
    }
};

TEST_F(ConfigurationFileMutationLong, AFileIsTakenWholeOrRefusedAndChangesNothing)
{
    Show(ViewId::ConfigurationTransfer);
    Press(IDC_RETRIEVE);
    const std::filesystem::path file = ChooseFile(L"sample.cfg");
    Press(IDC_SAVE);
    const test::Bytes sample = test::ReadFile(file);
    ASSERT_FALSE(sample.empty());
    const std::vector<std::wstring> start = State();

    int taken = 0;
    // Every input ends with the page and the model as they began: a refused one leaves them, and a taken one is
    // followed by the sample.
    const std::vector<std::wstring>& before = start;
    test::ForEachRecordFileMutant(sample, test::Scaled(20, 10000), [&](const test::Bytes& input) {
        test::WriteFile(file, input);
        Frame().ClearEvents();
        ChooseFile(file);
        Click(IDC_LOAD);
        EXPECT_THAT(Device().Writes(), IsEmpty()) << "loading a configuration wrote to the device";
        const std::vector<std::wstring> dialogs = Dialogs();
        if (!dialogs.empty()) {
            EXPECT_THAT(dialogs, ElementsAre(StartsWith(TextOf(L"FILEOPENERR"))));
            EXPECT_EQ(State(), before) << "a refused configuration changed the page or the model";
            return;
        }
        ++taken;
        // A file that was taken is one that the page saves and takes again as it is.
        const std::vector<std::wstring> loaded = State();
        const std::filesystem::path again = ChooseFile(L"again.cfg");
        Click(IDC_SAVE);
        ChooseFile(again);
        Click(IDC_LOAD);
        EXPECT_EQ(State(), loaded);
        ChooseFile(file);
        test::WriteFile(file, sample);
        Click(IDC_LOAD);
        ASSERT_EQ(State(), start);
    });
    std::printf("%d of the damaged configurations were taken\n", taken);
}

} // namespace
