/*
 * Runs device methods against a scripted device, with pauses that take no time and a user played
 * by callbacks. A test hands over a body, which is stored as a method and then invoked. The pages
 * it shows arrive at the fixture as notifications, and a callback can answer them while the method
 * is still running. Exchanges take their answers from a list that the test fills beforehand, and
 * the commands sent are recorded for comparison. Apart from the interrupt test, a method runs on
 * the test's own thread, so its answers have to come from within the notification.
 */
#include "dtm/device_model/commands/CHARTCommand.h"
#include "dtm/device_model/services/methods/CBuiltInEmbedVarBase.h"
#include "dtm/device_model/services/methods/CHARTMethodBase.h"
#include "dtm/device_model/services/methods/CHARTMethodEnvironment.h"
#include "dtm/device_model/services/methods/CMethodVariableVM.h"
#include "dtm/device_model/services/methods/COperations.h"
#include "dtm/device_model/services/methods/MethodExceptions.h"
#include "dtm/hart/CHARTCommunicationService.h"
#include "dtm/runtime/IUINotifier.h"
#include "platform/com/Apartment.h"
#include "tests/dtm/device_model/services/SmallModel.h"

#include <future>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Answers from a list, whose last entry repeats.
class CScriptedDevice : public CHARTCommunicationService {
public:
    using CHARTCommunicationService::CHARTCommunicationService;

    HartResponseStatus DataExchange(const CommandIdentifier& command) override
    {
        // The command is recorded first, so an exchange that fails counts as sent too. The number
        // of commands so far picks the answer: with two answers, the third command gets the second
        // one again. Clearing the commands starts the list from the beginning.
        commands.push_back(command.number);
        if (answers.empty())
            throw std::runtime_error("no answer");
        return answers[std::min(commands.size(), answers.size()) - 1];
    }

    std::wstring ExecuteRawCommand(const CommandIdentifier& command, HartResponseStatus& status) override
    {
        status = DataExchange(command);
        return data;
    }

    std::vector<HartResponseStatus> answers;
    std::wstring data;
    std::vector<unsigned> commands;
};

class CTimelessEnvironment : public CHARTMethodEnvironment {
public:
    using CHARTMethodEnvironment::CHARTMethodEnvironment;

    void Pause(std::chrono::milliseconds duration) override
    {
        // The time asked for is added up instead of spent. The base is still called, with zero, so
        // that whatever else it does in a pause still happens.
        paused += duration;
        CHARTMethodEnvironment::Pause(0ms);
    }

    std::chrono::milliseconds paused{};
};

class CTestMethod : public CHARTMethodBase {
public:
    using Body = std::function<void(CTestMethod&)>;

    CTestMethod(CMethodEnvironment& environment, MethodId id, Body body)
        : CHARTMethodBase(environment, id, L"LAYOUT_TAG", L""), m_body(std::move(body))
    {
    }

    using CHARTMethodBase::GetLibrary, CHARTMethodBase::GetLocalVariables, CHARTMethodBase::GetMasks,
        CHARTMethodBase::ThrowMethodAbort;

private:
    std::wstring Run(const std::wstring&, IMethod*) override
    {
        m_body(*this);
        return L"done";
    }

    Body m_body;
};

} // namespace

class Methods : public SmallModel, public IUINotifier {
protected:
    CTestMethod& Add(MethodId id, CTestMethod::Body body)
    {
        auto method = std::make_unique<CTestMethod>(environment, id, std::move(body));
        // The store takes over the method, so the reference has to be taken before the move. It
        // holds as long as the store keeps the method.
        CTestMethod& added = *method;
        environment.GetMethodStore().Add(id, std::move(method));
        return added;
    }

    /// False when the body was cut short.
    bool Run(const CTestMethod::Body& body)
    {
        bool completed = false;
        // The flag is set last, so an exception from the body leaves it false. The stored method
        // refers to locals of this call and must not be invoked again once Run has returned.
        Add(++m_lastId, [&](CTestMethod& method) {
            body(method);
            completed = true;
        });
        operations.InvokeMethod(m_lastId);
        return completed;
    }

