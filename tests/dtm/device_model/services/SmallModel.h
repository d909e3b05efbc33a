// A device model with one parameter of each sort in both memories, and a record of all that its services report.
#pragma once

#include "dtm/device_model/IAuditService.h"
#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/IIdentificationService.h"
#include "dtm/device_model/parameters/CParameterFactory.h"
#include "dtm/device_model/parameters/CParameters.h"
#include "dtm/device_model/parameters/CVirtualMemory.h"
#include "dtm/device_model/services/CLookupService.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "tests/dtm/RecordingDtm.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

using Texts = std::vector<std::wstring>;

class CModelRecorder : public ICommonServices,
                       public IDeviceModelLogger,
                       public IAuditService,
                       public IIdentificationService {
public:
    IDeviceModelLogger& GetDeviceModelLogger() override { return *this; }
    INameLookup& GetNameLookup() override { return names; }
    void Log(ModelLogLevel, const std::wstring& message, const std::wstring& details) override
    {
        log.push_back(message + L"|" + details);
    }

    void StartService() override {}
    void StopService() override {}
    bool IsServiceStarted() const override { return true; }
    bool StartAuditTransaction() override { return ++transactions > 0; }
    bool StopAuditTransaction() override { return true; }
    void LogAuditEvent(const std::wstring& event, bool cache) override { (cache ? cached : audited).push_back(event); }
    void LogStandardAuditEvent(const std::wstring& event) override { audited.push_back(event); }
    void CommitCachedAuditEvents() override {}
    void DiscardCachedAuditEvents() override {}

    bool Identify() override { return ++identifications > 0 && isRightDevice; }

    CLookupService names;
    Texts log, cached, audited;
    int transactions = 0;
    int identifications = 0;
    bool isRightDevice = true;
};

class SmallModel : public testing::Test {
protected:
    enum : ParameterId { kLimit = 1, kGain, kMode, kAlarms, kNote, kServiced, kWideMode, kGroup, kAbsent };

    SmallModel()
    {
        GetLanguageSupport().SetLanguage((test::InstallFolder() / L"XML" / L"Language.xml").wstring(), L"1033");
        Fill(dataSet, Memory::Configuration);
        Fill(deviceValues, Memory::Diagnosis);
        parameters.SelectMemory(Memory::Diagnosis);
        dataSet.CreateBeforeImage();
        for (ParameterId id = kLimit; id < kAbsent; ++id)
            model.names.Add(id, dataSet.GetParameter(id)->GetName());
        model.names.Add(kAbsent, L"Absent");
    }

    static void Enter(IVirtualMemory& memory, ParameterId id, const std::wstring& text)
    {
        std::wstring reason;
        ASSERT_TRUE(memory.GetParameter(id)->SetValueFromText(text, reason)) << reason;
    }

    static std::wstring Value(IVirtualMemory& memory, ParameterId id)
    {
        return GetDisplayedValue(*memory.GetParameter(id));
    }

    /// The texts of all that the path selects, separated by commas.
    static std::wstring At(const std::wstring& document, const std::wstring& path)
    {
        std::wstring joined;
        const wchar_t* separator = L"";
        for (const xml::Node& node : xml::Document::Parse(document).SelectAll(path))
            joined += std::exchange(separator, L",") + (node.IsElement() ? node.Name() : node.Value());
        return joined;
    }

    CModelRecorder model;
    CRecordingDtm dtm;
    CBinaryBuffer dataSetBytes, deviceBytes;
    CParameters parameters;
    CVirtualMemory dataSet{dataSetBytes, model, L"ConfigurationParameters", false};
    CVirtualMemory deviceValues{deviceBytes, model, L"DiagnosisParameters", true};

private:
    void Fill(CVirtualMemory& memory, MemoryId set)
    {
        parameters.AddMemory(memory, set);
        CParameterFactory factory(memory);

        auto* limit = factory.CreateRangedParameter(kLimit, L"Limit", EValueType::EUInt8, 10, 100);
        limit->SetLabel(L"LAYOUT_LOOP_CURRENT");
        limit->SetUnit(L"METHOD_LABEL_OK");
        Enter(memory, kLimit, L"50");
        factory.CreateNumericParameter(kGain, L"Gain", EValueType::EFloat)->SetAccessMode(EAccessMode::ReadOnly);

        auto* mode = factory.CreateEnumParameter(kMode, L"Mode", EValueType::EEnum8);
        mode->AddPossibleValue(0, L"METHOD_LABEL_OK");
        mode->AddPossibleValue(7, L"METHOD_LABEL_CANCEL", L"LAYOUT_TAG");

        auto* alarms = factory.CreateBitEnumParameter(kAlarms, L"Alarms", EValueType::EBitEnum8);
        alarms->AddPossibleValue(1, L"Low", L"LAYOUT_TAG");
        alarms->AddPossibleValue(2, L"High");
        alarms->AddPossibleValue(4, L"Broken");
        alarms->SetPossibleValueFlag(2, 1);
        alarms->SetPossibleValueFlag(4, 2);

        factory.CreateStringParameter(kNote, L"Note", EValueType::EAscii, 16);
        factory.CreateDateParameter(kServiced, L"Serviced");
        factory.CreateEnumParameter(kWideMode, L"WideMode", EValueType::EEnum16);
        factory.CreateCollectionParameter(kGroup, L"Group");
    }
};
