// The product installed in a folder whose name has blanks, an apostrophe and letters beyond ASCII: registered from
// there, it finds its data, and its control its pictures and files.
//
// The registration is the Wine prefix's, so the suite runs alone and registers the usual folder again at its end. The
// checks run in a second process of this program, which, unlike a test process, creates the components as any frame
// does: from the registry.

#include "common/ItemName.h"
#include "gui/pages/transfer/CConfigUpDownIds.h"
#include "platform/widgets/grid/CGrid.h"
#include "tests/support/CProcess.h"
#include "tests/support/pages/CPageDriver.h"

#include <cstdlib>

namespace {

using namespace testing;

constexpr wchar_t kFolderName[] = L"Pr\u00fcfstand d'Anlage 610";
constexpr wchar_t kChildVariable[] = L"TARNO_INSTALLED_FOLDER";
constexpr const wchar_t* kComponents[] = {L"Trn610DTM.dll", L"Trn610GUI.dll"};
constexpr wchar_t kDtmClassKey[] = L"CLSID\\{BF3CCDB3-C72E-49A9-935F-C56DD4CE04D1}\\InprocServer32";

DWORD Regsvr32(const std::filesystem::path& file)
{
    return test::CProcess(L"regsvr32 /s \"" + file.wstring() + L"\"").ExitCode();
}

std::wstring Registered(const wchar_t* key)
{
    wchar_t text[1024] = {};
    DWORD size = sizeof text;
    ::RegGetValueW(HKEY_CLASSES_ROOT, key, nullptr, RRF_RT_REG_SZ, nullptr, text, &size);
    return text;
}

/// A copy of what the installation holds, as a user would place it.
std::filesystem::path Install()
{
    const std::filesystem::path folder = test::TempFolder() / kFolderName;
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(test::InstallFolder())) {
        const std::wstring name = entry.path().filename();
        if (name != L"temp" && name != L"log.txt" && entry.path().extension() != L".exe")
            std::filesystem::copy(entry.path(), folder / name, std::filesystem::copy_options::recursive);
    }
    return folder;
}

/// Puts the registration of the usual folder back, whatever happened.
class CRegistration {
public:
    ~CRegistration()
    {
        for (const wchar_t* component : kComponents)
            Regsvr32(test::RegisteredFolder() / component);
    }
};

/// What the second process checks, with the components created from the registry.
void CheckInstalledProduct(const std::filesystem::path& installed)
{
    test::CPageDriver driver;
    for (const wchar_t* component : kComponents) {
        const HMODULE module = ::GetModuleHandleW(component);
        ASSERT_NE(module, nullptr) << component;
        EXPECT_EQ(std::filesystem::path(com::Module::Path(module)), installed / component);
    }

    // The DTM's texts and its pictures.
    EXPECT_EQ(driver.TextOf(L"IDC_BUTTON_DASHBOARD").find(L"##"), std::wstring::npos);
    for (const wchar_t* picture : {ItemName::kCompanyLogoPath, ItemName::kDeviceImagePath}) {
        com::Variant path;
        ASSERT_HRESULT_SUCCEEDED(driver.Frame().As<IDTMBaseServices>()->GetItem(com::Bstr(picture), path.Out()));
        EXPECT_TRUE(
            std::filesystem::exists(installed / std::filesystem::path(path.Str()).lexically_relative(installed)))
            << path.Str();
        EXPECT_THAT(path.Str(), StartsWith(installed.wstring())) << picture;
    }

    // Pages with pictures, with the variable list beside the components, and a report from its template.
    for (const ViewId view : {ViewId::Dashboard, ViewId::ActuatorInformation, ViewId::Characterization})
        driver.Show(view);
    driver.Show(ViewId::ConfigurationTransfer);
    const auto grid = widgets::Inspect<widgets::GridState>(driver.Item(IDC_VARIABLES).Handle()).value();
    EXPECT_GT(grid.rowCount, 100) << "one row a variable of the list";
    VARIANT_BOOL done = VARIANT_FALSE;
    ASSERT_HRESULT_SUCCEEDED(driver.Frame().Dtm()->PrivateDialogEnabled(VARIANT_TRUE, &done));
    driver.AwaitDtm();
    driver.Press(IDC_RETRIEVE);
    driver.Press(IDC_PRINT);
    ASSERT_THAT(driver.Printed(), SizeIs(1));
    EXPECT_THAT(driver.Printed().front().pages, Not(IsEmpty()));
}

TEST(InstallFolderSerial, TheProductWorksFromAFolderWithAnUnusualName)
{
    if (const wchar_t* installed = ::_wgetenv(kChildVariable))
        return CheckInstalledProduct(installed);

    const std::filesystem::path folder = Install();
    const CRegistration restore;
    for (const wchar_t* component : kComponents)
        ASSERT_EQ(Regsvr32(folder / component), 0u) << component;
    EXPECT_EQ(Registered(kDtmClassKey), (folder / L"Trn610DTM.dll").wstring());

    ::SetEnvironmentVariableW(kChildVariable, folder.c_str());
    wchar_t program[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, program, MAX_PATH);
    const test::CProcess child(L"\"" + std::wstring(program) + L"\" --gtest_filter=InstallFolderSerial.*");
    EXPECT_EQ(child.ExitCode(), 0u) << "the second process's output is above";
    ::SetEnvironmentVariableW(kChildVariable, nullptr);
}

} // namespace
