// Every interface of the product, with the type libraries that describe them.
#pragma once

#include "platform/com/Dual.h"

#include "idl/Trn610DTM.h"
#include "idl/Trn610GUI.h"
#include "idl/fdt.h"
#include "idl/satellite1.h"
#include "idl/satellite2.h"

inline constexpr com::TypeLibrary kFdtLibrary{&LIBID_Fdt100, 1, 20100};
inline constexpr com::TypeLibrary kSatellite1Library{&LIBID_ORVISKSATELLITE_01Lib, 1, 0};
inline constexpr com::TypeLibrary kSatellite2Library{&LIBID_ORVISKSATELLITE_02Lib, 1, 0};
inline constexpr com::TypeLibrary kDtmLibrary{&LIBID_Trn610DTMLib, 1, 0};
inline constexpr com::TypeLibrary kGuiLibrary{&LIBID_Trn610GUILib, 1, 0};

/// The base through which a class implements one of the FDT interfaces.
template <class Interface>
using FdtDual = com::Dual<Interface, kFdtLibrary>;
