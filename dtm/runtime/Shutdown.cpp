/*
 * Has the interface table service release its table, then resets the XML loader.
 */
#include "dtm/runtime/Shutdown.h"

#include "dtm/runtime/CGIT.h"
#include "dtm/runtime/CXMLLoader.h"

void ReleaseRuntimeComObjects()
{
    GetGIT().ReleaseTable();
    GetXMLLoader().Reset();
}
