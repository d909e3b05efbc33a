// The entry points of the business-logic component.

#include "dtm/CDTMCore.h"
#include "dtm/runtime/Shutdown.h"
#include "platform/com/ClassFactory.h"
#include "platform/com/Registration.h"

#include <olectl.h>

namespace {

// The component categories by which an FDT frame finds a DTM, and a device DTM among those.
constexpr GUID kFdtDtmCategory = {0x036D1490, 0x387B, 0x11D4, {0x86, 0xE1, 0x00, 0xE0, 0x98, 0x72, 0x70, 0xB9}};
constexpr GUID kFdtDeviceCategory = {0x036D1491, 0x387B, 0x11D4, {0x86, 0xE1, 0x00, 0xE0, 0x98, 0x72, 0x70, 0xB9}};

com::Registration Describe()
{
    return {
        .appId = L"{[APPID_RESOURCEID_UUID]}",
        .name = L"Trn610DTM",
        .classes = {{CLSID_DTMCore, L"DTMCore Class", L"Trn610DTM.DTMCore", {kFdtDtmCategory, kFdtDeviceCategory}}}};
}

} // namespace

STDAPI DllCanUnloadNow()
{
    const HRESULT answer = com::Module::CanUnloadNow();
    if (answer == S_OK)
        ReleaseRuntimeComObjects();
    return answer;
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** result)
{
    return com::ClassFactory::GetClassObject<CDTMCore>(CLSID_DTMCore, classId, iid, result);
}

STDAPI DllRegisterServer()
{
    return com::Guard([] { return Describe().Register(); });
}

STDAPI DllUnregisterServer()
{
    return com::Guard([] { return Describe().Unregister(); });
}
