#include "dtm/core/CPutValues.h"

#include <gmock/gmock.h>

namespace {

using Bytes = CPutValues::Bytes;

constexpr ParameterId kWindow = 7;
constexpr std::uint8_t kPositioners = 15;

/// A parameter of one byte in the model, into which windows put, which writes carry and which a read may change. A
/// write packs the values that it chose, fixed when it was asked for, and the positioner's for the rest.
class PutValues : public testing::Test {
protected:
    void Put(std::uint8_t value)
    {
        EXPECT_TRUE(m_puts.Put(m_value, [&] { m_model = value; }));
    }
    /// The positioner's answer to a write that carried `sent`.
    void Take(std::uint8_t sent)
    {
        if (m_puts.Answered(m_value, Bytes{sent}, &m_sent.emplace(Bytes{sent})))
            m_model = sent;
    }
    /// From another thread, while this one is in the middle of something: it overlaps it, so it cannot know its value.
    void PutMeanwhile(std::uint8_t value)
    {
        std::thread([&] { EXPECT_FALSE(m_puts.Put(m_value, [&] { m_model = value; })); }).join();
    }
    void Refuse(std::uint8_t sent) { m_puts.Refused(m_value, Bytes{sent}); }
    void Read(std::uint8_t value) { m_model = value; }
    std::uint8_t Positioners() { return m_puts.Positioners(m_value).front(); }

    std::uint8_t m_model = kPositioners;
    std::optional<Bytes> m_sent;
    CPutValues m_puts;
    const CPutValues::Value m_value{kWindow, [&] { return Bytes{m_model}; },
                                    [&](const Bytes& expected, const Bytes& value) {
                                        if (Bytes{m_model} == expected)
                                            m_model = value.front();
                                    }};
};

TEST_F(PutValues, ARefusalPutsBackThePositionersValue)
{
    Put(25);
    Put(30);
    EXPECT_EQ(Positioners(), kPositioners) << "what a write sends for the parameter where it did not choose it";
    Refuse(30);
    EXPECT_EQ(m_model, kPositioners);
}

TEST_F(PutValues, AReadSinceThePutIsThePositionersValue)
{
    Put(25);
    Read(17);
    EXPECT_EQ(Positioners(), 17);
    Refuse(25);
    EXPECT_EQ(m_model, 17);
}

// Window A puts and asks for its write, window B puts over it and asks for its own; each write sends its own value.
TEST_F(PutValues, ARefusalLeavesALaterWindowsPutForItsOwnWrite)
{
    Put(25);
    Put(30);
    Refuse(25);
    EXPECT_EQ(m_model, 30) << "B's put stays for B's write";
    Refuse(30);
    EXPECT_EQ(m_model, kPositioners);
}

TEST_F(PutValues, AfterAWriteThatWasTakenARefusalPutsBackWhatItTook)
{
    Put(25);
    Put(30);
    Take(25);
    EXPECT_EQ(m_model, 30) << "the answer does not go over B's put";
    EXPECT_EQ(Positioners(), 25);
    Refuse(30);
    EXPECT_EQ(m_model, 25);
}

TEST_F(PutValues, AWriteThatIsTakenMakesItsPutThePositioners)
{
    Put(25);
    Take(25);
    Put(30);
    Refuse(30);
    EXPECT_EQ(m_model, 25);
}

// A page ends its mode: it puts 0 over the positioner's 1 and asks for a list without a value, behind an owed write
// of the same 0, which fails.
TEST_F(PutValues, AFailedWriteOfTheSameValueLeavesTheNextWriteItsValue)
{
    constexpr std::uint8_t kOn = 1;
    constexpr std::uint8_t kOff = 0;
    Read(kOn);
    Put(kOff);
    Refuse(kOff);
    EXPECT_EQ(m_model, kOn);
    Refuse(kOff);
    EXPECT_EQ(m_model, kOn) << "the list's value is its own, fixed when it was asked for";
    Take(kOff);
    EXPECT_EQ(m_model, kOff);
}

TEST_F(PutValues, AWriteOfThePositionersOwnValueOverALaterPutLeavesThePutForItsWrite)
{
    Put(30);
    Take(kPositioners);
    EXPECT_EQ(m_model, 30);
    Refuse(30);
    EXPECT_EQ(m_model, kPositioners);
}

// The frame's thread puts while the worker waits for the frame, in the middle of a put of the worker's own.
TEST_F(PutValues, NothingIsHeldWhileAValueGoesIn)
{
    std::optional<Bytes> left = m_puts.Put(m_value, [&] {
        m_model = 25;
        PutMeanwhile(30);
    });
    EXPECT_FALSE(left) << "the worker cannot know its value as the model's";
    EXPECT_EQ(Positioners(), kPositioners);

    m_puts.Refused(m_value, Bytes{30});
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
    const CPutValues::Value racing{kWindow, m_value.read, [&](const Bytes& expected, const Bytes& value) {
                                       PutMeanwhile(30);
                                       m_value.replace(expected, value);
                                   }};
    m_puts.Refused(racing, Bytes{25});
    EXPECT_EQ(m_model, 30);
    EXPECT_EQ(Positioners(), kPositioners);
}

} // namespace