    /// Plays a user who enters the value, if any, and presses the button on every page.
    void Answer(const std::wstring& button, const std::wstring& value = {})
    {
        // Button and value are copied because the callback outlives this call. It fills in the
        // response inside the page it received and sends the whole page back.
        onPage = [=, this](const std::wstring& page) {
            const xml::Document answer = xml::Document::Parse(page);
            answer.Select(L"//Response").SetAttribute(L"clicked", button);
            if (!value.empty())
                answer.Select(L"//Value").SetAttribute(L"value", value);
            operations.Response(answer.Xml());
        };
    }

    void NotifyAll(NotificationId id, const std::wstring& text) override
    {
        if (id == Notification::MethodEnded) {
            ++ended;
            return;
        }
        pages.push_back(text);
        if (onPage)
            onPage(text);
    }

    std::wstring Message(std::size_t page) { return At(pages.at(page), L"/MethodPage/ControlData/@label"); }

    CScriptedDevice device{parameters, dtm, model, nullptr};
    CTimelessEnvironment environment{*this, dtm, parameters, &device, model, model};
    COperations operations{environment};
    Texts pages;
    int ended = 0;
    std::function<void(const std::wstring&)> onPage;

private:
    // Counting up from here keeps these identifiers clear of the small ones that tests pass to Add
    // themselves.
    MethodId m_lastId = 1000;
};

TEST_F(Methods, WhatCannotRunIsOnlyLogged)
{
    EXPECT_TRUE(operations.InvokeMethodByName(L"Absent"));
    EXPECT_ANY_THROW(operations.InvokeMethodByName(L"NoSuchName"));
    EXPECT_FALSE(operations.Cancel());
    EXPECT_FALSE(operations.Response(L"<late/>"));
    // A method that invokes another run while it is running is refused with a log entry, so just
    // the outer run reports its end.
    Run([&](CTestMethod& self) { operations.InvokeMethod(self.GetId()); });

    EXPECT_THAT(model.log, ElementsAre(L"Access violation!|Method with id 9 does not exist", HasSubstr(L"a cancel but"),
                                       HasSubstr(L"not running|<late/>"), HasSubstr(L"another method is running")));
    EXPECT_EQ(ended, 1);
}

TEST_F(Methods, ARunThatIsCutShortRunsItsAbortMethodsInOrderAndTheyGetTheAnswers)
{
    std::vector<int> order;
    CTestMethod& first = Add(1, [&](CTestMethod& self) {
        self.GetLibrary().PutMessage(L"Cleaning up");
        order.push_back(1);
    });
    CTestMethod& second = Add(2, [&](CTestMethod&) { order.push_back(2); });
    CTestMethod& failing = Add(3, [](CTestMethod& self) { self.ThrowMethodAbort(); });
    for (CTestMethod* method : {&second, &first, &second})
        failing.AddAbortMethod(*method);
    // The list holds 2, 1, 2. Removing 2 takes its first occurrence and leaves 1, 2; taking the
    // last one would leave 2, 1.
    failing.RemoveAbortMethod(2);
    Answer(L"ok");

    operations.InvokeMethod(3);

    EXPECT_THAT(order, ElementsAre(1, 2));
    // The failing method and its two abort methods each report an end.
    EXPECT_EQ(ended, 3);
}

