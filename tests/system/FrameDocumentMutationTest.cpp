// Damaged documents from the frame, made from ones that the DTM accepts: each is taken or refused, and a refused one
// changes nothing.

#include "testbed/frame/CFrame.h"
#include "testbed/frame/CTraceReader.h"
#include "tests/support/Mutator.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

using namespace testbed;
using namespace testing;

namespace {

/// What the frame sees of a DTM without asking the device.
struct Observed {
    DataSet saved;
    std::wstring parameters;
    std::wstring state;

    bool operator==(const Observed&) const = default;
};

Observed Observe(const CFrame& frame)
{
    return {frame.Save(false), frame.Parameters(), frame.Status(L"state")};
}

/// A refused call: FALSE or a failed HRESULT, but no crash.
template <class Call>
std::optional<bool> Outcome(Call call)
{
    try {
        return call();
    } catch (const com::Error&) {
        return std::nullopt;
    }
}

} // namespace

TEST(FrameDocumentMutationLong, AParameterDocumentIsTakenWholeOrRefusedWithoutATrace)
{
    CFrame frame;
    std::wstring sample = WithXmlValue(frame.Parameters(), L"//DtmDevice/@fdt:tag", L"FV-101");
    sample = WithXmlValue(sample, L"//SlaveAddress/@slaveAddress", L"9");
    ASSERT_TRUE(frame.SetParameters(sample));
    sample = frame.Parameters();
    const Observed start = Observe(frame);

    CTraceReader trace;
    int accepted = 0;
    test::ForEachMutant(sample, test::Scaled(300, 10000), [&](const std::wstring& document) {
        frame.ClearEvents();
        trace.Skip();
        const bool taken = frame.SetParameters(document);
        EXPECT_EQ(frame.Count(EventKind::LockDataSet), frame.Count(EventKind::UnlockDataSet));
        if (!taken) {
            EXPECT_EQ(Observe(frame), start) << "a refused document changed the data set";
            EXPECT_TRUE(frame.Count(EventKind::ErrorMessage) > 0 || !trace.Errors().empty())
                << "a refused document says nowhere why";
            return;
        }
        ++accepted;
        // What the DTM now holds is a document that it takes again as it is.
        const Observed taken1 = Observe(frame);
        ASSERT_TRUE(frame.SetParameters(taken1.parameters)) << taken1.parameters;
        EXPECT_EQ(Observe(frame).parameters, taken1.parameters);
        ASSERT_TRUE(frame.SetParameters(sample));
        ASSERT_EQ(Observe(frame).parameters, start.parameters);
    });
    std::printf("%d of the damaged parameter documents were taken\n", accepted);
}

// The documents of a DTM's start: the device type that InitNew names, and the user that Config names. Each input goes
// to a new DTM; after a refusal the sound document still starts it as if nothing had happened.
TEST(FrameDocumentMutationLong, AStartDocumentIsTakenOrRefusedAndTheSoundOneStillStartsTheDtm)
{
    const CFrame reference;
    const DataSet fresh = reference.Save();
    const std::wstring deviceType = DeviceTypeDocument(reference.AskText(&IDtmInformation::GetInformation));
    const std::wstring user = UserInformationDocument(UserLevel::PlanningEngineer);

    CTraceReader trace;
    test::ForEachMutant(
        {deviceType, user}, test::Scaled(40, 10000), [&](const std::wstring& document, std::size_t second) {
            CFrame frame(CFrame::Unopened{});
            ASSERT_EQ(frame.As<IPersistStreamInit>()->InitNew(), S_OK);
            ASSERT_TRUE(frame.Ask(&IDtm::Environment, L"Positioner-1", frame.Site().Get()));
            trace.Skip();
            const auto step = [&](auto method, const std::wstring& sound, bool mutated) {
                const auto taken = Outcome([&] { return frame.Ask(method, mutated ? document : sound); });
                if (taken != true) {
                    EXPECT_FALSE(trace.Errors().empty()) << "a refused start document says nowhere why";
                    EXPECT_TRUE(frame.Ask(method, sound)) << "a refused start document spoilt the DTM";
                }
                return taken == true;
            };
            const bool typeTaken = step(&IDtm::InitNew, deviceType, second == 0);
            step(&IDtm::Config, user, second == 1);
            ASSERT_FALSE(HasFailure());
            EXPECT_EQ(frame.Status(L"state"), L"Configured");
            // A device type that the DTM took is kept as the frame gave it, and comes back as it was saved.
            const DataSet saved = frame.Save();
            if (second == 0 && typeTaken)
                EXPECT_TRUE(CFrame({.dataSet = saved}).Save() == saved);
            else
                EXPECT_TRUE(saved == fresh) << "the DTM is not the one that the sound documents make";
        });
}

// Documents that ask the DTM something: they may be answered or refused, but change nothing.
TEST(FrameDocumentMutationLong, AQuestionIsAnsweredOrRefusedAndChangesNothing)
{
    CFrame frame;
    const Observed start = Observe(frame);
    const std::wstring phase = OperationPhaseDocument();
    const std::wstring call = FunctionCallDocument(Function::Configuration);
    ASSERT_FALSE(frame.AskText(&IDtm::GetFunctions, phase).empty());
    ASSERT_FALSE(frame.AskText(&IDtmActiveXInformation::GetActiveXProgId, call).empty());

    test::ForEachMutant({phase, call}, test::Scaled(200, 10000), [&](const std::wstring& document, std::size_t second) {
        if (!second) {
            Outcome([&] { return !frame.AskText(&IDtm::GetFunctions, document).empty(); });
        } else {
            Outcome([&] { return !frame.AskText(&IDtmActiveXInformation::GetActiveXProgId, document).empty(); });
            Outcome([&] { return !frame.AskText(&IDtmDocumentation::GetDocumentation, document).empty(); });
        }
        EXPECT_EQ(Observe(frame), start);
    });
}
