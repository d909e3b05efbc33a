#include "dtm/core/CRequestQueue.h"
#include "dtm/runtime/MessagePump.h"

#include <gmock/gmock.h>

#include <mutex>

namespace {

using testing::ElementsAre;

constexpr DWORD kPatience = 30000;

/// Requests of what is owed and of the user's, on a clock that stands still: a pause ends only when it is cut short.
class RequestQueue : public testing::Test {
protected:
    CommandRequest Owed(const wchar_t* name, std::uint64_t serial) const
    {
        return {.kind = CommandRequest::Kind::OwedWrite, .text = name, .serial = serial, .values = m_values};
    }
    CommandRequest UsersList(const wchar_t* name) const
    {
        return {.text = name, .type = RequestType::WriteList, .values = m_values};
    }

    bool Ran(const std::wstring& name)
    {
        const std::scoped_lock lock(m_lock);
        return std::ranges::count(m_done, name) > 0;
    }
    std::vector<std::wstring> Done()
    {
        const std::scoped_lock lock(m_lock);
        return m_done;
    }

    CRequestQueue queue{[this](const CommandRequest& request) {
                            const std::scoped_lock lock(m_lock);
                            m_done.push_back(request.text);
                        },
                        [] { return CRequestQueue::Queue::Clock::time_point{}; }};

private:
    const std::shared_ptr<const RequestValues> m_values = RequestValues::Of({Param::ControlEnable});
    std::mutex m_lock;
    std::vector<std::wstring> m_done;
};

// A try of an owed write that waits for its time goes at once, in its place, when a request of the user's that shares a
// value with it comes to its turn; another sending of what is owed, which may be one that writes nothing any more, does
// not cut its pause short.
TEST_F(RequestQueue, ATryThatWaitsForItsTimeGoesFirstForTheUsersWriteOfItsValuesOnly)
{
    ASSERT_TRUE(queue.PushLater(Owed(L"try", 1), std::chrono::hours(1)));
    ASSERT_TRUE(queue.Push(Owed(L"another sending", 2)));
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return Ran(L"another sending"); }, kPatience));
    EXPECT_FALSE(Ran(L"try"));

    ASSERT_TRUE(queue.Push(UsersList(L"user's list")));
    ASSERT_TRUE(WaitUntilWithMessagePump([&] { return Ran(L"user's list"); }, kPatience));
    EXPECT_THAT(Done(), ElementsAre(L"another sending", L"try", L"user's list"));
    queue.Stop(true);
}

} // namespace
