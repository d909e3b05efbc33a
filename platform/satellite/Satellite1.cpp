// The entry points of the satellite that serves the channel dictionary.

#include "platform/com/ClassFactory.h"
#include "platform/com/Registration.h"
#include "platform/satellite/CChannelDictionary.h"

#include <olectl.h>

namespace {

// The one description behind both registering and unregistering. It sets no ProgID and no AppID,
// so neither kind of key is touched.
com::Registration Describe()
{
    return {.classes = {{CLSID_ChannelDictionary, L"ChannelDictionary Class"}}};
}

} // namespace

STDAPI DllCanUnloadNow()
{
    return com::Module::CanUnloadNow();
}

STDAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** result)
{
    return com::ClassFactory::GetClassObject<CChannelDictionary>(CLSID_ChannelDictionary, classId, iid, result);
}

STDAPI DllRegisterServer()
{
    // Describe allocates and can throw, so it too runs inside Guard; no exception may leave a DLL
    // entry point.
    return com::Guard([] { return Describe().Register(); });
}

STDAPI DllUnregisterServer()
{
    return com::Guard([] { return Describe().Unregister(); });
}
