/*
 * Builds a group from positions that name other parameters, and gives access to the bytes of one
 * member. Members are kept as identifiers and looked up in the memory at each access, so AddMember
 * does not need the parameter to exist yet.
 */
#include "dtm/device_model/parameters/CStandardCollectionParameter.h"

#include <stdexcept>

CStandardCollectionParameter::CStandardCollectionParameter(std::wstring name, IVirtualMemory& memory, ParameterId id)
    : CStructuredParameter(std::move(name), memory, id, EParameterType::EReferenceStruct)
{
}

void CStandardCollectionParameter::AddMember(std::uint32_t position, ParameterId id, std::wstring firstText,
                                             std::wstring secondText)
{
    AddEntry(position, {id, std::move(firstText), std::move(secondText)});
}

const std::uint8_t* CStandardCollectionParameter::GetValuePointerAt(std::uint32_t position) const
{
    const CParameterBase& member = RequireMemberAt(position);
    // Only a primitive member has bytes of its own; a nested group is refused here, before its
    // value pointer is asked for.
    if (member.GetParameterType() != EParameterType::EPrimitive)
        throw std::runtime_error("Type is not transmittable.");
    return member.GetValuePointer();
}
