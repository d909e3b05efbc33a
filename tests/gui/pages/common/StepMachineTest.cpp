#include "gui/pages/common/CStepMachine.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// The numbers that the DTM gave this page's requests, and one of another window's.
constexpr RequestNumber kRead = 7;
constexpr RequestNumber kWrite = 8;
constexpr RequestNumber kOtherWindows = 9;

class StepMachine : public testing::Test {
protected:
    CStepMachine::Step Note(const char* name)
    {
        return [this, name] { steps.emplace_back(name); };
    }
    /// A step that makes the request and awaits its end.
    CStepMachine::Step Sending(const char* name, RequestNumber request, const char* then)
    {
        return [=, this] {
            steps.emplace_back(name);
            machine.Made(request);
            machine.Await(request, Note(then));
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

TEST_F(StepMachine, WaitsForTheEndOfItsOwnRequestAndThenIdles)
{
    machine.Restart(Sending("open", kRead, "opened"));
    Tick(3);
    machine.OnEnded(kOtherWindows);
    machine.OnEnded(0);
    EXPECT_TRUE(machine.IsWaiting()) << "another window's request, or none, ends nothing of this page's";
    EXPECT_FALSE(machine.IsSynchronised());
    machine.OnEnded(kRead);
    machine.OnEnded(kRead);
    EXPECT_TRUE(machine.IsSynchronised());
    Tick();
    EXPECT_THAT(steps, ElementsAre("open", "opened", "idle"));
}

TEST_F(StepMachine, TheEndOfAnAbandonedReadDoesNotConfirmAWrite)
{
    machine.Restart(Sending("read", kRead, "shown"));
    Tick();
    machine.Request(Sending("write", kWrite, "confirmed"));
    Tick();
    machine.OnEnded(kRead);
    Tick();
    EXPECT_THAT(steps, ElementsAre("read", "write"));
    machine.OnEnded(kRead);
    EXPECT_TRUE(machine.IsWaiting()) << "the read ended again";
    machine.OnEnded(kWrite);
    EXPECT_EQ(steps.back(), "confirmed");
}

TEST_F(StepMachine, RequestRunsEvenIfTheAbandonedRequestNeverEnds)
{
    machine.Restart(Sending("read", kRead, "shown"));
    Tick();
    machine.Request(Sending("stop", kWrite, "stopped"));
    Tick(CStepMachine::kPatience + 1);
    EXPECT_THAT(steps, ElementsAre("read", "stop"));
}

TEST_F(StepMachine, AnEndThatComesUnderAQuestionIsKept)
{
    machine.Restart(Sending("read", kRead, "shown"));
    Tick();
    machine.Hold();
    machine.OnEnded(kRead);
    Tick(2);
    EXPECT_THAT(steps, ElementsAre("read"));
    machine.Release();
    Tick();
    EXPECT_THAT(steps, ElementsAre("read", "shown", "idle"));
}

TEST_F(StepMachine, HaltedMachineMovesOnlyForARequest)
{
    machine.Restart(Sending("read", kRead, "shown"));
    Tick();
    machine.Halt();
    machine.OnEnded(kRead);
    machine.Release();
    Tick(2);
    machine.Request(Sending("stop", kWrite, "stopped"));
    Tick();
    EXPECT_THAT(steps, ElementsAre("read", "stop"));
}

// The steps up to the first idle tick open the page. A request, or a halt and then a request, that gives one of them up
// has it run again after the request and what it named: the step that made the awaited read, or the one named next.
TEST_F(StepMachine, AnOpeningStepThatARequestGivesUpRunsAfterIt)
{
    const struct {
        const char* moment;
        int ticks;                      // after the restart
        bool answered;                  // the read has ended
        bool halted;                    // a failure stopped the machine before the request
        std::vector<std::string> after; // what runs after the request's own steps
    } kCases[] = {
        {"while the read is awaited", 1, false, false, {"read", "shown", "second", "idle"}},
        {"once its answer named the next", 1, true, false, {"second", "idle"}},
        {"halted while the read is awaited", 1, false, true, {"read", "shown", "second", "idle"}},
        {"after the opening", 3, true, false, {"idle"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.moment);
        steps.clear();
        machine.Restart([this] {
            steps.emplace_back("read");
            machine.Made(kRead);
            machine.Await(kRead, [this] {
                steps.emplace_back("shown");
                machine.Next(Note("second"));
            });
        });
        Tick();
        if (c.answered)
            machine.OnEnded(kRead);
        Tick(c.ticks - 1);
        if (c.halted) {
            machine.Halt();
            EXPECT_FALSE(machine.IsBusy()) << "a halted machine runs nothing before a request";
        }
        const std::size_t before = steps.size();
        machine.Request([this] {
            steps.emplace_back("write");
            machine.Made(kWrite);
            machine.Await(kWrite, [this] { machine.Next(Note("written")); });
        });
        if (!c.answered)
            machine.OnEnded(kRead);
        Tick();
        machine.OnEnded(kWrite);
        Tick();
        ASSERT_EQ(std::vector(steps.begin() + static_cast<std::ptrdiff_t>(before), steps.end()),
                  (std::vector<std::string>{"write", "written"}));
        machine.Tick();
        if (c.after.front() == "read")
            machine.OnEnded(kRead);
        Tick(3);
        EXPECT_EQ(std::vector(steps.begin() + static_cast<std::ptrdiff_t>(before) + 2,
                              steps.begin() + static_cast<std::ptrdiff_t>(before + 2 + c.after.size())),
                  c.after);
        EXPECT_FALSE(machine.IsBusy());
    }
}

// Each request may fail until its own end, whatever the page awaits: a write that goes to the head of the DTM's queue
// may end before a read made ahead of it, and a request posted after the awaited one may end after it.
TEST_F(StepMachine, KeepsEachRequestThatMayStillFailUntilItsEnd)
{
    machine.Restart([this] {
        machine.Made(1); // posted ahead of the read
        machine.Made(2);
        machine.Await(2, Note("read"));
        machine.Made(3); // posted after it
    });
    Tick();
    EXPECT_TRUE(machine.HasMade(1) && machine.HasMade(2) && machine.HasMade(3));
    EXPECT_FALSE(machine.HasMade(0) || machine.HasMade(4));

    machine.OnEnded(2);
    EXPECT_FALSE(machine.HasMade(2));
    EXPECT_TRUE(machine.HasMade(1) && machine.HasMade(3)) << "their ends have not come";
    machine.OnEnded(1);
    EXPECT_FALSE(machine.HasMade(1));

    machine.Halt();
    EXPECT_FALSE(machine.HasMade(3));
}

} // namespace

// A control that calls the DTM from another apartment may hear of its request's end before its call has returned. What
// follows the end is a step of its own, and runs once the step that made the request has returned.
TEST_F(StepMachine, AnEndThatComesWhileTheStepMakesItsRequestIsTakenWhenTheStepHasReturned)
{
    machine.Restart([this] {
        steps.emplace_back("read");
        machine.Made(kRead);
        machine.Await(kRead, Note("shown"));
        machine.OnEnded(kRead); // during the call
        steps.emplace_back("call returned");
    });
    Tick();
    EXPECT_THAT(steps, ElementsAre("read", "call returned", "shown"));
    EXPECT_FALSE(machine.IsWaiting());
}

// A request that the DTM did not take leaves nothing to wait for and nothing that can fail.
TEST_F(StepMachine, ARequestThatIsNotTakenIsForgotten)
{
    machine.Restart([this] {
        steps.emplace_back("read");
        machine.Made(kRead);
        machine.Await(kRead, Note("shown"));
        machine.Forget(kRead);
    });
    Tick(2);
    EXPECT_FALSE(machine.HasMade(kRead));
    machine.OnEnded(kRead);
    EXPECT_THAT(steps, ElementsAre("read", "idle"));
}

// A step that asks for several writes at once goes on once all of them have ended, in whichever order the DTM carries
// them out; one of them that is not taken leaves nothing to follow.
TEST_F(StepMachine, AStepOfSeveralRequestsGoesOnOnceAllHaveEnded)
{
    const auto both = [this] {
        steps.emplace_back("write both");
        machine.Made(kRead);
        machine.Made(kWrite);
        machine.Await({kRead, kWrite}, Note("written"));
    };
    machine.Restart(both);
    Tick();
    machine.OnEnded(kWrite);
    machine.OnEnded(kOtherWindows);
    Tick(2);
    EXPECT_TRUE(machine.IsWaiting()) << "one of them has not ended";
    machine.OnEnded(kRead);
    EXPECT_FALSE(machine.IsWaiting());
    machine.OnEnded(kRead);
    EXPECT_THAT(steps, ElementsAre("write both", "written"));

    steps.clear();
    machine.Restart([&] {
        both();
        machine.Forget(kWrite);
    });
    Tick();
    machine.OnEnded(kRead);
    Tick();
    EXPECT_THAT(steps, ElementsAre("write both", "idle"));
}
