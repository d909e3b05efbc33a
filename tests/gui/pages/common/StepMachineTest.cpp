#include "gui/pages/common/CStepMachine.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr ParameterId kValue = 7;

class StepMachine : public testing::Test {
protected:
    CStepMachine::Step Note(const char* name)
    {
        return [this, name] { steps.emplace_back(name); };
    }
    CStepMachine::Step Sending(const char* name, const char* answer)
    {
        return [=, this] {
            steps.emplace_back(name);
            machine.Await(kValue, Note(answer));
        };
    }
    void Tick(int count = 1)
    {
        while (count-- > 0)
            machine.Tick();
    }

    std::vector<std::string> steps;
    CStepMachine machine{Note("idle")};
};

TEST_F(StepMachine, WaitsForItsOwnParameterAndThenIdles)
{
    machine.Restart(Sending("open", "opened"));
    Tick(3);
    machine.OnArrived(kValue + 1);
    EXPECT_FALSE(machine.IsSynchronised());
    machine.OnArrived(kValue);
    machine.OnArrived(kValue);
    EXPECT_TRUE(machine.IsSynchronised());
    Tick();
    EXPECT_THAT(steps, ElementsAre("open", "opened", "idle"));
}

TEST_F(StepMachine, AnswerToAnAbandonedReadDoesNotConfirmAWrite)
{
    machine.Restart(Sending("read", "shown"));
    Tick();
    machine.Request(Sending("write", "confirmed"));
    Tick();
    machine.OnArrived(kValue);
    Tick();
    EXPECT_THAT(steps, ElementsAre("read", "write"));
    machine.OnArrived(kValue);
    EXPECT_EQ(steps.back(), "confirmed");
}

TEST_F(StepMachine, RequestRunsEvenIfTheAbandonedAnswerNeverComes)
{
    machine.Restart(Sending("read", "shown"));
    Tick();
    machine.Request(Sending("stop", "stopped"));
    Tick(CStepMachine::kPatience + 1);
    EXPECT_THAT(steps, ElementsAre("read", "stop"));
}

TEST_F(StepMachine, AnswerThatArrivesUnderAQuestionIsKept)
{
    machine.Restart(Sending("read", "shown"));
    Tick();
    machine.Hold();
    machine.OnArrived(kValue);
    Tick(2);
    EXPECT_THAT(steps, ElementsAre("read"));
    machine.Release();
    Tick();
    EXPECT_THAT(steps, ElementsAre("read", "shown", "idle"));
}

TEST_F(StepMachine, HaltedMachineMovesOnlyForARequest)
{
    machine.Restart(Sending("read", "shown"));
    Tick();
    machine.Halt();
    machine.OnArrived(kValue);
    machine.Release();
    Tick(2);
    machine.Request(Sending("stop", "stopped"));
    Tick();
    EXPECT_THAT(steps, ElementsAre("read", "stop"));
}

} // namespace

// A page's requests may fail until the answer that it awaits from them, or from a later one, has come; one posted after
// the awaited one is still on its way then.
TEST_F(StepMachine, KeepsTheRequestsThatMayStillFail)
{
    machine.Restart([this] {
        machine.Made(1); // posted ahead of the read
        machine.Made(2);
        machine.Await(kValue, Note("read"));
        machine.Made(3); // posted after it
    });
    Tick();
    EXPECT_TRUE(machine.HasMade(1) && machine.HasMade(2) && machine.HasMade(3));
    EXPECT_FALSE(machine.HasMade(0) || machine.HasMade(4));

    machine.OnArrived(kValue);
    EXPECT_FALSE(machine.HasMade(1) || machine.HasMade(2));
    EXPECT_TRUE(machine.HasMade(3));

    machine.Halt();
    EXPECT_FALSE(machine.HasMade(3));
}
