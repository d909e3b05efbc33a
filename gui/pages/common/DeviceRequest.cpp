/*
 * Builds requests as plain values without sending them: lists of parameters become XML from
 * CParameterListBuilder, while single-parameter requests carry the id as decimal text.
 */
#include "gui/pages/common/DeviceRequest.h"

#include "common/CParameterListBuilder.h"

DeviceRequest ReadList(const std::vector<ParameterId>& ids)
{
    CParameterListBuilder list;
    for (const ParameterId id : ids)
        list.AddParameter(id);
    return {RequestType::ReadList, list.GetXml()};
}

DeviceRequest WriteList(const std::vector<ParameterId>& ids)
{
    // Each id is paired with an empty value, which stands for what the model holds, so that
    // WriteValues can build both kinds of list write.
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
    return {RequestType::WriteList, list.GetXml()};
}

DeviceRequest ReadOne(ParameterId id)
{
    return {RequestType::ReadParameter, std::to_wstring(id)};
}

DeviceRequest WriteOne(ParameterId id)
{
    return {RequestType::WriteParameter, std::to_wstring(id)};
}

DeviceRequest ReadEndOfBatchParameter()
{
    // A list of one, so it goes as ReadList with XML and not as ReadParameter.
    return ReadList({kEndOfBatch});
}

DeviceRequest ReadStatusParameters()
{
    return ReadList({Param::ControlEnable, Param::PriorityBit});
}

DeviceRequest ReadStartUpStatus()
{
    return ReadOne(Param::StartUpStatus);
}

DeviceRequest ReadMaskBlock()
{
    return ReadOne(Param::StartUpMask);
}

DeviceRequest WriteMaskBlock()
{
    return WriteOne(Param::StartUpMask);
}
