// Damaged data sets, made from one that the DTM saved: each is loaded or refused, and a refused one leaves no trace.

#include "testbed/frame/CFrame.h"
#include "testbed/frame/CTraceReader.h"
#include "tests/support/Mutator.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

using namespace testbed;
using namespace testing;

namespace {

constexpr wchar_t kTag[] = L"//DtmDevice/@fdt:tag";
constexpr wchar_t kDataSetStates[][16] = {L"default", L"validModified", L"invalidModified", L"allDataLoaded"};

/// What a frame can see of a loaded data set.
struct Observed {
    DataSet saved;
    bool dirty;
    std::wstring state;
    std::wstring modifiedInDevice;
};

Observed Observe(const CFrame& frame)
{
    return {frame.Save(false), frame.IsDirty(), frame.Status(L"dataSetState"), frame.Status(L"modifiedInDevice")};
}

/// The stream is mostly texts, which show a difference better than bytes do.
std::wstring AsText(const DataSet& bytes)
{
    return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
}

/// A data set with some of everything that the DTM keeps: a tag, an address, a changed device parameter.
DataSet Sample()
{
    CFrame frame;
    std::wstring parameters = WithXmlValue(frame.Parameters(), kTag, L"FV-101 <\"&'>");
    parameters = WithXmlValue(parameters, L"//SlaveAddress/@slaveAddress", L"9");
    if (!frame.SetParameters(parameters))
        throw std::runtime_error("the sample's parameters were refused");
    return frame.Save();
}

} // namespace

// Each input goes to a new DTM, as a frame hands a stored data set to the DTM that it has just created.
TEST(DataSetMutationLong, EachDamagedStreamIsLoadedWholeOrRefusedWithoutATrace)
{
    const DataSet sample = Sample();
    const DataSet fresh = CFrame().Save();
    CTraceReader trace;
    int accepted = 0;
    test::ForEachMutant(sample, test::Shape::Binary, test::Scaled(40, 10000), [&](const DataSet& input) {
        CFrame frame(CFrame::Unopened{});
        trace.Skip();
        const HRESULT result = frame.Load(input);
        ASSERT_THAT(result, AnyOf(S_OK, E_FAIL));
        if (FAILED(result)) {
            EXPECT_FALSE(trace.Errors().empty()) << "a refused data set says nowhere why";
            frame.Open();
            EXPECT_EQ(AsText(frame.Save()), AsText(fresh)) << "a refused data set left something in the DTM";
            return;
        }
        ++accepted;
        // What was loaded is a data set like any other: it names a known state and saves as it loads.
        ASSERT_TRUE(frame.Ask(&IDtm::Environment, L"FV", frame.Site().Get()));
        ASSERT_TRUE(frame.Ask(&IDtm::Config, UserInformationDocument(UserLevel::PlanningEngineer)));
        const Observed loaded = Observe(frame);
        EXPECT_THAT(kDataSetStates, Contains(loaded.state));
        EXPECT_THAT(loaded.modifiedInDevice, AnyOf(L"0", L"1"));
        const CFrame again({.dataSet = loaded.saved});
        EXPECT_TRUE(Observe(again).saved == loaded.saved);
        EXPECT_EQ(again.Parameters(), frame.Parameters());
    });
    std::printf("%d of the damaged data sets were loaded\n", accepted);
}
