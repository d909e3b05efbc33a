// A download and a window's write of one of its parameters, one waiting as the other is asked for: the one asked last
// gives the positioner its value. A download and a single write go before what waits, but not before a request that
// sends one of their values, so the two go in the order asked, and the data set stays what the frame downloaded.
#include "common/CParameterListBuilder.h"
#include "tests/system/ConnectedDtm.h"

namespace {

using namespace testing;

/// A limit that the download writes with its own command, beside others.
constexpr ParameterId kLimit = Param::PSHighStartLimit;
constexpr double kDataSets = 1;
constexpr double kPositioners = 5;
constexpr double kWindows = 2;
constexpr wchar_t kWindowsText[] = L"2";

/// The requests of the table, each carrying the limit.
enum class Ask { Download, SingleWrite, KeptWrite, List, ListNamingTheValue };

struct Order {
    const char* name;
    Ask first; ///< waits behind a read on its way as the second is asked for
    Ask second;
};

void PrintTo(const Order& order, std::ostream* out)
{
    *out << order.name;
}

const Order kOrders[] = {
    {"ASingleWriteThenADownload", Ask::SingleWrite, Ask::Download},
    {"AKeptWriteThenADownload", Ask::KeptWrite, Ask::Download},
    {"AListThenADownload", Ask::List, Ask::Download},
    {"AListNamingTheValueThenADownload", Ask::ListNamingTheValue, Ask::Download},
    {"ADownloadThenASingleWrite", Ask::Download, Ask::SingleWrite},
    {"ADownloadThenAList", Ask::Download, Ask::List},
};

class ADownloadAndAWrite : public ConnectedDtm, public WithParamInterface<Order> {
protected:
    void SetUp() override
    {
        device.Set(kLimit, kPositioners);
        GoOnline();
        ASSERT_TRUE(RequestRead({kLimit}));
        Settle();
        ASSERT_EQ(ModelNumber(kLimit, Memory::Configuration), kDataSets);
        ASSERT_EQ(ModelNumber(kLimit), kPositioners);
    }

    /// The window puts its value and asks for its write, as a page does; a download is the frame's.
    void Make(Ask ask)
    {
        if (ask == Ask::Download) {
            m_download = frame.NewInvokeId();
            ASSERT_TRUE(frame.Ask(&IDtmOnlineParameter::DownloadRequest, m_download, L"FDT"));
            return;
        }
        com::Bstr answer;
        ASSERT_EQ(frame.As<IDTMParameterAccess>()->SetEngineeringValue(Memory::Diagnosis, kLimit,
                                                                       com::Bstr(kWindowsText), answer.Out()),
                  S_OK);
        ASSERT_EQ(answer.Str(), L"");
        const std::wstring single = std::to_wstring(kLimit);
        switch (ask) {
        case Ask::SingleWrite: m_write = Numbered(RequestType::WriteParameter, single); break;
        case Ask::KeptWrite: m_write = Numbered(RequestType::KeptWriteParameter, single); break;
        case Ask::List:
            m_write = Numbered(RequestType::WriteList, CParameterListBuilder().AddParameter(kLimit, L"").GetXml());
            break;
        default:
            m_write =
                Numbered(RequestType::WriteList, CParameterListBuilder().AddParameter(kLimit, kWindowsText).GetXml());
            break;
        }
    }

    std::vector<double> LimitsWritten() const
    {
        std::vector<double> written;
        for (const testbed::VariableWrite& write : device.Writes()) {
            if (write.id == kLimit)
                written.push_back(write.value);
        }
        return written;
    }

    std::wstring m_download;
    RequestNumber m_write = 0;
};

TEST_P(ADownloadAndAWrite, LeaveThePositionerWithTheValueAskedLast)
{
    const testbed::CEventWatch watch(*frame.Site());
    HoldWorker();
    Make(GetParam().first);
    Make(GetParam().second);
    ReleaseWorker();
    Settle();
    const auto finished = [&] {
        return watch.Find([&](const testbed::FrameEvent& event) {
            return event.kind == testbed::EventKind::DownloadFinished && event.subject == m_download;
        });
    };
    ASSERT_TRUE(testbed::PumpUntil([&] { return finished().has_value(); }));

    const double last = GetParam().second == Ask::Download ? kDataSets : kWindows;
    EXPECT_EQ(device.Get(kLimit), last);
    ASSERT_THAT(LimitsWritten(), Not(IsEmpty()));
    EXPECT_EQ(LimitsWritten().back(), last) << "the value asked last went last";
    EXPECT_EQ(ModelNumber(kLimit), last) << "the model holds what the positioner holds";
    EXPECT_EQ(ModelNumber(kLimit, Memory::Configuration), kDataSets) << "the data set is what the frame downloaded";
    EXPECT_TRUE(finished()->flag);
    EXPECT_THAT(Ends({m_write}), ElementsAre(Told(Notification::RequestEnded, m_write)));
}

INSTANTIATE_TEST_SUITE_P(Writes, ADownloadAndAWrite, ValuesIn(kOrders),
                         [](const TestParamInfo<Order>& info) { return std::string(info.param.name); });

} // namespace
