// The entry points of the satellite that only carries the type library of IDTMParameterAccess.

#include "platform/com/Registration.h"

#include <olectl.h>

STDAPI DllRegisterServer()
{
    return com::Registration{}.Register();
}

STDAPI DllUnregisterServer()
{
    return com::Registration{}.Unregister();
}
