#include "dtm/core/CPutValues.h"

#include <gmock/gmock.h>

namespace {

using Bytes = CPutValues::Bytes;

constexpr ParameterId kWindow = 7;
constexpr std::uint8_t kPositioners = 15;

struct Case {
    const char* name;
    std::vector<std::uint8_t> puts;
    std::optional<std::uint8_t> readAfterFirstPut; ///< a read brings the positioner's value in between
    std::optional<std::uint8_t> before;            ///< what a refused write puts back; none when nothing is to be
};

const Case kCases[] = {
    {"one put", {25}, std::nullopt, kPositioners},
    {"two puts", {25, 30}, std::nullopt, kPositioners},
    {"put back as it was", {25, kPositioners}, std::nullopt, std::nullopt},
    {"a read since the first put", {25, 30}, 17, 17},
    {"nothing put", {}, std::nullopt, std::nullopt},
};

// A parameter of one byte in the model, into which a window puts and which a read may change.
TEST(PutValues, AWriteTakesWhatThePositionerHeldBeforeThePutsSinceItsLastValue)
{
    for (const Case& test : kCases) {
        CPutValues puts;
        std::uint8_t model = kPositioners;
        for (std::size_t i = 0; i < test.puts.size(); ++i) {
            if (i == 1 && test.readAfterFirstPut)
                model = *test.readAfterFirstPut;
            puts.Record(
                kWindow, [&] { return Bytes{model}; }, [&] { model = test.puts[i]; });
        }
        const std::optional<CPutValues::Put> put = puts.Take(kWindow);
        ASSERT_EQ(put.has_value(), test.before.has_value()) << test.name;
        if (put) {
            EXPECT_EQ(put->before, Bytes{*test.before}) << test.name;
            EXPECT_EQ(put->after, Bytes{model}) << test.name;
        }
        EXPECT_FALSE(puts.Take(kWindow)) << test.name << ": a second write has nothing to take back";
    }
}

} // namespace
