// A registered parameter memory with a factory, the English texts, and a record of everything that it reports.
#pragma once

#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/parameters/CParameterFactory.h"
#include "dtm/device_model/parameters/CParameters.h"
#include "dtm/device_model/parameters/CVirtualMemory.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/IUINotifier.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

using Bytes = std::vector<std::uint8_t>;
using Texts = std::vector<std::wstring>;

// Takes the place of the services, the logger, the notifier and the observer in one object, so a
// test can compare what each was told. Each call is turned into one line of text and kept in the
// order of arrival.
class CParameterRecorder : public ICommonServices,
                           public IDeviceModelLogger,
                           public IUINotifier,
                           public IParameterObserver {
public:
    IDeviceModelLogger& GetDeviceModelLogger() override { return *this; }
    INameLookup& GetNameLookup() override { throw std::logic_error("The parameter model looks up no names"); }
    void Log(ModelLogLevel, const std::wstring& message, const std::wstring& details) override
    {
        log.push_back(message + L" " + details);
    }
    void NotifyAll(NotificationId id, const std::wstring& text) override
    {
        // Number and text joined by a colon, as in 100:7.
        notifications.push_back(std::to_wstring(id) + L":" + text);
    }
    void OnParameterChanged(ParameterId id, const std::wstring& memoryName) override
    {
        changes.push_back(std::to_wstring(id) + L" in " + memoryName);
    }

    Texts log, notifications, changes;
};

class ParameterFixture : public testing::Test {
protected:
    ParameterFixture()
    {
        // Refusals are compared as English texts, so the language is chosen before a test runs.
        GetLanguageSupport().SetLanguage((test::InstallFolder() / L"XML" / L"Language.xml").wstring(), L"1033");
        registry.AddMemory(memory, Memory::Diagnosis);
        memory.SetUIManager(&recorder);
    }

    // Types a text that must be accepted. A refusal is reported with its reason, but the test goes
    // on.
    static void Enter(CParameterBase& parameter, const std::wstring& text)
    {
        std::wstring error;
        EXPECT_TRUE(parameter.SetValueFromText(text, error)) << text << ": " << error;
    }

    // The reason for refusing the text; also checks that nothing was changed.
    std::wstring RefusalOf(CParameterBase& parameter, const std::wstring& text)
    {
        // The parameters share this memory, so comparing the whole working buffer also reveals a
        // change to a neighbouring value.
        const CBinaryBuffer before = memory.GetBuffer(EBuffer::Working);
        std::wstring error;
        EXPECT_FALSE(parameter.SetValueFromText(text, error)) << text;
        EXPECT_TRUE(memory.GetBuffer(EBuffer::Working).IsEqual(before)) << text;
        return error;
    }

    // The order matters: the memory is built from the buffer and the recorder, and the factory
    // from the memory. Destruction runs the other way, so the registry outlives the memory
    // registered with it.
    CParameterRecorder recorder;
    CBinaryBuffer buffer;
    CParameters registry;
    CVirtualMemory memory{buffer, recorder, L"Diagnosis", true};
    CParameterFactory factory{memory};
};
