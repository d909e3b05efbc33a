// Damaged answers of the positioner, made from its real ones: the DTM takes an answer whole or reports it, and a
// reported one leaves its model as it was.
#include "tests/support/Mutator.h"
#include "tests/support/Sandbox.h"
#include "tests/system/ConnectedDtm.h"

using testbed::EventKind;
using testbed::Exchange;
using ::testing::IsEmpty;

namespace {

constexpr unsigned kReadList = 200;
constexpr unsigned kWriteList = 201;

// A read of each kind of value that command 200 carries, ended as pages end theirs.
const std::vector<ParameterId> kRead = {Param::ControlEnable, Param::PGainMaxOpn, Param::date,
                                        Param::PARAMETER_CmdPctDigital, Param::CmdAdc12CntRange};

/// What the device answered: the response code and then the data bytes.
test::Bytes Answer(const Exchange& exchange)
{
    test::Bytes answer{exchange.responseCode};
    answer.insert(answer.end(), exchange.response.begin(), exchange.response.end());
    return answer;
}

class HartResponseMutationLong : public ConnectedDtm {
protected:
    void SetUp() override
    {
        device.Set(Param::PGainMaxOpn, 123);
        GoOnline();
        RequestRead(kRead);
        Settle();
        ClearRecords();
    }

    std::vector<std::wstring> Model() { return ValuesOf(kRead); }

    std::vector<std::wstring> ValuesOf(const Ids& ids)
    {
        std::vector<std::wstring> values;
        for (const ParameterId id : ids)
            values.push_back(ModelValue(id));
        return values;
    }

    /// The sound answer to a command, as the device gives it now.
    test::Bytes SoundAnswer(unsigned command, const std::function<void()>& request)
    {
        test::Bytes sample;
        channel->script.alterExchange = [&](Exchange& exchange) {
            if (exchange.command == command)
                sample = Answer(exchange);
        };
        request();
        Settle();
        channel->script.alterExchange = {};
        ClearRecords();
        return sample;
    }

    /// The next answer to the command is the given one.
    void AnswerOnce(unsigned command, const test::Bytes& answer)
    {
        channel->script.alterExchange = [this, command, answer](Exchange& exchange) {
            if (exchange.command != command)
                return;
            exchange.responseCode = answer.empty() ? 0 : answer.front();
            exchange.response.assign(answer.begin() + (answer.empty() ? 0 : 1), answer.end());
            channel->script.alterExchange = {};
        };
    }

    /// The next answer document of the channel is the given one.
    void DocumentOnce(const std::wstring& document)
    {
        channel->script.alterDocument = [this, document](std::wstring& answer) {
            answer = document;
            channel->script.alterDocument = {};
        };
    }

    /// The DTM said that the exchange failed, or what the device's response code was.
    bool Reported() const
    {
        return !ui.Texts(Notification::CommunicationError).empty() || !ui.Texts(Notification::ResponseCode).empty();
    }

    /// Each value that differs from what the model held before was announced as changed.
    void ExpectAnnounced(const Ids& ids, const std::vector<std::wstring>& before)
    {
        const std::vector<std::wstring> after = ValuesOf(ids);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (after[i] != before[i]) {
                EXPECT_THAT(Changed(), ::testing::Contains(ids[i])) << ids[i] << " changed silently";
            }
        }
    }

    /// A sound read afterwards brings the model back to what the device holds. A DTM that has just gone online reads
    /// the device's tag by itself, and that read ends before or after this one as the threads run: it is left out.
    void ExpectSoundReadAfterwards(const std::vector<std::wstring>& sound)
    {
        ClearRecords();
        RequestRead(kRead);
        Settle();
        Ids changed = Changed();
        std::erase(changed, Param::tag);
        EXPECT_THAT(ui.Texts(Notification::CommunicationError), IsEmpty()) << "the DTM did not recover";
        EXPECT_EQ(changed, kRead) << "the DTM did not recover";
        EXPECT_EQ(Model(), sound);
    }
};

// A damaged answer that still has the layout of the request is read as the device's; the DTM cannot tell. It must
// not crash, hang or change its model silently: a response code refuses the data, a short answer stops the reading at
// the first value that does not fit, and every value taken is announced.
TEST_F(HartResponseMutationLong, AReadTakesOnlyWhatItAnnouncesAndRecovers)
{
    const std::vector<std::wstring> sound = Model();
    const test::Bytes sample = SoundAnswer(kReadList, [&] { RequestRead(kRead); });
    ASSERT_GT(sample.size(), 8u);

    int refused = 0;
    test::ForEachMutant(sample, test::Shape::Binary, test::Scaled(150, 10000), [&](const test::Bytes& answer) {
        ClearRecords();
        AnswerOnce(kReadList, answer);
        ASSERT_TRUE(RequestRead(kRead));
        Settle();
        const bool failed = Reported();
        refused += failed;
        if (!answer.empty() && answer.front() != 0)
            EXPECT_EQ(Model(), sound) << "the data of a refusal was taken";
        else
            ExpectAnnounced(kRead, sound);
        EXPECT_TRUE(failed || Reported() || Changed().size() == kRead.size())
            << "the read neither delivered its list nor reported a failure";
        ExpectSoundReadAfterwards(sound);
    });
    std::printf("%d of the damaged answers were refused\n", refused);
}

