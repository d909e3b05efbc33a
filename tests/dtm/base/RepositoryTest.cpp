/*
 * Checks the repository of named values against a fixed byte sequence in both directions, then the
 * stream wrapper's handling of single values. Saving must produce exactly the bytes that loading
 * accepts, so a change to the stored form shows up here before it makes existing data unreadable.
 */
#include "dtm/base/CRepository.h"

#include "dtm/base/CStreamWrapper.h"
#include "testbed/frame/MemoryStream.h"

#include <gmock/gmock.h>

using testbed::MakeMemoryStream;

namespace {

// clang-format off
const std::vector<std::uint8_t> kStored = {
    3, 0, 0, 0,                                         // entries
    2, 0, 0, 0, 'B', 0, 3, 0, 0xFE, 0xFF, 0xFF, 0xFF,   // B: the number -2
    2, 0, 0, 0, 'a', 0, 8, 0, 4, 0, 0, 0, 'x', 0, 0, 0, // a: the text "x" with its terminator
    4, 0, 0, 0, 'a', 0, 'a', 0, 11, 0, 0xFF, 0xFF,      // aa: true
};
// clang-format on

} // namespace

TEST(Repository, IsStoredInTheOrderOfItsNames)
{
    CRepository repository;
    // Inserted in the reverse of the stored order. Names compare by character code, so B (0x42)
    // comes before a (0x61), and a before aa.
    repository.Set(L"aa", com::Variant(true));
    repository.Set(L"a", com::Variant(L"x"));
    repository.Set(L"B", com::Variant(-2));
    const auto stream = MakeMemoryStream();
    CStreamWrapper out(stream);
    repository.Save(out);
    EXPECT_EQ(testbed::ContentOf(*stream), kStored);
}

TEST(Repository, LoadingKeepsOtherEntriesAndRefusesAnyTruncation)
{
    CRepository repository;
    repository.Set(L"kept", com::Variant(1));
    CStreamWrapper in(MakeMemoryStream(kStored));
    repository.Load(in);
    EXPECT_FALSE(repository.IsDirty());
    EXPECT_EQ(repository.Get(L"B").lVal, -2);
    EXPECT_EQ(repository.Get(L"a").Str(), L"x");
    EXPECT_TRUE(repository.Contains(L"kept"));
    // Names are case-sensitive: B was loaded, but b is unknown and throws.
    EXPECT_THROW(repository.Get(L"b"), std::runtime_error);

    // Cuts the 44 bytes at every length from 0 to 43, so the end falls once inside each count,
    // name, type and value.
    for (std::size_t size = 0; size < kStored.size(); ++size) {
        CStreamWrapper cut(MakeMemoryStream(std::span(kStored).first(size)));
        EXPECT_ANY_THROW(CRepository().Load(cut)) << size;
    }
}

TEST(Repository, EveryKindOfValueComesBackWithItsType)
{
    // 200 does not fit a signed byte, so reading VT_UI1 with the wrong sign would give -56.
    const com::Variant number(200);
    for (const com::Variant& value :
         {com::Variant(), com::Variant(L""), com::Variant(0.1), number.As(VT_UI1), number.As(VT_CY),
          number.As(VT_DECIMAL), com::Variant(static_cast<IUnknown*>(nullptr))}) {
        CStreamWrapper stream(MakeMemoryStream());
        stream.WriteVariant(value);
        stream.FindInitialReadPosition();
        const com::Variant read = stream.ReadVariant();
        ASSERT_EQ(read.vt, value.vt);
        // A null interface pointer has no text to compare; its type is all that can be checked.
        if (value.vt != VT_UNKNOWN) {
            EXPECT_EQ(read.Str(), value.Str());
        }
    }
}
