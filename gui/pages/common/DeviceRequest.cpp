#include "gui/pages/common/DeviceRequest.h"

#include "common/CParameterListBuilder.h"

DeviceRequest ReadList(const std::vector<ParameterId>& ids)
{
    CParameterListBuilder list;
    for (const ParameterId id : ids)
        list.AddParameter(id);
    return {RequestType::ReadList, list.GetXml(), ids.at(ids.size() - 1)};
}

DeviceRequest WriteList(const std::vector<ParameterId>& ids)
{
    std::vector<ParameterValue> values;
    values.reserve(ids.size());
    for (const ParameterId id : ids)
        values.push_back({id, {}});
    return WriteValues(values);
}

DeviceRequest WriteValues(const std::vector<ParameterValue>& values)
{
    CParameterListBuilder list;
    for (const auto& [id, value] : values)
        list.AddParameter(id, value);
    return {RequestType::WriteList, list.GetXml(), values.at(values.size() - 1).id};
}

DeviceRequest ReadOne(ParameterId id)
{
    return {RequestType::ReadParameter, std::to_wstring(id), id};
}

DeviceRequest WriteOne(ParameterId id)
{
    return {RequestType::WriteParameter, std::to_wstring(id), id};
}

DeviceRequest ReadEndOfBatchParameter()
{
    return ReadList({kEndOfBatch});
}

DeviceRequest ReadStatusParameters()
{
    return ReadList({Param::ControlEnable, Param::PriorityBit});
}

DeviceRequest ReadStartUpStatus()
{
    return ReadOne(Param::StartUpStatus).Until(Param::RawStatus31);
}

DeviceRequest ReadMaskBlock()
{
    return ReadOne(Param::StartUpMask).Until(Param::StatusMask31);
}

DeviceRequest WriteMaskBlock()
{
    return WriteOne(Param::StartUpMask).Until(Param::StatusMask31);
}
