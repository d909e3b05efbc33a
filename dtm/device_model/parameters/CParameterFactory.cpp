#include "dtm/device_model/parameters/CParameterFactory.h"

#include "dtm/device_model/parameters/CIndexParameter.h"
#include "dtm/device_model/parameters/CStringAsciiParameter.h"
#include "dtm/device_model/parameters/CStringPackedAsciiParameter.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"

namespace {

using enum EValueType;

template <class Parameter>
Parameter* Register(IVirtualMemory& memory, std::unique_ptr<Parameter> parameter)
{
    Parameter* added = parameter.get();
    memory.AddParameter(std::move(parameter), added->GetId());
    return added;
}

template <class Parameter>
Parameter* Add(IVirtualMemory& memory, ParameterId id, std::wstring name)
{
    return Register(memory, std::make_unique<Parameter>(std::move(name), memory, id));
}

template <class Parameter>
Parameter* WithInitialValue(Parameter* parameter)
{
    parameter->ApplyInitialValue();
    return parameter;
}

template <class Parameter>
Parameter* AddText(IVirtualMemory& memory, ParameterId id, std::wstring name, std::size_t length)
{
    return WithInitialValue(Register(memory, std::make_unique<Parameter>(std::move(name), memory, length, id)));
}

template <class Parameter>
IIndexParameter* AddIndex(IVirtualMemory& memory, ParameterId id, std::wstring name, std::uint32_t index)
{
    Parameter* parameter = Add<Parameter>(memory, id, std::move(name));
    parameter->SetIndex(index);
    return parameter;
}

void SetFormats(CNumericParameter& parameter, std::wstring displayFormat, std::wstring secondFormat)
{
    parameter.SetDisplayFormat(std::move(displayFormat));
    parameter.SetSecondFormat(std::move(secondFormat));
}

void StartAt(CNumericParameter& parameter, double initial)
{
    parameter.SetInitialValue(initial);
    parameter.ApplyInitialValue();
}

} // namespace

CNumericParameter* CParameterFactory::CreateNumericParameter(ParameterId id, std::wstring name, EValueType type)
{
    switch (type) {
    case EUInt8: return Add<CUInt8Parameter>(*m_target, id, std::move(name));
    case EUInt16: return Add<CUInt16Parameter>(*m_target, id, std::move(name));
    case EUInt24: return Add<CUInt24Parameter>(*m_target, id, std::move(name));
    case EUInt32: return Add<CUInt32Parameter>(*m_target, id, std::move(name));
    case EInt8: return Add<CInt8Parameter>(*m_target, id, std::move(name));
    case EInt16: return Add<CInt16Parameter>(*m_target, id, std::move(name));
    case EInt24: return Add<CInt24Parameter>(*m_target, id, std::move(name));
    case EInt32: return Add<CInt32Parameter>(*m_target, id, std::move(name));
    case EFloat: return Add<CFloatParameter>(*m_target, id, std::move(name));
    case EDouble: return Add<CDoubleParameter>(*m_target, id, std::move(name));
    default: return nullptr;
    }
}

CNumericParameter* CParameterFactory::CreateNumericParameterWithInitial(ParameterId id, std::wstring name,
                                                                        EValueType type, double initial)
{
    CNumericParameter* parameter = CreateNumericParameter(id, std::move(name), type);
    if (parameter)
        StartAt(*parameter, initial);
    return parameter;
}

CNumericParameter* CParameterFactory::CreateRangedParameter(ParameterId id, std::wstring name, EValueType type,
                                                            double low, double high)
{
    CNumericParameter* parameter = CreateNumericParameter(id, std::move(name), type);
    if (parameter)
        parameter->SetRange(low, high);
    return parameter;
}

CNumericParameter* CParameterFactory::CreateRangedParameterWithFormats(ParameterId id, std::wstring name,
                                                                       EValueType type, double low, double high,
                                                                       std::wstring displayFormat,
                                                                       std::wstring secondFormat)
{
    CNumericParameter* parameter = CreateRangedParameter(id, std::move(name), type, low, high);
    if (parameter)
        SetFormats(*parameter, std::move(displayFormat), std::move(secondFormat));
    return parameter;
}

CNumericParameter* CParameterFactory::CreateRangedParameterWithUnit(ParameterId id, std::wstring name, EValueType type,
                                                                    double low, double high, std::wstring unit)
{
    CNumericParameter* parameter = CreateRangedParameter(id, std::move(name), type, low, high);
    if (parameter)
        parameter->SetUnit(std::move(unit));
    return parameter;
}

CNumericParameter* CParameterFactory::CreateScaledParameter(ParameterId id, std::wstring name, EValueType type,
                                                            double low, double high, double factor)
{
    CNumericParameter* parameter = CreateRangedParameter(id, std::move(name), type, low, high);
    if (parameter)
        parameter->SetFactor(factor);
    return parameter;
}