// The answer of a write echoes what the device took, and that is what the model keeps.
TEST_F(HartResponseMutationLong, AWriteKeepsWhatTheAnswerSaysOrWhatItHadAndAnnouncesIt)
{
    const ConnectedDtm::Values write = {{Param::PGainMaxOpn, L"111"}, {Param::ControlEnable, L"1"}};
    const Ids written = {Param::PGainMaxOpn, Param::ControlEnable};
    const test::Bytes sample = SoundAnswer(kWriteList, [&] { RequestWrite(write); });
    ASSERT_FALSE(sample.empty());

    test::ForEachMutant(sample, test::Shape::Binary, test::Scaled(100, 10000), [&](const test::Bytes& answer) {
        device.Set(Param::PGainMaxOpn, 123);
        device.Set(Param::ControlEnable, 0);
        RequestRead(kRead);
        Settle();
        const std::vector<std::wstring> before = ValuesOf(written);
        ClearRecords();
        AnswerOnce(kWriteList, answer);
        ASSERT_TRUE(RequestWrite(write));
        Settle();
        const std::vector<std::wstring> after = ValuesOf(written);
        if (!answer.empty() && answer.front() != 0) {
            EXPECT_EQ(after, before) << "a refused write was kept";
        }
        // A short answer keeps what was written, since the device carried the command out; any other value came
        // with the answer and was announced.
        for (std::size_t i = 0; i < written.size(); ++i) {
            if (after[i] != before[i] && after[i] != write[i].second) {
                EXPECT_THAT(Changed(), ::testing::Contains(written[i])) << written[i] << " changed silently";
            }
        }
        EXPECT_TRUE(Reported() || after != before) << "a write neither took effect nor was reported";
    });
}

// The frame's answer documents around the device's bytes: a damaged one is read as it stands or reported.
TEST_F(HartResponseMutationLong, ATransactionResponseIsTakenOrReportedAndTheDtmRecovers)
{
    const std::vector<std::wstring> sound = Model();
    std::wstring sample;
    channel->script.alterDocument = [&](std::wstring& answer) { sample = answer; };
    RequestRead(kRead);
    Settle();
    channel->script.alterDocument = {};
    ASSERT_THAT(sample, ::testing::HasSubstr(L"DataExchangeResponse"));

    test::ForEachMutant(sample, test::Scaled(100, 10000), [&](const std::wstring& document) {
        ClearRecords();
        DocumentOnce(document);
        ASSERT_TRUE(RequestRead(kRead));
        Settle();
        ExpectAnnounced(kRead, sound);
        ExpectSoundReadAfterwards(sound);
    });
}

// A damaged connect answer connects, or fails the read that needed it; either way the DTM connects again once the
// frame sets its channel again.
TEST_F(HartResponseMutationLong, AConnectResponseConnectsOrFailsAndTheChannelSetAgainConnects)
{
    const std::vector<std::wstring> sound = Model();
    std::wstring sample;
    ASSERT_TRUE(frame.Disconnect());
    ASSERT_TRUE(frame.Connect(channel));
    channel->script.alterDocument = [&](std::wstring& answer) {
        if (sample.empty())
            sample = answer;
    };
    RequestRead(kRead);
    Settle();
    channel->script.alterDocument = {};
    ASSERT_THAT(sample, ::testing::HasSubstr(L"ConnectResponse"));

    // Each connection has a reference of its own, which the damaged answer takes over wherever it still names one.
    constexpr std::wstring_view kReference = L"communicationReference='";
    test::ForEachMutant(sample, test::Scaled(40, 10000), [&](const std::wstring& document) {
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
        ClearRecords();
        channel->script.alterDocument = [&](std::wstring& answer) {
            const std::wstring live = testbed::XmlValue(answer, L"//@communicationReference");
            answer = document;
            if (const std::size_t at = answer.find(kReference); at != std::wstring::npos) {
                const std::size_t begin = at + kReference.size();
                answer.replace(begin, answer.find(L'\'', begin) - begin, live);
            }
            channel->script.alterDocument = {};
        };
        ASSERT_TRUE(RequestRead(kRead));
        Settle();
        EXPECT_EQ(Model(), sound);
        EXPECT_TRUE(::testing::Value(Changed(), ::testing::IsSupersetOf(kRead)) ||
                    !ui.Texts(Notification::CommunicationError).empty())
            << "the read neither delivered its list nor reported a failure";
        // After a failed connect the DTM waits for its channel to be set again, as a frame does.
        ASSERT_TRUE(frame.Disconnect());
        ASSERT_TRUE(frame.Connect(channel));
        ExpectSoundReadAfterwards(sound);
    });
}

} // namespace
