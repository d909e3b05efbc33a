/*
 * Checks the memory that holds the parameters' values, and the registry that selects among
 * memories. Values from the device go into the live buffer; once a before image exists, typed
 * values wait in the working buffer until they are committed or dropped. GetValueText shows the
 * working value and GetRawData the live one, so the tests compare the two to see where a value
 * went. The later tests cover the lock between threads, hooks, and parameters that lead to other
 * parameters.
 */
#include "dtm/device_model/parameters/CValidatorBase.h"
#include "tests/dtm/device_model/parameters/ParameterFixture.h"

#include <functional>
#include <optional>
#include <thread>

using enum EValueType;
using testing::StrEq;
using testing::ThrowsMessage;

namespace {

// Adds one 16-bit number with id 7, observed by the recorder. The base class has built the factory
// by the time the member initializer uses it, and the number exists before the constructor body
// adds the observer.
class ParameterMemory : public ParameterFixture {
protected:
    ParameterMemory() { number.AddObserver(&recorder); }

    CNumericParameter& number = *factory.CreateNumericParameter(7, L"number", EUInt16);
};

} // namespace

TEST_F(ParameterMemory, AnnouncesEveryValueFromTheDeviceEvenAnUnchangedOne)
{
    number.AddDependentParameter(*factory.CreateNumericParameter(8, L"dependent", EUInt8));
    // Cleared so that the last check can tell that the device's value set a new time.
    number.SetTimestamp(0);
    // The number is already 0, yet the value is announced for it and for its dependent parameter,
    // and the observer is told as well.
    memory.SetRawValue(7, Bytes{0, 0});

    EXPECT_EQ(recorder.notifications, (Texts{L"100:7", L"100:8"}));
    EXPECT_EQ(recorder.changes, Texts{L"7 in Diagnosis"});
    EXPECT_GT(number.GetTimestamp(), 0);
}

TEST_F(ParameterMemory, TellsOnlyObserversOfAnEntryAndOnlyOfAChange)
{
    Enter(number, L"5");
    // The second entry equals the first, so the observer hears of one change. Entries do not go to
    // the notifier, unlike values from the device.
    Enter(number, L"5");
    EXPECT_EQ(recorder.changes.size(), 1u);
    EXPECT_TRUE(recorder.notifications.empty());
}

TEST_F(ParameterMemory, ReportsUnknownIdentifiersAndShortValuesWithoutAnnouncingThem)
{
    // An unknown id makes SetRawValue return without an exception, whereas GetPrimitiveParameter
    // throws for it.
    memory.SetRawValue(9, Bytes{1});
    EXPECT_THAT([&] { memory.GetPrimitiveParameter(9); }, ThrowsMessage<std::exception>(StrEq("Parameter is unknown")));
    // The value takes two bytes. One byte is refused before anything is stored, so the number
    // still reads 0.
    EXPECT_THROW(memory.SetRawValue(7, Bytes{1}), std::invalid_argument);
    EXPECT_EQ(number.GetValueText(), L"0");
    // Reusing an id is allowed but logged: from here on, looking up 7 leads to the new text
    // parameter and no longer to the number.
    const auto* successor = factory.CreateStringParameter(7, L"successor", EAscii, 2);

    EXPECT_EQ(memory.GetParameter(7), successor);
    EXPECT_THROW(memory.GetCheckedPrimitive(7), std::exception);
    EXPECT_TRUE(recorder.notifications.empty());
    EXPECT_EQ(recorder.log,
              (Texts{L"Access violation! Parameter with id 9 does not exist",
                     L"Access violation! Variable with id 9 does not exist",
                     L"Access violation! There is already a parameter with id 7 ! The old one was overwritten."}));
}