CNumericParameter* CParameterFactory::CreateScaledParameterWithFormats(ParameterId id, std::wstring name,
                                                                       EValueType type, double low, double high,
                                                                       double factor, std::wstring displayFormat,
                                                                       std::wstring secondFormat)
{
    CNumericParameter* parameter = CreateScaledParameter(id, std::move(name), type, low, high, factor);
    if (parameter)
        SetFormats(*parameter, std::move(displayFormat), std::move(secondFormat));
    return parameter;
}

CNumericParameter* CParameterFactory::CreateScaledParameterWithFormatsAndUnit(ParameterId id, std::wstring name,
                                                                              EValueType type, double low, double high,
                                                                              double factor, std::wstring displayFormat,
                                                                              std::wstring secondFormat,
                                                                              std::wstring unit)
{
    CNumericParameter* parameter = CreateScaledParameterWithFormats(id, std::move(name), type, low, high, factor,
                                                                    std::move(displayFormat), std::move(secondFormat));
    if (parameter)
        parameter->SetUnit(std::move(unit));
    return parameter;
}

CNumericParameter* CParameterFactory::CreateScaledParameterWithInitial(ParameterId id, std::wstring name,
                                                                       EValueType type, double low, double high,
                                                                       double factor, double initial)
{
    CNumericParameter* parameter = CreateScaledParameter(id, std::move(name), type, low, high, factor);
    if (parameter)
        StartAt(*parameter, initial);
    return parameter;
}

CEnumParameter* CParameterFactory::CreateEnumParameter(ParameterId id, std::wstring name, EValueType type)
{
    switch (type) {
    case EEnum8: return Add<CEnum8Parameter>(*m_target, id, std::move(name));
    case EEnum16: return Add<CEnum16Parameter>(*m_target, id, std::move(name));
    case EEnum24: return Add<CEnum24Parameter>(*m_target, id, std::move(name));
    case EEnum32: return Add<CEnum32Parameter>(*m_target, id, std::move(name));
    default: return nullptr;
    }
}

CBitEnumParameter* CParameterFactory::CreateBitEnumParameter(ParameterId id, std::wstring name, EValueType type)
{
    switch (type) {
    case EBitEnum8: return Add<CBitEnum8Parameter>(*m_target, id, std::move(name));
    case EBitEnum16: return Add<CBitEnum16Parameter>(*m_target, id, std::move(name));
    case EBitEnum24: return Add<CBitEnum24Parameter>(*m_target, id, std::move(name));
    case EBitEnum32: return Add<CBitEnum32Parameter>(*m_target, id, std::move(name));
    default: return nullptr;
    }
}

CStringParameter* CParameterFactory::CreateStringParameter(ParameterId id, std::wstring name, EValueType type,
                                                           std::size_t length)
{
    switch (type) {
    case EPackedAscii: return AddText<CStringPackedAsciiParameter>(*m_target, id, std::move(name), length);
    case EAscii: return AddText<CStringAsciiParameter>(*m_target, id, std::move(name), length);
    default: return nullptr;
    }
}

CDateParameter* CParameterFactory::CreateDateParameter(ParameterId id, std::wstring name)
{
    return WithInitialValue(Add<CDateParameter>(*m_target, id, std::move(name)));
}

CTimeParameter* CParameterFactory::CreateTimeParameter(ParameterId id, std::wstring name, ETimeFormat format)
{
    return WithInitialValue(
        Register(*m_target, std::make_unique<CTimeParameter>(std::move(name), *m_target, id, format)));
}

IIndexParameter* CParameterFactory::CreateIndexParameter(ParameterId id, std::wstring name, std::size_t width,
                                                         std::uint32_t initialIndex)
{
    switch (width) {
    case 1: return AddIndex<CIndexParameter8>(*m_target, id, std::move(name), initialIndex);
    case 2: return AddIndex<CIndexParameter16>(*m_target, id, std::move(name), initialIndex);
    case 3: return AddIndex<CIndexParameter24>(*m_target, id, std::move(name), initialIndex);
    case 4: return AddIndex<CIndexParameter32>(*m_target, id, std::move(name), initialIndex);
    default: return nullptr;
    }
}

CHARTIndexArray* CParameterFactory::CreateHARTIndexArray(ParameterId id, std::wstring name)
{
    return Add<CHARTIndexArray>(*m_target, id, std::move(name));
}

CStandardCollectionParameter* CParameterFactory::CreateCollectionParameter(ParameterId id, std::wstring name)
{
    return Add<CStandardCollectionParameter>(*m_target, id, std::move(name));
}