TEST_F(Methods, PagesCarryTheirControlsAndTheAnswerReachesTheVariable)
{
    using Result = CBuiltInLibrary::ValueResult;
    ASSERT_TRUE(Run([&](CTestMethod& self) {
        CBuiltInLibrary& library = self.GetLibrary();
        CParameterFactory locals(self.GetLocalVariables());
        locals.CreateNumericParameter(40, L"Count", EValueType::EUInt8);
        // Both variables have the same name, and the lookup finds the first one: the response on
        // the first page carries the identifier 40.
        locals.CreateNumericParameter(41, L"Count", EValueType::EFloat);

        Answer(L"ok", L"5");
        EXPECT_EQ(library.GetLocalVarValue(L"How many?", {}, L"Count"), Result::Stored);
        EXPECT_EQ(library.GetDevVarValue(L"%{Count}\nbits", {}, *deviceValues.GetParameter(kAlarms)), Result::Stored);
        Answer(L"ok", L"1");
        // Empty entries are skipped and not counted, so a is 0 and b is 1, and the answer 1
        // selects b.
        EXPECT_EQ(library.SelectFromList(L"Which?", {}, L";a;;b;"), 1u);
        EXPECT_EQ(library.GetParameterValue(*deviceValues.GetParameter(kLimit)), Result::NotStored);
        EXPECT_EQ(library.GetLocalVarValue(L"", {}, L"Missing"), Result::NotStored);
    }));

    EXPECT_EQ(Value(deviceValues, kAlarms), L"5");
    EXPECT_EQ(At(pages[0], L"/MethodPage/*"), L"UILayoutDescription,ControlData,Response");
    EXPECT_EQ(At(pages[0], L"//GenericView/*/@label"), L"Tag,How many?,Count,OK,Cancel");
    EXPECT_EQ(At(pages[0], L"//Response/Value/@*"), L"40,0");
    EXPECT_EQ(At(pages[1], L"//GenericView/*/@controlId"), L"1,2,3,4,5");
    EXPECT_EQ(At(pages[1], L"//FdtStaticTextControl/@label"), L"5\nbits");
    EXPECT_EQ(At(pages[1], L"//OverwriteSize/@*"), L"40");
    EXPECT_EQ(At(pages[1], L"//FdtBitEnumeratedControl//BitEnumerator/@value"), L"1,2,4");
    EXPECT_EQ(At(pages[2], L"//Choice/@*"), L"a,0,b,1");
}

TEST_F(Methods, ReferencesAreExpandedAndOneThatLeadsNowhereIsRefused)
{
    const ParameterId identifiers[] = {kLimit, kAbsent};
    const CBuiltInEmbedVarBase expander(parameters, nullptr, identifiers);

    // %{0} is expanded, and so is %d{0} with a letter in between. Braces without a percent sign,
    // lone percent signs and a reference that is not closed stay as they are.
    EXPECT_EQ(expander.ExpandMessage(L"{a} 5% of %d{0}, %{0}% and %{0"), L"{a} 5% of 50, 50% and %{0");
    // 1 leads to the absent parameter, 2 is past the end of the list, and the name finds nothing
    // because no local variables were given.
    for (const wchar_t* text : {L"%{1}", L"%{2}", L"%{Count}"})
        EXPECT_THROW(expander.ExpandMessage(text), invalid_message_exception) << text;

    std::wstring text;
    char narrow[4];
    EXPECT_TRUE(CBuiltInLibrary::GetDictionaryString(L"METHOD_LABEL_CANCEL", text, 2));
    EXPECT_FALSE(CBuiltInLibrary::GetDictionaryString(L"NO_SUCH_KEY", narrow));
    EXPECT_EQ(text, L"Ca");
    // A missing key comes back marked with ##. The buffer of four has room for three characters
    // and the closing null.
    EXPECT_STREQ(narrow, "##N");
}

TEST_F(Methods, ADelayCountsDownOnAnAnswerMeanwhileAndACancelEndsTheNextPageButNotTheNextRun)
{
    int runs = 0, acknowledged = 0;
    Add(1, [&](CTestMethod& self) {
        if (++runs == 1)
            self.GetLibrary().Delay(3, L"Wait");
        // The second run is cancelled with no page left to end. The third run must still get its
        // page acknowledged, so the cancel may not be carried over.
        if (runs == 2) {
            operations.Cancel();
            return;
        }
        self.GetLibrary().Acknowledge(L"Go on?");
        ++acknowledged;
    });

    onPage = [&](const std::wstring& page) {
        // A cancel during the delay does not stop the countdown. It ends the page that follows,
        // which is still shown but not acknowledged.
        if (pages.size() == 1)
            operations.Cancel();
        if (pages.size() == 2) { // the delay takes it as its page, and the next page does not
            const xml::Document answer = xml::Document::Parse(page);
            answer.Select(L"//GenericView").SetAttribute(L"viewId", L"999999");
            answer.Select(L"//Response").SetAttribute(L"clicked", L"ok");
            operations.Response(answer.Xml());
        }
    };
    operations.InvokeMethod(1);
    EXPECT_THAT((Texts{Message(0), Message(1), Message(2), Message(3)}),
                ElementsAre(L"Wait\nDelay for 3 s", L"Wait\nDelay for 2 s", L"Wait\nDelay for 1 s", L"Go on?"));
    EXPECT_EQ(At(pages[1], L"//GenericView/@viewId") + At(pages[2], L"//GenericView/@viewId"), L"1999999");
    EXPECT_EQ(At(pages[2], L"//Response/@clicked"), L"ok");
    EXPECT_EQ(At(pages[3], L"//GenericView/@viewId"), L"1");
    EXPECT_EQ(environment.paused, 3s);
    EXPECT_EQ(acknowledged, 0);

    operations.InvokeMethod(1);
    onPage = [&](const std::wstring&) {
        EXPECT_ANY_THROW(operations.Response(L"<broken"));
        operations.Response(pages.back());
    };
    operations.InvokeMethod(1);
    EXPECT_EQ(acknowledged, 1);

    Answer(L"cancel");
    operations.InvokeMethod(1);
    EXPECT_EQ(acknowledged, 1);
}

