/*
 * Checks how whatever is thrown becomes a CBaseException or a trace entry, how the trail of
 * locations is built, and how error texts are looked up and passed to COM. Thrown hands back the
 * converted exception for inspection, while TraceFailures keeps it from the caller and writes the
 * log.
 */
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/IBaseExceptionAdapter.h"
#include "platform/com/Bstr.h"
#include "platform/com/Ptr.h"
#include "tests/dtm/runtime/RuntimeFixture.h"

using namespace test;
using testing::HasSubstr;
using testing::StartsWith;

// The offsets count source lines: + 1 is the throw directly below, + 3 the WithLocation call. A
// line added in between, even a comment, makes the trail test fail. The return type and the
// parameter of Outer do not appear in the trail.
struct Layers {
    static constexpr int kInnerLine = __LINE__ + 1;
    static void Inner() { throw CBaseException(Here(), ErrorCode::Busy); }
    static constexpr int kOuterLine = __LINE__ + 3;
    static std::vector<int> Outer(int)
    {
        WithLocation(Inner);
        return {};
    }
};

namespace {

struct Adapter : IBaseExceptionAdapter {
    ErrorCode GetErrorCode() const override { return ErrorCode::Timeout; }
    std::wstring GetLocation() const override { return L"elsewhere"; }
    std::wstring GetDescription() const override { return L"slow"; }
};

TEST(CatchRule, TellsSixKindsApartInExceptionAndTrace)
{
    // The message of the COM row counts from 0x80040200, so 0x80040203 reads as error #3.
    const struct {
        void (*work)();
        int code;
        const wchar_t* errorText;
        const wchar_t* description;
        const char* entry;
    } kinds[] = {
        {[] { throw CBaseException(L"origin", ErrorCode::InvalidKey, L"key"); }, 523, L"Invalid Key", L"key",
         "TAG\norigin\nInvalid Key\nkey\n"},
        {[] { throw com::Error(0x80040203, L"bad", L"frame"); }, 549, L"Catched COM wrapper exception",
         L"Report:\nDescription: bad\nError Message: IDispatch error #3\nSource: frame\n",
         ")\nCOM exception\nReport:\nDescription: bad\n"},
        {[] { throw com::Bstr(L"words"); }, 512, L"words", L"", ")\nwords\n\n"},
        {[] { throw std::runtime_error("oops"); }, 550, L"Catched standard C++ exception", L"oops",
         ")\nC++ Exception\noops\n"},
        {[] { throw Adapter(); }, 565, L"Timeout", L"slow",
         "TAG\nelsewhere\nIBaseExceptionAdapter Exception, ErrorCode=565\nslow\n"},
        {[] { throw 1; }, 516, L"Unknwon error", L"", ")\nUnhandled Exception\n\n"},
    };
    const TraceLog log;
    for (const auto& kind : kinds) {
        const CBaseException exception = Thrown(kind.work);
        EXPECT_EQ(static_cast<int>(exception.GetErrorCode()), kind.code);
        EXPECT_EQ(exception.GetErrorText(), kind.errorText);
        EXPECT_EQ(exception.GetDescription(), kind.description);
        EXPECT_FALSE(TraceFailures(L"TAG", kind.work));
        EXPECT_THAT(log.Text(), HasSubstr(kind.entry));
    }
    // Six entries for six kinds: TraceFailures writes one each, and Thrown adds none.
    EXPECT_EQ(log.Errors(), 6);
    // Four kinds bring no location, so the place in this test stands in; the other two bring
    // origin and elsewhere.
    EXPECT_EQ(log.Count("TAG\n (.\\ExceptionTest:"), 4);
}

TEST(CatchRule, TheTrailNamesEachOperationWithTheInnermostLast)
{
    const std::wstring trail = Thrown([] { Layers::Outer(0); }).GetLocation();
    // Cuts off the first line, the outermost entry, and leaves Outer followed by Inner.
    EXPECT_EQ(trail.substr(trail.find(L'\n') + 1),
              L"Layers::Outer (.\\ExceptionTest:" + std::to_wstring(Layers::kOuterLine) +
                  L")\nLayers::Inner (.\\ExceptionTest:" + std::to_wstring(Layers::kInnerLine) + L")");
}

TEST(BaseException, TheLanguageFileOverridesTheBuiltInText)
{
    const CBaseException rejected(L"here", ErrorCode::RejectedByStateMachine, L"why");
    // %s is the location, %m the text and %d the description. The first %m is replaced and the
    // second stays.
    EXPECT_EQ(rejected.Format(L"%s: %m (%d) %m"), L"here: Operation rejected by the state machine (why) %m");
    // What is filled in is not searched again.
    EXPECT_EQ(CBaseException(L"at %m", L"100%done", L"in %s").Format(L"%d|%m|%s|%d"), L"in %s|100%done|at %m|%d");
    // The text is looked up when asked for, since rejected was built before the language was set.
    // Its code 525 is part of the key, and 1031 selects the locale de.
    GetLanguageSupport().SetLanguageFromString(L"<t><languages><language lcid='1031' code='de'/></languages>"
                                               L"<e key='ERROR_TEXT_525'><locale code='de'>Nein</locale></e></t>",
                                               L"1031");
    EXPECT_EQ(rejected.GetErrorText(), L"Nein");
    EXPECT_EQ(CBaseException(L"", ErrorCode(600)).GetErrorText(), L"_not_found_");
}

TEST(BaseException, ReachesComCallersAsErrorInformation)
{
    // The code 548 is 0x224, which added to 0x80040000 gives the result. With no description of
    // its own, the exception passes on its error text.
    const HRESULT result = CBaseException(L"", ErrorCode::GitRegistrationFailed).SetErrorInfo(CLSID_NULL, IID_IStream);
    EXPECT_EQ(result, HRESULT(0x80040224));
    EXPECT_EQ(com::Error::FromErrorInfo(result).Description(),
              L"Interface cannot be registered to the global interface table");
}

} // namespace