TEST_F(ParameterMemory, CollectsEntriesInTheBeforeImageUntilTheyAreMadeLive)
{
    // Without a before image there is nothing to commit, refresh or call modified, and all three
    // calls answer false.
    EXPECT_FALSE(memory.CopyBeforeImageToLive());
    EXPECT_FALSE(memory.RefreshBeforeImage());
    EXPECT_FALSE(memory.IsModified());

    memory.CreateBeforeImage();
    // With no edit waiting, the device's value shows in both buffers, so they stay equal.
    memory.SetRawValue(7, Bytes{3, 0});
    EXPECT_TRUE(memory.IsEqualToBeforeImage());

    // The edit 4 waits in the working buffer while the device's 3 goes to the live one: the text
    // reads 4 and the raw data 3, 0.
    Enter(number, L"4");
    memory.SetRawValue(7, Bytes{3, 0});
    EXPECT_EQ(number.GetValueText(), L"4");
    EXPECT_EQ(number.GetRawData(), (Bytes{3, 0}));
    EXPECT_EQ(memory.GetChangedParameters(), std::vector<ParameterId>{7});
    EXPECT_TRUE(registry.IsModified(Memory::Diagnosis));

    EXPECT_TRUE(memory.CopyBeforeImageToLive());
    EXPECT_EQ(number.GetRawData(), (Bytes{4, 0}));
    EXPECT_TRUE(memory.GetChangedParameters().empty());

    // Refreshing drops the uncommitted 5 and returns to the committed 4.
    Enter(number, L"5");
    EXPECT_TRUE(memory.RefreshBeforeImage());
    EXPECT_EQ(number.GetValueText(), L"4");
}

// The live buffer holds the committed values and the before image the edits over them: whatever replaces a committed
// value, from the device or whole, leaves the edit of a value waiting, and one value's commit leaves the others'.
TEST_F(ParameterMemory, KeepsAnEditWaitingWhateverReplacesTheCommittedValues)
{
    auto& other = *factory.CreateNumericParameter(8, L"other", EUInt16);
    memory.CreateBeforeImage();
    Enter(number, L"772"); // 04 03
    memory.SetRawValue(7, Bytes{9, 0});
    memory.SetRawValue(8, Bytes{9, 0});
    EXPECT_EQ(number.GetValueText(), L"772");
    EXPECT_EQ(number.GetRawData(), (Bytes{9, 0}));
    EXPECT_EQ(other.GetValueText(), L"9") << "a value without an edit takes the device's";

    // The new values share a byte with the edit: it is laid over them whole.
    CBinaryBuffer committed = memory.GetBuffer(EBuffer::Live);
    // The committed 4 is stored as 04 00 and the edit 772 as 04 03. They agree in the low byte, so
    // the edit has to be kept as a whole value and not as the bytes in which it differs.
    committed.WriteUInt16(4, number.GetValueWrapper().GetOffset());
    committed.WriteUInt16(6, other.GetValueWrapper().GetOffset());
    memory.SetLiveValues(committed);
    EXPECT_EQ(number.GetValueText(), L"772");
    EXPECT_EQ(number.GetRawData(), (Bytes{4, 0}));
    EXPECT_EQ(other.GetValueText(), L"6");
    EXPECT_EQ(memory.GetChangedParameters(), std::vector<ParameterId>{7});

    // Committing this value alone must not carry the other edit along: id 7 is still listed as
    // changed.
    Enter(other, L"5");
    other.GetValueWrapper().Commit();
    EXPECT_EQ(other.GetRawData(), (Bytes{5, 0}));
    EXPECT_EQ(memory.GetChangedParameters(), std::vector<ParameterId>{7});
    // Drops the waiting 772, which uncovers the committed 4 beneath it.
    EXPECT_TRUE(memory.RefreshBeforeImage());
    EXPECT_EQ(number.GetValueText(), L"4");
}