TEST_F(Methods, AnInterruptEndsAPageThatNobodyAnswersAndThoseOfItsAbortMethods)
{
    const auto ask = [](CTestMethod& self) { self.GetLibrary().Acknowledge(L"Anybody there?"); };
    Add(1, ask).AddAbortMethod(Add(2, ask));
    std::promise<void> shown;
    onPage = [&](const std::wstring&) {
        // A promise can be fulfilled just once, and the abort method shows a second page.
        if (pages.size() == 1)
            shown.set_value();
    };

    std::thread worker([&] {
        // COM is initialised per thread, so the worker needs an apartment of its own.
        const com::Apartment apartment;
        operations.InvokeMethod(1);
    });
    shown.get_future().wait();
    operations.Interrupt();
    worker.join();

    EXPECT_EQ(ended, 2);
    const auto delay = [](CTestMethod& self) { self.GetLibrary().DelayTime(1000); };
    // The interrupt outlasts the run it ended: later runs are cut short as well until Resume is
    // called.
    EXPECT_FALSE(Run(delay));
    operations.Resume();
    EXPECT_TRUE(Run(delay));
}

TEST_F(Methods, TheMasksDecideWhetherAnExchangePassesIsRepeatedOrAbortsTheMethod)
{
    constexpr int kPassed = 0;
    constexpr std::uint8_t kBusy = 0x20;
    struct Case {
        std::vector<HartResponseStatus> answers;
        std::vector<unsigned> commands;
        int outcome;
    };
    // In an answer the device status comes first and the response code second. 0x10 in the device
    // status makes command 48 follow. An answer that stays busy is repeated three times, so 7 goes
    // out four times before the abort with 3. With an empty list the exchange throws, which ends
    // as 5.
    const Case cases[] = {
        {{{0x00, 0x05}}, {7}, kPassed},
        {{{0x90, 0x00}}, {7}, 2},
        {{{0x00, 0x10}}, {7}, 2},
        {{{0x00, 0x88}}, {7}, 2},
        {{{0x10, 0x00}, {0x00, 0x00}}, {7, 48}, kPassed},
        {{{0x10, 0x00}, {0x80, 0x00}}, {7, 48}, 2},
        {{{0x00, kBusy}}, {7, 7, 7, 7}, 3},
        {{{0x10, kBusy}, {0x00, 0x00}}, {7, 7}, kPassed}, // the first answer's "more status" is forgotten
        {{}, {7}, 5},
    };
    for (const Case& each : cases) {
        device.answers = each.answers;
        device.commands.clear();
        int outcome = kPassed;
        Run([&](CTestMethod& self) {
            self.GetMasks().responseCode.retry = kBusy;
            try {
                self.GetLibrary().SendCommand({7, 0});
            } catch (const CBuiltInAbortException& abort) {
                outcome = static_cast<int>(abort.code);
            }
        });
        EXPECT_EQ(outcome, each.outcome) << &each - cases;
        EXPECT_EQ(device.commands, each.commands) << &each - cases;
    }
    // The cases send command 7 thirteen times, repeats included, and 48 twice, so the device is
    // identified for 7 but not for 48. The four pauses belong to the four repeats, three in one
    // case and one in another.
    EXPECT_EQ(model.identifications, 13);
    EXPECT_EQ(environment.paused, 4 * 200ms);

    model.isRightDevice = false;
    device.commands.clear();
    EXPECT_FALSE(Run([](CTestMethod& self) { self.GetLibrary().SendCommand({7, 0}); }));
    EXPECT_TRUE(device.commands.empty());
}

