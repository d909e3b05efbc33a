#include "platform/com/Dual.h"

namespace com {

Ptr<ITypeInfo> LoadTypeInfo(const TypeLibrary& library, REFGUID type)
{
    Ptr<ITypeLib> types;
    Check(::LoadRegTypeLib(*library.id, library.major, library.minor, LOCALE_NEUTRAL, types.Out()));
    Ptr<ITypeInfo> info;
    Check(types->GetTypeInfoOfGuid(type, info.Out()));
    return info;
}

} // namespace com