// The memory records which values hold an edit as they are made: an edit that equals the committed value, or comes to
// equal it, still waits, and whatever then replaces the committed value (the device, or values put back whole) leaves
// it for its commit.
TEST_F(ParameterMemory, AnEditEqualToTheCommittedValueStillWaits)
{
    memory.CreateBeforeImage();
    // A copy of the live values while the number is 0, used to reset each case and, in the second
    // one, as the values put back.
    const CBinaryBuffer zero = memory.GetBuffer(EBuffer::Live);
    struct Case {
        const char* name;
        // A case with a single edit leaves the second pointer null, and the loop skips it.
        const wchar_t* edits[2];
        // The committed value that the edit comes to equal, if any; then what replaces it.
        std::optional<Bytes> equalled;
        std::function<void()> replace;
    };
    const Case cases[] = {
        {"the device sends the edit's value, then another",
         {L"5"},
         Bytes{5, 0},
         [&] {
             memory.SetRawValue(7, Bytes{9, 0});
         }},
        {"the device sends the edit's value, then the earlier values are put back",
         {L"5"},
         Bytes{5, 0},
         [&] { memory.SetLiveValues(zero); }},
        {"an edit typed twice, then the device sends another",
         {L"5", L"6"},
         std::nullopt,
         [&] {
             memory.SetRawValue(7, Bytes{9, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        memory.SetLiveValues(zero);
        // Must follow SetLiveValues, which would leave an edit waiting; refreshing drops it, so
        // each case starts from 0 without an edit.
        memory.RefreshBeforeImage();
        for (const wchar_t* edit : c.edits)
            if (edit)
                Enter(number, edit);
        const std::wstring edited = number.GetValueText();
        if (c.equalled)
            memory.SetRawValue(7, *c.equalled);
        // In the cases with an equalled value both buffers now hold the same bytes, 5 and 0, so
        // comparing them could not show that an edit waits.
        EXPECT_TRUE(memory.IsModified());
        c.replace();

        EXPECT_EQ(number.GetValueText(), edited) << "the edit was taken away";
        EXPECT_EQ(memory.GetChangedParameters(), std::vector<ParameterId>{7});
        EXPECT_TRUE(memory.IsModified());
        EXPECT_TRUE(memory.CopyBeforeImageToLive());
        EXPECT_EQ(number.GetValueText(), edited);
        // The edits are below 256, so the low byte holds the number and the high byte is 0.
        EXPECT_EQ(number.GetRawData(), (Bytes{static_cast<std::uint8_t>(std::stoi(edited)), 0}));
        EXPECT_FALSE(memory.IsModified()) << "a commit ends the edit";
    }
}

// A value is edited while it differs from the committed one as it was typed: typed back, of any kind, it holds no edit,
// and follows the committed value from then on.
TEST_F(ParameterMemory, AValueTypedBackToTheCommittedOneHoldsNoEdit)
{
    auto& choice = *factory.CreateEnumParameter(20, L"choice", EEnum8);
    choice.AddPossibleValue(1, L"one");
    choice.AddPossibleValue(2, L"two");
    // Each case runs in this order: the device sends the committed value, a different one is
    // typed, the first is typed back, and the device sends another.
    struct Case {
        CParameterBase& parameter;
        Bytes committed;
        const wchar_t* typed;
        const wchar_t* typedBack;
        Bytes fromTheDevice;
    };
    // The bytes correspond to the texts beside them. The float 3 is 0x40400000 with its low byte
    // first. The date 2, 3, 120 is 2020-03-02, as years count from 1900. The 5 in the time's fifth
    // byte stands for five days.
    const Case cases[] = {
        {*factory.CreateNumericParameter(21, L"byte", EUInt8), {11}, L"17", L"11", {15}},
        {choice, {1}, L"2", L"1", {2}},
        {*factory.CreateNumericParameter(22, L"float", EFloat), {0, 0, 0x40, 0x40}, L"2.5", L"3", {0, 0, 0x80, 0x40}},
        {*factory.CreateStringParameter(23, L"packed", EPackedAscii, 8),
         {0x50, 0x14, 0x8E, 0x3F, 0x6C, 0x70},
         L"OTHER",
         L"TARNO610",
         {0x01, 0xF8, 0x3F, 0x01, 0xF8, 0x3F}},
        // What follows the text's first zero is no part of it, so typing the text back is no edit.
        {*factory.CreateStringParameter(24, L"text", EAscii, 6),
         {'S', 'N', 0, 'x', 'y', 0},
         L"SN-2",
         L"SN",
         {'S', 'N', '2', 0, 0, 0}},
        {*factory.CreateDateParameter(25, L"date"), {2, 3, 120}, L"2021-05-04", L"2020-03-02", {9, 9, 121}},
        {*factory.CreateTimeParameter(26, L"time", ETimeFormat::DaysAndTime),
         {0, 0, 0, 0, 5, 0},
         L"6Days-00:00:00.000",
         L"5Days-00:00:00.000",
         {0, 0, 0, 0, 7, 0}},
    };
    memory.CreateBeforeImage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter.GetName());
        const CValueWrapper& value = c.parameter.GetValueWrapper();
        memory.SetRawValue(c.parameter.GetId(), c.committed);
        // Taken from the stored value instead of the typed text, because the two can differ: a
        // text is shown with its whole stored length, so a typed SN comes back longer than two
        // characters.
        const std::wstring committed = value.GetValueText();
        Enter(c.parameter, c.typed);
        // Stops the test here if the first entry made no edit, since typing back would then prove
        // nothing.
        ASSERT_TRUE(value.IsEdited());
        Enter(c.parameter, c.typedBack);
        EXPECT_EQ(value.GetValueText(), committed);
        EXPECT_FALSE(value.IsEdited()) << "a value typed back still holds an edit";
        EXPECT_FALSE(memory.IsModified());
        EXPECT_TRUE(memory.IsEqualToBeforeImage());

        memory.SetRawValue(c.parameter.GetId(), c.fromTheDevice);
        // Compares the whole buffers, so an edit left behind by an earlier case would show up too.
        EXPECT_TRUE(memory.GetBuffer(EBuffer::Working).IsEqual(memory.GetBuffer(EBuffer::Live)))
            << "the value no longer follows the committed one";
    }
}

// While the values that an upload found may yet be put back, what it has read is not sure: a value typed equal to it
// is an edit, which waits over the values put back.
TEST_F(ParameterMemory, AValueTypedEqualToWhatMayBePutBackOnlyIsStillAnEdit)
{
    memory.CreateBeforeImage();
    const CBinaryBuffer found = memory.GetBuffer(EBuffer::Live);
    // From here until the release, a typed value has to equal both the live value and the one in
    // this copy to count as no edit.
    memory.HoldValuesToPutBack(found);
    memory.SetRawValue(7, Bytes{9, 0});
    // The live value is 9 but the held one is 0, so the entry is an edit. It therefore outlasts
    // the return of the live value to 0.
    Enter(number, L"9");
    EXPECT_TRUE(number.GetValueWrapper().IsEdited()) << "typed as the upload read it";
    memory.SetLiveValues(found);
    memory.ReleaseValuesToPutBack();
    EXPECT_EQ(number.GetValueText(), L"9");
    EXPECT_TRUE(memory.IsModified());

    memory.HoldValuesToPutBack(found);
    Enter(number, L"0");
    EXPECT_FALSE(number.GetValueWrapper().IsEdited()) << "typed back to a value that both hold";
    // The live value becomes 4 while the held one stays 0. Typing 0 now matches the held value
    // alone, which is not enough.
    memory.SetRawValue(7, Bytes{4, 0});
    Enter(number, L"0");
    EXPECT_TRUE(number.GetValueWrapper().IsEdited()) << "typed as the upload found it, which it read anew";
    memory.ReleaseValuesToPutBack();
    // After the release the live value alone counts, so typing 4 ends the edit.
    Enter(number, L"4");
    EXPECT_FALSE(memory.IsModified());
}

// One thread keeps overwriting a long text and moving the values while another reads it. Each
// write fills the text with a single character, so a read with two different characters has caught
// a write or a move halfway.
TEST_F(ParameterMemory, AReaderNeverSeesAValueThatIsHalfWrittenOrBeingMoved)
{
    auto& text = *factory.CreateStringParameter(1, L"text", EAscii, 4096);
    memory.CreateBeforeImage();
    std::atomic<bool> done = false;
    // The thread joins when it is destroyed at the end of the test and uses done, which is
    // declared before it and so outlives it.
    const std::jthread worker([&] {
        for (std::uint8_t fill = 0; !done; ++fill) {
            text.SetRawValue(Bytes(4096, fill));
            memory.CreateBeforeImage();
        }
    });
    // The loop uses EXPECT and checks for failure itself. A failing ASSERT would return before
    // done is set, and the join would then wait for ever.
    for (int i = 0; i < 2000 && !HasFailure(); ++i) {
        const std::wstring value = text.GetValueText();
        EXPECT_EQ(value.find_first_not_of(value.front()), value.npos);
    }
    done = true;
}

TEST_F(ParameterMemory, TheRegistryStandsForTheSelectedMemory)
{
    CBinaryBuffer otherBuffer;
    CVirtualMemory other(otherBuffer, recorder, L"Configuration", false);
    // The fixture has already registered its memory under this id, and an id can be taken only
    // once.
    EXPECT_FALSE(registry.AddMemory(other, Memory::Diagnosis));
    EXPECT_TRUE(registry.AddMemory(other, Memory::Configuration));
    // Registered memories share one lock.
    EXPECT_EQ(other.GetLock(), memory.GetLock());
    // With no memory selected a lookup throws; in a selected memory an id that is not there gives
    // null, as checked further down.
    EXPECT_THROW(registry.GetParameter(7), std::invalid_argument);

    registry.SelectMemory(Memory::Diagnosis);
    EXPECT_THAT([&] { registry.SelectMemory(3); }, ThrowsMessage<std::invalid_argument>(StrEq("Unknown IParameters!")));
    EXPECT_EQ(registry.GetParameter(7), &number);

    registry.SelectMemoryByName(other);
    EXPECT_EQ(registry.GetSelectedSetId(), Memory::Configuration);
    EXPECT_EQ(registry.GetParameter(7), nullptr);

    // Configuration is selected, yet the answer turns true when the Diagnosis memory gets its
    // before image: it does not depend on the selected memory alone.
    EXPECT_FALSE(registry.IsEqualToBeforeImage());
    memory.CreateBeforeImage();
    EXPECT_TRUE(registry.IsEqualToBeforeImage());
}

TEST_F(ParameterMemory, RunsHooksOnAChangeAndHeedsOnlyAValidatorThatEscalates)
{
    // The parameter takes ownership of the updater, so the count is kept outside it by reference
    // and can be read here.
    struct CCounter : CUpdaterBase {
        explicit CCounter(int& count) : CUpdaterBase(0), m_count(count) {}
        void Update() override { ++m_count; }
        int& m_count;
    };
    // Refuses every value and every attempt to deal with an invalid one, so the two flags passed
    // to SetValidator decide the result.
    struct CRefuser : CValidatorBase {
        CRefuser() : CValidatorBase(0) {}
        bool Validate(CPrimitiveParameter&, std::wstring&) override { return false; }
        bool OnInvalid(CPrimitiveParameter&) override { return false; }
    };
    int updates = 0;
    number.SetUpdater(std::make_unique<CCounter>(updates));
    Enter(number, L"1");
    memory.RunAllUpdaters();
    // One run came from the entry and one from RunAllUpdaters.
    EXPECT_EQ(updates, 2);

    std::wstring error;
    for (const bool enabled : {false, true})
        for (const bool escalates : {false, true}) {
            // The parameter owns its validator, so each pass hands over a new one. The refusal
            // counts only with both flags set; the other three combinations pass.
            number.SetValidator(std::make_unique<CRefuser>(), enabled, escalates);
            EXPECT_EQ(number.CheckRange(error), !(enabled && escalates));
        }
}

TEST_F(ParameterMemory, ArraysAndCollectionsLeadToTheirMembers)
{
    auto& wide = *factory.CreateNumericParameter(8, L"wide", EUInt32);
    auto& index = *factory.CreateIndexParameter(9, L"index", 3, 5);
    auto& array = *factory.CreateHARTIndexArray(10, L"array");
    // The first number is the key under which the element is found and the second the id of the
    // parameter it leads to.
    array.AddElement(3, 7, L"", L"");
    array.AddElement(5, 8, L"", L"");
    auto& group = *factory.CreateCollectionParameter(11, L"group");
    group.AddMember(0, 7, L"", L"");
    group.AddMember(1, 10, L"", L"");

    // The size counts elements, not the span of keys: the keys 3 and 5 make 2.
    EXPECT_EQ(array.GetRawSize(), 2u);
    // The new index leads to key 5 and so to parameter 8; the array hands out that parameter's own
    // storage.
    EXPECT_EQ(array.GetValuePointerAt(index), wide.GetValuePointer());
    EXPECT_EQ(group.GetValuePointerAt(0), number.GetValuePointer());

    // Key 4 lies between the two elements but has none of its own, so the lookup throws.
    index.SetIndex(4);
    EXPECT_THROW(array.GetValuePointerAt(index), std::runtime_error);
    // A key that is taken is refused and goes on leading to parameter 7.
    EXPECT_THROW(array.AddElement(3, 8, L"", L""), std::runtime_error);
    EXPECT_EQ(array.GetParameterIdAt(3), 7);
    // Member 1 is the array, which is not a primitive parameter and has no value pointer to give.
    EXPECT_THAT([&] { group.GetValuePointerAt(1); },
                ThrowsMessage<std::exception>(StrEq("Type is not transmittable.")));
    EXPECT_THAT([&] { memory.GetPrimitiveParameter(10); },
                ThrowsMessage<std::exception>(StrEq("Parameter is not of type primitive")));
    EXPECT_EQ(factory.CreateIndexParameter(12, L"index", 5, 0), nullptr);
}