TEST_F(Methods, WithoutAHartCommunicationAnExchangeAbortsBeforeItStarts)
{
    CHARTMethodEnvironment unconnected{*this, dtm, parameters, nullptr, model, model};
    try {
        unconnected.GetHARTCommunication();
        ADD_FAILURE() << "an environment without communication gave one";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "There is no HARTCommunicationService available");
    }

    std::optional<CBuiltInAbortException> abort;
    CTestMethod method(unconnected, 1, [&](CTestMethod& self) {
        try {
            self.GetLibrary().SendCommand({7, 0});
        } catch (const CBuiltInAbortException& caught) {
            abort = caught;
        }
    });
    method.Execute({}, nullptr);

    ASSERT_TRUE(abort);
    EXPECT_EQ(abort->code, CBuiltInAbortException::Code::NotHart);
    EXPECT_EQ(abort->text, L"Can't cast to CHARTCommunicationService");
    // The device is identified before the lack of a communication is noticed.
    EXPECT_EQ(model.identifications, 1);
}

TEST_F(Methods, StatusBuffersHoldTheLastAnswer)
{
    CHARTBuiltInLibrary::StatusBytes status{};
    CHARTBuiltInLibrary::MoreStatusBytes data;
    // The filling makes bytes left over from before visible: "0102" has to give 1 and 2 with zeros
    // behind them.
    data.fill(0xEE);
    // The first answer meets the retry mask, so 7 is sent again and the status buffer shows the
    // second answer. The third has 0x10 set, yet Send does not fetch more for it: the two commands
    // 48 come from the two calls of GetMoreStatus.
    device.answers = {{0x01, 0x20}, {0x02, 0x05}, {0x10, 0x00}};
    device.data = L"0102";

    EXPECT_TRUE(Run([&](CTestMethod& self) {
        self.GetMasks().deviceStatus.retry = 0x01;
        self.GetLibrary().Send({7, 0}, &status);
        self.GetLibrary().Send({8, 0}, nullptr);
        self.GetLibrary().GetMoreStatus(nullptr, &data);
        EXPECT_EQ(data, (CHARTBuiltInLibrary::MoreStatusBytes{1, 2}));
        device.data.assign(60, L'A');
        self.GetLibrary().GetMoreStatus(nullptr, &data);
    }));

    EXPECT_THAT(status, ElementsAre(0x05, 0x05, 0x02));
    EXPECT_THAT(data, testing::Each(0xAA));
    EXPECT_THAT(device.commands, ElementsAre(7, 7, 8, 48, 48));
}

TEST_F(Methods, StatusPagesExplainWhatTheyKnowAndSurviveWhatTheyDoNot)
{
    auto command = std::make_unique<CHARTCommand>(7);
    // Only code 16 of command 7 has a text. Another code, or a command that is not known, falls
    // back to the bare number.
    command->AddResponseCode({16, EResponseCodeType::ModeError, L"METHOD_LABEL_CANCEL"});
    device.GetAssembler().AddCommand(std::move(command), 7);
    Answer(L"ok");

    EXPECT_TRUE(Run([](CTestMethod& self) {
        self.GetLibrary().DisplayResponseStatus(7, 16);
        self.GetLibrary().DisplayResponseStatus(7, 17);
        self.GetLibrary().DisplayResponseStatus(8, 16);
        // 5 is 1 and 4 together, which gives the lines Low and Broken.
        self.GetLibrary().DisplayXmtrStatus(kAlarms, 5);
        self.GetLibrary().DisplayXmtrStatus(kAbsent, 5);
    }));

    EXPECT_EQ(Message(0), L"Response of the device: Cancel");
    EXPECT_EQ(Message(1), L"Response of the device: 17");
    EXPECT_EQ(Message(2), L"Response of the device: 16");
    EXPECT_EQ(Message(3), L"Transmitter variable 4 and response code 5:\r\nLow\r\nBroken\r\n");
    EXPECT_THAT(Message(4), HasSubstr(L"Failed to get description."));
}
