// A small parameter memory, and the services around it, for the tests of the command model.
#pragma once

#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/parameters/CParameterFactory.h"
#include "dtm/device_model/parameters/CParameters.h"
#include "dtm/device_model/parameters/CVirtualMemory.h"

#include <gmock/gmock.h>

// The fixture is itself the set of services that the memory asks for: it passes itself on as
// ICommonServices and returns itself as logger and name lookup. That base is public, so derived
// fixtures can hand themselves to further memories and selectors.
class CommandFixture : public testing::Test, public ICommonServices, IDeviceModelLogger, INameLookup {
protected:
    // kMissing gets no parameter in the constructor; it stands for an id that the memory does not
    // know.
    enum : ParameterId { kByte = 1, kOtherByte, kWord, kWordEnum, kFloat, kMissing };

    CommandFixture()
    {
        // The memory is registered before it is selected under the same key.
        parameters.AddMemory(memory, Memory::Diagnosis);
        parameters.SelectMemory(Memory::Diagnosis);
        CParameterFactory factory(memory);
        factory.CreateNumericParameter(kByte, L"byte", EValueType::EUInt8);
        factory.CreateNumericParameter(kOtherByte, L"otherByte", EValueType::EUInt8);
        factory.CreateNumericParameter(kWord, L"word", EValueType::EUInt16);
        factory.CreateEnumParameter(kWordEnum, L"wordEnum", EValueType::EEnum16);
        factory.CreateNumericParameter(kFloat, L"float", EValueType::EFloat);
    }

    CPrimitiveParameter& Parameter(ParameterId id) { return memory.GetPrimitiveParameter(id); }
    CValueWrapper& Value(ParameterId id) { return Parameter(id).GetValueWrapper(); }

    std::vector<std::wstring> logged;
    // The buffer must be declared before the memory, which is built on it.
    CBinaryBuffer buffer;
    CVirtualMemory memory{buffer, *this, L"Test", true};
    CParameters parameters;

private:
    IDeviceModelLogger& GetDeviceModelLogger() override { return *this; }
    INameLookup& GetNameLookup() override { return *this; }
    // Only the message is kept; level and third argument are dropped.
    void Log(ModelLogLevel, const std::wstring& message, const std::wstring&) override { logged.push_back(message); }
    std::wstring GetName(ParameterId) const override { return L"name"; }
    // Any name gives 0, which is none of the ids above, as they start at 1.
    ParameterId GetId(const std::wstring&) const override { return 0; }
};
