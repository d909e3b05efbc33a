// The FDT type library, which a real frame application brings along, as a self-registering DLL.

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
