// Creates parameters in one memory, which then owns them.
#pragma once

#include "dtm/device_model/parameters/CBitEnumParameter.h"
#include "dtm/device_model/parameters/CDateParameter.h"
#include "dtm/device_model/parameters/CEnumParameter.h"
#include "dtm/device_model/parameters/CHARTIndexArray.h"
#include "dtm/device_model/parameters/CNumericParameter.h"
#include "dtm/device_model/parameters/CStandardCollectionParameter.h"
#include "dtm/device_model/parameters/CStringParameter.h"
#include "dtm/device_model/parameters/CTimeParameter.h"

// A function that is given a type or width which it does not make creates nothing and returns null.
// Bounds are in device units, initial values in engineering units.
class CParameterFactory {
public:
    explicit CParameterFactory(IVirtualMemory& target) : m_target(&target) {}

    void SetTargetMemory(IVirtualMemory& target) { m_target = &target; }

    CNumericParameter* CreateNumericParameter(ParameterId id, std::wstring name, EValueType type);
    CNumericParameter* CreateNumericParameterWithInitial(ParameterId id, std::wstring name, EValueType type,
                                                         double initial);
    CNumericParameter* CreateRangedParameter(ParameterId id, std::wstring name, EValueType type, double low,
                                             double high);
    CNumericParameter* CreateRangedParameterWithFormats(ParameterId id, std::wstring name, EValueType type, double low,
                                                        double high, std::wstring displayFormat,
                                                        std::wstring secondFormat);
    CNumericParameter* CreateRangedParameterWithUnit(ParameterId id, std::wstring name, EValueType type, double low,
                                                     double high, std::wstring unit);
    CNumericParameter* CreateScaledParameter(ParameterId id, std::wstring name, EValueType type, double low,
                                             double high, double factor);
    CNumericParameter* CreateScaledParameterWithFormats(ParameterId id, std::wstring name, EValueType type, double low,
                                                        double high, double factor, std::wstring displayFormat,
                                                        std::wstring secondFormat);
    CNumericParameter* CreateScaledParameterWithFormatsAndUnit(ParameterId id, std::wstring name, EValueType type,
                                                               double low, double high, double factor,
                                                               std::wstring displayFormat, std::wstring secondFormat,
                                                               std::wstring unit);
    CNumericParameter* CreateScaledParameterWithInitial(ParameterId id, std::wstring name, EValueType type, double low,
                                                        double high, double factor, double initial);

    CEnumParameter* CreateEnumParameter(ParameterId id, std::wstring name, EValueType type);
    CBitEnumParameter* CreateBitEnumParameter(ParameterId id, std::wstring name, EValueType type);
    CStringParameter* CreateStringParameter(ParameterId id, std::wstring name, EValueType type, std::size_t length);
    CDateParameter* CreateDateParameter(ParameterId id, std::wstring name);
    CTimeParameter* CreateTimeParameter(ParameterId id, std::wstring name, ETimeFormat format);

    // The width is in bytes, 1 to 4.
    IIndexParameter* CreateIndexParameter(ParameterId id, std::wstring name, std::size_t width,
                                          std::uint32_t initialIndex);
    CHARTIndexArray* CreateHARTIndexArray(ParameterId id, std::wstring name);
    CStandardCollectionParameter* CreateCollectionParameter(ParameterId id, std::wstring name);

private:
    IVirtualMemory* m_target;
};
