// A service of the DTM that fails for its user interface: it answers with the code and error information of the
// failure, and however often it is asked, it keeps nothing of the process.

#include "testbed/frame/CFrame.h"
#include "tests/support/Handles.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <optional>

using namespace testbed;

namespace {

enum class Stage { Enabled, Configured, Released };

/// A DTM in the stage the case asks for: enabled by its frame before any device type was accepted, configured with a
/// new data set, or configured and then released.
std::unique_ptr<CFrame> DtmIn(Stage stage)
{
    if (stage != Stage::Enabled) {
        auto frame = std::make_unique<CFrame>();
        if (stage == Stage::Released) {
            EXPECT_TRUE(frame->Close());
        }
        return frame;
    }
    auto frame = std::make_unique<CFrame>(CFrame::Unopened{});
    EXPECT_EQ(frame->As<IPersistStreamInit>()->InitNew(), S_OK);
    EXPECT_TRUE(frame->Ask(&IDtm::Environment, L"FV-101", frame->Site().Get()));
    return frame;
}

/// One failing call; it returns the HRESULT and checks the out value that the failure leaves.
using FailingCall = std::function<HRESULT(IDTMBaseServices&)>;

HRESULT GetDTMInfo(IDTMBaseServices& services)
{
    com::Bstr info;
    const HRESULT result = services.GetDTMInfo(info.Out());
    EXPECT_EQ(info.Str(), L"<DTMInfo/>");
    return result;
}

HRESULT GetItem(IDTMBaseServices& services)
{
    constexpr long kUntouched = 7;
    com::Variant value(kUntouched);
    const HRESULT result = services.GetItem(com::Bstr(L"LangId"), &value);
    EXPECT_EQ(V_VT(&value), VT_I4);
    EXPECT_EQ(V_I4(&value), kUntouched);
    return result;
}

HRESULT SetUnknownItem(IDTMBaseServices& services)
{
    VARIANT_BOOL handled = VARIANT_TRUE;
    const HRESULT result = services.SetItem(com::Bstr(L"NoSuchRequest"), com::Variant(L"1"), &handled);
    EXPECT_EQ(handled, VARIANT_FALSE);
    return result;
}

struct ErrorInformation {
    std::wstring description;
    GUID interfaceId{};
    bool hasSource = false;
};

/// Takes the error information that the last call left on this thread.
std::optional<ErrorInformation> TakeErrorInfo()
{
    com::Ptr<IErrorInfo> info;
    if (::GetErrorInfo(0, info.Out()) != S_OK || !info)
        return std::nullopt;
    ErrorInformation taken;
    com::Bstr description;
    com::Bstr source;
    info->GetDescription(description.Out());
    info->GetGUID(&taken.interfaceId);
    info->GetSource(source.Out());
    taken.description = description.Str();
    taken.hasSource = source.Get() != nullptr;
    return taken;
}

constexpr HRESULT kNotInitialized = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 528);
constexpr HRESULT kItemNotFound = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 524);

struct Case {
    const char* name;
    Stage stage;
    FailingCall call;
    HRESULT result;
    const wchar_t* description;
};

const Case kCases[] = {
    {"GetDTMInfo before a device type", Stage::Enabled, GetDTMInfo, kNotInitialized, L"Class is not initialized"},
    {"GetDTMInfo after the release", Stage::Released, GetDTMInfo, kNotInitialized, L"Class is not initialized"},
    {"GetItem after the release", Stage::Released, GetItem, kNotInitialized, L"Class is not initialized"},
    {"SetItem before a device type", Stage::Enabled, SetUnknownItem, kItemNotFound,
     L"Item was not found in the collection"},
    {"SetItem of an unknown key", Stage::Configured, SetUnknownItem, kItemNotFound,
     L"Item was not found in the collection"},
    {"SetItem after the release", Stage::Released, SetUnknownItem, kNotInitialized, L"Class is not initialized"},
};

} // namespace

TEST(FailedService, AnswersWithItsErrorAndKeepsNoHandleHoweverOftenItIsCalled)
{
    // The first calls may fill caches that the process keeps once; a handle kept by each call shows in the next 50.
    constexpr int kFirstCalls = 10;
    constexpr int kMoreCalls = 50;
    constexpr DWORD kMargin = 5;
    for (const Case& failure : kCases) {
        SCOPED_TRACE(failure.name);
        const auto frame = DtmIn(failure.stage);
        const auto services = frame->As<IDTMBaseServices>();

        EXPECT_EQ(failure.call(*services), failure.result);
        const auto info = TakeErrorInfo();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->description, failure.description);
        EXPECT_EQ(info->interfaceId, GUID_NULL);
        EXPECT_FALSE(info->hasSource) << "the error names no class";

        for (int call = 1; call < kFirstCalls; ++call)
            failure.call(*services);
        const DWORD first = test::CountHandles();
        for (int call = 0; call < kMoreCalls; ++call)
            failure.call(*services);
        EXPECT_LE(test::CountHandles(), first + kMargin) << "after " << kFirstCalls << " calls: " << first;
    }
}
