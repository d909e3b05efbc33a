#include "dtm/device_model/parameters/CFloatingPointValueWrapper.h"

#include "common/CConversions.h"
#include "dtm/device_model/parameters/CValueLock.h"

std::wstring CFloatingPointValueWrapper::GetValueText() const
{
    return CConversions::to_string(GetDouble());
}

float CFloatingPointValueWrapper::GetFloat() const
{
    if (!IsSingle())
        Refuse();
    return static_cast<float>(GetDouble());
}

double CFloatingPointValueWrapper::GetDouble() const
{
    const CValueLock lock(GetMemory());
    const CBinaryBuffer& buffer = GetMemory().GetBuffer(EBuffer::Working);
    return IsSingle() ? buffer.ReadFloat(GetOffset()) : buffer.ReadDouble(GetOffset());
}

void CFloatingPointValueWrapper::SetDouble(double value)
{
    if (IsSingle())
        Refuse();
    Store(value);
}

void CFloatingPointValueWrapper::Store(double value)
{
    Modify([&](CBinaryBuffer& buffer) {
        if (value == GetDouble())
            return false;
        if (IsSingle())
            buffer.WriteFloat(static_cast<float>(value), GetOffset());
        else
            buffer.WriteDouble(value, GetOffset());
        return true;
    });
}
