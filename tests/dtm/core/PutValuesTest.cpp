#include "dtm/core/CPutValues.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using Bytes = CPutValues::Bytes;
using Owner = CPutValues::Owner;

constexpr ParameterId kWindow = 7;
constexpr std::uint8_t kPositioners = 15;
constexpr Owner kA = 1;
constexpr Owner kB = 2;

/// A parameter of one byte in the model, into which windows put, which writes carry and which a read may change. A
/// write packs the values that it chose, fixed when it was asked for, and the positioner's for the rest.
class PutValues : public testing::Test {
protected:
    /// A window's put.
    void Put(std::uint8_t value)
    {
        EXPECT_TRUE(m_puts.Put(m_value, [&] { m_model = value; }));
    }
    /// A write's own put, of a value that its document gives.
    void PutOwn(std::uint8_t value, Owner write)
    {
        EXPECT_TRUE(m_puts.Put(
            m_value, [&] { m_model = value; }, write));
    }
    /// A write that names the parameter is asked for: whether it chose what the model holds.
    bool Ask(Owner write) { return m_puts.Claim(m_value, Bytes{m_model}, true, false, write); }
    /// A write that names the parameter with a value of its own is asked for.
    bool AskGiving(Owner write) { return m_puts.Claim(m_value, Bytes{m_model}, true, true, write); }
    /// The positioner's answer to a write that carried `sent`.
    void Take(std::uint8_t sent) { m_puts.Answered(m_value, Bytes{sent}, &m_sent.emplace(Bytes{sent})); }
    /// The positioner's answer to a read.
    void ReadAnswer(std::uint8_t value) { m_puts.Answered(m_value, Bytes{value}, nullptr, true); }
    /// From another thread, while this one is in the middle of something: it overlaps it, so it cannot know its value.
    void PutMeanwhile(std::uint8_t value)
    {
        std::thread([&] { EXPECT_FALSE(m_puts.Put(m_value, [&] { m_model = value; })); }).join();
    }
    void Refuse(std::uint8_t sent, Owner write) { m_puts.Refused(m_value, Bytes{sent}, write); }
    /// The model changes by another way than a put: an import, or an answer stored without the records.
    void Change(std::uint8_t value) { m_model = value; }
    std::uint8_t Positioners() { return m_puts.Positioners(m_value).front(); }

    void ReplaceIf(const Bytes& expected, const Bytes& value)
    {
        if (Bytes{m_model} == expected)
            m_model = value.front();
    }

    std::uint8_t m_model = kPositioners;
    std::optional<Bytes> m_sent;
    CPutValues m_puts;
    const CPutValues::Value m_value{kWindow, [&] { return Bytes{m_model}; },
                                    [&](const Bytes& expected, const Bytes& value) { ReplaceIf(expected, value); },
                                    [&](const Bytes& expected, const Bytes& value) { ReplaceIf(expected, value); }};
};

TEST_F(PutValues, ARefusalPutsBackThePositionersValue)
{
    Put(25);
    Put(30);
    EXPECT_TRUE(Ask(kA));
    EXPECT_EQ(Positioners(), kPositioners) << "what a write sends for the parameter where it did not choose it";
    Refuse(30, kA);
    EXPECT_EQ(m_model, kPositioners);
}

TEST_F(PutValues, AChangeSinceThePutIsThePositionersValue)
{
    Put(25);
    EXPECT_TRUE(Ask(kA));
    Change(17);
    EXPECT_EQ(Positioners(), 17);
    Refuse(25, kA);
    EXPECT_EQ(m_model, 17);
}

// Window A puts and asks for its write, window B puts over it and asks for its own; each write sends its own value.
TEST_F(PutValues, ARefusalLeavesALaterWindowsPutForItsOwnWrite)
{
    Put(25);
    EXPECT_TRUE(Ask(kA));
    Put(30);
    EXPECT_TRUE(Ask(kB));
    Refuse(25, kA);
    EXPECT_EQ(m_model, 30) << "B's put stays for B's write";
    Refuse(30, kB);
    EXPECT_EQ(m_model, kPositioners);
}

// B puts the very value that A's write sent: it is B's put, which A's refusal does not take back.
TEST_F(PutValues, ARefusalLeavesALaterPutOfTheSameValue)
{
    Put(25);
    EXPECT_TRUE(Ask(kA));
    Put(25);
    EXPECT_TRUE(Ask(kB));
    Refuse(25, kA);
    EXPECT_EQ(m_model, 25);
    Refuse(25, kB);
    EXPECT_EQ(m_model, kPositioners);
}

// A's write is on its way when B puts the positioner's present value back and asks for its own: B chose that value,
// which its write sends over A's once A's is taken.
TEST_F(PutValues, APutOfThePositionersOwnValueIsAPut)
{
    Put(25);
    EXPECT_TRUE(Ask(kA));
    Put(kPositioners);
    EXPECT_TRUE(Ask(kB)) << "B's put is B's to send";
    Take(25);
    EXPECT_EQ(m_model, kPositioners) << "A's answer does not go over B's put";
    EXPECT_EQ(Positioners(), 25);
    Refuse(kPositioners, kB);
    EXPECT_EQ(m_model, 25);
}

TEST_F(PutValues, APutThatAnotherWriteOwnsIsNotChosenAgain)
{
    Put(25);
    EXPECT_TRUE(Ask(kA));
    EXPECT_FALSE(Ask(kB));
    Refuse(25, kB);
    EXPECT_EQ(m_model, 25) << "B owns nothing to put back";
}

