#include "dtm/core/CPutValues.h"

#include <gmock/gmock.h>

namespace {

using Bytes = CPutValues::Bytes;

constexpr ParameterId kWindow = 7;
constexpr std::uint8_t kPositioners = 15;

/// A parameter of one byte in the model, into which windows put, which writes carry and which a read may change.
class PutValues : public testing::Test {
protected:
    void Put(std::uint8_t value)
    {
        m_puts.Record(kWindow, Value(), [&] { m_model = value; });
    }
    /// A write whose turn has come puts into the model what it sends.
    CPutValues::Sending Send(std::uint8_t value)
    {
        return m_puts.Send(kWindow, Value(), [&] { m_model = value; });
    }
    /// The positioner's answer is stored into the model before the write counts as taken.
    void Take(const CPutValues::Sending& sending)
    {
        m_model = sending.sent.front();
        m_puts.Taken(sending);
    }
    void Refuse(const CPutValues::Sending& sending)
    {
        m_puts.Refused(sending, Value(), [&](const Bytes& value) { m_model = value.front(); });
    }
    void Read(std::uint8_t value) { m_model = value; }

    std::uint8_t m_model = kPositioners;

private:
    std::function<Bytes()> Value()
    {
        return [&] { return Bytes{m_model}; };
    }

    CPutValues m_puts;
};

TEST_F(PutValues, ARefusalPutsBackThePositionersValue)
{
    Put(25);
    Put(30);
    Refuse(Send(30));
    EXPECT_EQ(m_model, kPositioners);
}

TEST_F(PutValues, AReadSinceThePutIsThePositionersValue)
{
    Put(25);
    Read(17);
    Refuse(Send(25));
    EXPECT_EQ(m_model, 17);
}

// Window A puts and asks for its write, window B puts over it and asks for its own; each write sends its own value.
TEST_F(PutValues, ARefusalLeavesALaterWindowsPutForItsOwnWrite)
{
    Put(25);
    Put(30);
    Refuse(Send(25));
    EXPECT_EQ(m_model, 30) << "B's put stays for B's write";
    Refuse(Send(30));
    EXPECT_EQ(m_model, kPositioners);
}

TEST_F(PutValues, AfterAWriteThatWasTakenARefusalPutsBackWhatItTook)
{
    Put(25);
    Put(30);
    Take(Send(25));
    Refuse(Send(30));
    EXPECT_EQ(m_model, 25);
}

// B puts while A's write is on its way.
TEST_F(PutValues, APutWhileAWriteIsOnItsWayIsNotTheWritesToTakeBack)
{
    Put(25);
    const CPutValues::Sending first = Send(25);
    Put(30);
    Refuse(first);
    EXPECT_EQ(m_model, 30);
    Refuse(Send(30));
    EXPECT_EQ(m_model, kPositioners) << "what the positioner held before either";
}

TEST_F(PutValues, APutWhileAWriteIsOnItsWayThatIsTakenKnowsTheTakenValueAsThePositioners)
{
    Put(25);
    const CPutValues::Sending first = Send(25);
    Put(30);
    Take(first);
    Refuse(Send(30));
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
    Refuse(Send(kOff));
    EXPECT_EQ(m_model, kOn);
    const CPutValues::Sending abort = Send(kOff);
    EXPECT_EQ(m_model, kOff) << "the list sends what was put when it was asked for";
    Refuse(abort);
    EXPECT_EQ(m_model, kOn);
}

TEST_F(PutValues, AWriteOfThePositionersOwnValueOverALaterPutLeavesThePutForItsWrite)
{
    Put(30);
    Refuse(Send(kPositioners));
    EXPECT_EQ(m_model, 30);
    Refuse(Send(30));
    EXPECT_EQ(m_model, kPositioners);
}

} // namespace
