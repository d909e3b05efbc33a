// The entry points of the user-interface component.

#include "gui/shell/CDiagnosticView.h"
#include "gui/shell/Resource.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/Registration.h"

namespace {

// Built afresh for each call, so that registering and unregistering work from the same class id,
// program id and extra entries.
com::Registration Describe()
{
    // ToolboxBitmap32 joins the module's path and a resource number with a comma. MiscStatus is 0
    // in general, while its subkey 1, for the content aspect, carries the control's own flags.
    const com::Registration::Class control{
        .id = CLSID_DiagnosticView,
        .description = L"DiagnosticView Class",
        .progId = CDiagnosticView::kProgId,
        .extra = {{L"Control", L""},
                  {L"ToolboxBitmap32", com::Module::Path() + L", " + std::to_wstring(IDB_TOOLBOX)},
                  {L"MiscStatus", L"0"},
                  {L"MiscStatus\\1", std::to_wstring(win::COleControl::kMiscStatus)},
                  {L"Version", L"1.0"}},
    };
    return {L"{A1A69264-FECC-4CFA-BCCC-2B6C50EFEDB1}", L"Trn610GUI", {control}};
}

} // namespace

STDAPI DllCanUnloadNow()
{
    return com::Module::CanUnloadNow();
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** result)
{
    // Passes on both the class that is offered here and the one that the caller asks for.
    return com::ClassFactory::GetClassObject<CDiagnosticView>(CLSID_DiagnosticView, classId, iid, result);
}

STDAPI DllRegisterServer()
{
    return com::Guard([] { return Describe().Register(); });
}

STDAPI DllUnregisterServer()
{
    return com::Guard([] { return Describe().Unregister(); });
}