// A list that names its own value finds a window's put: it holds it only to take it back, and the window's write,
// asked next, carries it and owns it from then on.
TEST_F(PutValues, AWriteThatGivesItsOwnValueLeavesThePutToTheWriteThatCarriesIt)
{
    Put(25);
    EXPECT_TRUE(AskGiving(kA));
    EXPECT_TRUE(Ask(kB));
    Refuse(25, kA);
    EXPECT_EQ(m_model, 25) << "A holds the put no longer";
    Refuse(25, kB);
    EXPECT_EQ(m_model, kPositioners);
}

TEST_F(PutValues, AfterAWriteThatWasTakenARefusalPutsBackWhatItTook)
{
    Put(25);
    EXPECT_TRUE(Ask(kA));
    Put(30);
    EXPECT_TRUE(Ask(kB));
    Take(25);
    EXPECT_EQ(m_model, 30) << "the answer does not go over B's put";
    EXPECT_EQ(Positioners(), 25);
    Refuse(30, kB);
    EXPECT_EQ(m_model, 25);
}

TEST_F(PutValues, AWriteThatIsTakenMakesItsPutThePositioners)
{
    Put(25);
    EXPECT_TRUE(Ask(kA));
    Take(25);
    Put(30);
    EXPECT_TRUE(Ask(kB));
    Refuse(30, kB);
    EXPECT_EQ(m_model, 25);
}

// A page ends its mode: it puts 0 over the positioner's 1 and asks for a list without a value, behind a write of the
// DTM's own that puts the same 0 itself, and fails.
TEST_F(PutValues, AFailedWriteOfTheSameValueLeavesTheNextWriteItsValue)
{
    constexpr std::uint8_t kOn = 1;
    constexpr std::uint8_t kOff = 0;
    Change(kOn);
    PutOwn(kOff, kA);
    Put(kOff);
    EXPECT_TRUE(Ask(kB));
    Refuse(kOff, kA);
    EXPECT_EQ(m_model, kOff) << "the list's value is its own, fixed when it was asked for";
    Take(kOff);
    EXPECT_EQ(m_model, kOff);
    EXPECT_EQ(Positioners(), kOff);
}

TEST_F(PutValues, AWriteOfThePositionersOwnValueOverALaterPutLeavesThePutForItsWrite)
{
    Put(30);
    EXPECT_TRUE(Ask(kB));
    Take(kPositioners);
    EXPECT_EQ(m_model, 30);
    Refuse(30, kB);
    EXPECT_EQ(m_model, kPositioners);
}

TEST_F(PutValues, AReadGoesOverAPutOfNoWriteOnlyAndKnowsThePositionersValueUnderTheOther)
{
    Put(25);
    ReadAnswer(17);
    EXPECT_EQ(m_model, 17) << "a put that no write carries is the window's to make again";

    Put(25);
    EXPECT_TRUE(Ask(kA));
    ReadAnswer(20);
    EXPECT_EQ(m_model, 25) << "the put is the write's to carry";
    EXPECT_EQ(Positioners(), 20);
    Refuse(25, kA);
    EXPECT_EQ(m_model, 20);
}

// The frame's thread puts while the worker waits for the frame, in the middle of a put of the worker's own.
TEST_F(PutValues, NothingIsHeldWhileAValueGoesIn)
{
    std::optional<Bytes> left = m_puts.Put(
        m_value,
        [&] {
            m_model = 25;
            PutMeanwhile(30);
        },
        kA);
    EXPECT_FALSE(left) << "the worker cannot know its value as the model's";
    EXPECT_EQ(Positioners(), kPositioners);

    EXPECT_TRUE(Ask(kB));
    Refuse(30, kB);
    EXPECT_EQ(m_model, kPositioners);
    left = m_puts.Put(m_value, [&] {
        m_model = 40;
        EXPECT_EQ(Positioners(), kPositioners) << "a write packed meanwhile sends the positioner's value";
    });
    EXPECT_EQ(left, Bytes{40});
}

TEST_F(PutValues, APutBackGoesNotOverAPutThatCameMeanwhile)
{
    Put(25);
    EXPECT_TRUE(Ask(kA));
    const CPutValues::Value racing{kWindow, m_value.read,
                                   [&](const Bytes& expected, const Bytes& value) {
                                       PutMeanwhile(30);
                                       m_value.replace(expected, value);
                                   },
                                   m_value.store};
    m_puts.Refused(racing, Bytes{25}, kA);
    EXPECT_EQ(m_model, 30);
    EXPECT_EQ(Positioners(), kPositioners);
}

// A put lands between the moment the answer is taken and the moment it goes into the model: it stays, and the
// positioner's value under it is the answer.
TEST_F(PutValues, AnAnswerGoesNotOverAPutThatCameMeanwhile)
{
    const CPutValues::Value racing{kWindow, m_value.read, m_value.replace,
                                   [&](const Bytes& expected, const Bytes& value) {
                                       std::thread([&] { Put(30); }).join();
                                       m_value.store(expected, value);
                                   }};
    m_puts.Answered(racing, Bytes{17}, nullptr, true);
    EXPECT_EQ(m_model, 30);
    EXPECT_EQ(Positioners(), 17);
}

} // namespace
