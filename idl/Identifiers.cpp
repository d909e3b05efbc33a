// The one definition of every identifier that the interface headers declare, and of MSXML's, which libuuid lacks.

#include <windows.h>

#include <ocidl.h>

#include <initguid.h>

#include <msxml2.h>

#include "idl/Trn610DTM.h"
#include "idl/Trn610GUI.h"
#include "idl/fdt.h"
#include "idl/satellite1.h"
#include "idl/satellite2.h"
