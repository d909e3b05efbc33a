/*
 * Makes damaged copies of valid samples, repeatable from a seed and an index, and hands them to a
 * check. The ForEachMutant overloads end in Run, which builds a fresh CMutator for each index,
 * mutates a copy of the sample and calls the check under a trace. CMutator passes itself to
 * Change, where a Changer edits the units in place and notes what it did. Adding, dropping or
 * reordering a random draw changes which input an index stands for.
 */
#include "tests/support/Mutator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <optional>
#include <string_view>

namespace test {
namespace {

// Fixed, so that runs without TARNO_MUTATION_SEED all see the same inputs.
constexpr std::uint64_t kDefaultSeed = 610;

// Numbers that readers tend to trust too far, and texts that are no numbers at all.
constexpr std::string_view kExtremeNumbers[] = {
    "0",          "-0",         "-1",
    "1e308",      "-1e308",     "1e-320",
    "nan",        "-nan",       "inf",
    "-inf",       "255",        "256",
    "65535",      "65536",      "-32769",
    "2147483647", "2147483648", "-2147483649",
    "4294967295", "4294967296", "18446744073709551616",
    "0.5",        "1e9",        "99999999999999999999999999999999",
    "0x7FFFFFFF",
};
constexpr std::string_view kNoNumbers[] = {"", " ", "x", "1,5", "--1", "1e", ".", "+", "1 2", "\xC3\xA9", "&amp;"};

constexpr std::uint8_t kExtremeBytes[] = {0x00, 0xFF, 0x7F, 0x80, 0x01, 0xFE};
constexpr std::uint32_t kExtremeWords[] = {0, 1, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF, 0xFFFFFFFE, 0x10000};
// Besides the limits, lone surrogates and the characters that open markup, an entity or a quoted
// value.
constexpr wchar_t kExtremeUnits[] = {0x0000, 0xFFFF, 0xD800, 0xDFFF, 0xFFFE, 0x007F, 0x0080, L'<', L'&', L'\''};

// An unset or empty variable gives the fallback. Text that does not start with a decimal number
// gives 0, as wcstoull does.
std::uint64_t FromEnvironment(const wchar_t* name, std::uint64_t otherwise)
{
    const wchar_t* value = ::_wgetenv(name);
    return value && *value ? std::wcstoull(value, nullptr, 10) : otherwise;
}

// Optional, because 0 is a valid index and must differ from "not set".
std::optional<std::uint64_t> OnlyIndex()
{
    const wchar_t* value = ::_wgetenv(L"TARNO_MUTATION_INDEX");
    if (!value || !*value)
        return std::nullopt;
    return std::wcstoull(value, nullptr, 10);
}

/// The changes, on a sequence of bytes or of UTF-16 units.
template <class Unit>
class Changer {
public:
    using Units = std::vector<Unit>;

    Changer(CMutator& random, Units& units, std::string& changes) : m_random(random), m_units(units), m_changes(changes)
    {
    }

    // Each edit that finds too few units falls back on Insert or Truncate, which cope with an
    // empty sequence, so an edit is made whatever the size.
    void Binary()
    {
        switch (m_random.Below(9)) {
        case 0: return FlipBit();
        case 1: return ReplaceUnit(true);
        case 2: return ReplaceUnit(false);
        case 3: return Truncate();
        case 4: return Insert();
        case 5: return Remove();
        case 6: return DuplicateChunk();
        case 7: return MoveChunk();
        default: return ReplaceWord();
        }
    }

    // An edit that finds no line, number, tag or attribute to work on goes to Binary. Binary never
    // comes back here, so the fallbacks cannot loop.
    void Text()
    {
        switch (m_random.Below(10)) {
        case 0: return SwapLines();
        case 1: return DuplicateLine();
        case 2: return DropLine();
        case 3: return ReplaceNumber(true);
        case 4: return ReplaceNumber(false);
        case 5: return ChangeTag(true);
        case 6: return ChangeTag(false);
        case 7: return ChangeAttribute(true);
        case 8: return ChangeAttribute(false);
        default: return Binary();
        }
    }

private:
    // Without end the result indexes an existing unit, so callers rule out an empty sequence
    // first. With end it may also be the place behind the last unit, which suits only an
    // insertion.
    std::size_t Position(bool end = false) { return m_random.Below(m_units.size() + (end ? 1 : 0)); }
    // From 1 to the smaller of most and 64; callers that take units away still clip it to what is
    // left behind their position.
    std::size_t Length(std::size_t most) { return 1 + m_random.Below(std::min<std::size_t>(most, 64)); }

    void Note(const std::string& what, std::size_t at, std::size_t count = 1)
    {
        // Several changes are joined in the order they were made, such as "bit 3 flipped at 7;
        // removed at 2 (5)". A later position counts in the sequence as the earlier changes left
        // it.
        m_changes += (m_changes.empty() ? "" : "; ") + what + " at " + std::to_string(at) +
                     (count == 1 ? "" : " (" + std::to_string(count) + ")");
    }

    void FlipBit()
    {
        if (m_units.empty())
            return Insert();
        const std::size_t at = Position();
        const unsigned bit = static_cast<unsigned>(m_random.Below(8 * sizeof(Unit)));
        // Exclusive or with a single set bit always alters the unit, unlike a random replacement,
        // which may draw the old value.
        m_units[at] = static_cast<Unit>(m_units[at] ^ (1u << bit));
        Note("bit " + std::to_string(bit) + " flipped", at);
    }

    void ReplaceUnit(bool extreme)
    {
        if (m_units.empty())
            return Insert();
        const std::size_t at = Position();
        m_units[at] = extreme ? ExtremeUnit() : static_cast<Unit>(m_random.Next());
        Note(extreme ? "extreme unit" : "random unit", at);
    }

    Unit ExtremeUnit()
    {
        if constexpr (sizeof(Unit) == 1)
            return kExtremeBytes[m_random.Below(std::size(kExtremeBytes))];
        else
            return kExtremeUnits[m_random.Below(std::size(kExtremeUnits))];
    }

    // A little-endian 32-bit field, for the counts and lengths of a binary format.
    void ReplaceWord()
    {
        // Four bytes or two UTF-16 units make up the field.
        constexpr std::size_t kUnits = 4 / sizeof(Unit);
        if (m_units.size() < kUnits)
            return Truncate();
        // Only offsets that are multiples of the field size are hit, as counted from the start.
        // With 10 bytes there are two whole fields, so the offset is 0 or 4 and the last two bytes
        // stay.
        const std::size_t at = m_random.Below(m_units.size() / kUnits) * kUnits;
        std::uint32_t word = kExtremeWords[m_random.Below(std::size(kExtremeWords))];
        // The lowest part is written first and the rest shifted down: 0x7FFFFFFF becomes the bytes
        // FF FF FF 7F.
        for (std::size_t i = 0; i < kUnits; ++i, word >>= 8 * sizeof(Unit))
            m_units[at + i] = static_cast<Unit>(word);
        Note("extreme word", at);
    }

    void Truncate()
    {
        // The new size is below the old one, so at least one unit goes, and 0 is possible. An
        // empty sequence stays empty, which makes this a valid last resort for ReplaceWord.
        const std::size_t size = m_units.empty() ? 0 : m_random.Below(m_units.size());
        Note("cut", size);
        m_units.resize(size);
    }

    void Insert()
    {
        const std::size_t at = Position(true);
        const std::size_t count = Length(16);
        // Every unit goes in at the same index, so the last one drawn ends up first. begin() is
        // asked for again in each round because an insertion may move the storage.
        for (std::size_t i = 0; i < count; ++i)
            m_units.insert(m_units.begin() + static_cast<std::ptrdiff_t>(at),
                           m_random.Below(2) ? ExtremeUnit() : static_cast<Unit>(m_random.Next()));
        Note("inserted", at, count);
    }

    void Remove()
    {
        if (m_units.empty())
            return Insert();
        const std::size_t at = Position();
        // Clipped at the end: at position 8 of 10 units, at most 2 are removed.
        const std::size_t count = std::min(Length(m_units.size()), m_units.size() - at);
        m_units.erase(m_units.begin() + static_cast<std::ptrdiff_t>(at),
                      m_units.begin() + static_cast<std::ptrdiff_t>(at + count));
        Note("removed", at, count);
    }

    void DuplicateChunk()
    {
        if (m_units.empty())
            return Insert();
        const std::size_t from = Position();
        const std::size_t count = std::min(Length(m_units.size()), m_units.size() - from);
        // Copied out first, because a vector must not insert a range of its own elements.
        const Units chunk(m_units.begin() + static_cast<std::ptrdiff_t>(from),
                          m_units.begin() + static_cast<std::ptrdiff_t>(from + count));
        // The target may lie inside the chunk itself; the copy is then put in the middle of the
        // original.
        const std::size_t to = Position(true);
        m_units.insert(m_units.begin() + static_cast<std::ptrdiff_t>(to), chunk.begin(), chunk.end());
        Note("chunk of " + std::to_string(from) + " doubled", to, count);
    }

    void MoveChunk()
    {
        // A single unit has nothing to be moved past, so the edit would change nothing.
        if (m_units.size() < 2)
            return Insert();
        const std::size_t from = Position();
        const std::size_t count = std::min(Length(m_units.size()), m_units.size() - from);
        const Units chunk(m_units.begin() + static_cast<std::ptrdiff_t>(from),
                          m_units.begin() + static_cast<std::ptrdiff_t>(from + count));
        m_units.erase(m_units.begin() + static_cast<std::ptrdiff_t>(from),
                      m_units.begin() + static_cast<std::ptrdiff_t>(from + count));
        // Drawn only after the chunk is gone, so that the place is valid in the shortened
        // sequence. It may be the old place again, and then the sequence is as before.
        const std::size_t to = Position(true);
        m_units.insert(m_units.begin() + static_cast<std::ptrdiff_t>(to), chunk.begin(), chunk.end());
        Note("chunk of " + std::to_string(from) + " moved", to, count);
    }

    // Lines, each with its line end.
    std::vector<std::pair<std::size_t, std::size_t>> Lines() const
    {
        std::vector<std::pair<std::size_t, std::size_t>> lines;
        for (std::size_t begin = 0; begin < m_units.size();) {
            const auto end = std::find(m_units.begin() + static_cast<std::ptrdiff_t>(begin), m_units.end(), Unit('\n'));
            // Pairs are start and length. "a\nb" gives (0, 2) and (2, 1); a line feed at the very
            // end does not open another, empty line. A carriage return stays with its line.
            const std::size_t stop = end == m_units.end() ? m_units.size() : std::size_t(end - m_units.begin()) + 1;
            lines.emplace_back(begin, stop - begin);
            begin = stop;
        }
        return lines;
    }

    Units Slice(std::pair<std::size_t, std::size_t> span) const
    {
        return Units(m_units.begin() + static_cast<std::ptrdiff_t>(span.first),
                     m_units.begin() + static_cast<std::ptrdiff_t>(span.first + span.second));
    }

    // With nothing to put in, this removes the span. Spans behind it are out of date afterwards
    // unless the length stayed the same, so callers work from the back or use one span only.
    void Replace(std::pair<std::size_t, std::size_t> span, const Units& with)
    {
        m_units.erase(m_units.begin() + static_cast<std::ptrdiff_t>(span.first),
                      m_units.begin() + static_cast<std::ptrdiff_t>(span.first + span.second));
        m_units.insert(m_units.begin() + static_cast<std::ptrdiff_t>(span.first), with.begin(), with.end());
    }

    void SwapLines()
    {
        const auto lines = Lines();
        if (lines.size() < 2)
            return Binary();
        std::size_t first = m_random.Below(lines.size()), second = m_random.Below(lines.size());
        if (first == second)
            second = (first + 1) % lines.size();
        if (first > second)
            std::swap(first, second);
        const Units a = Slice(lines[first]), b = Slice(lines[second]);
        // The later line is replaced first, since that leaves the offset of the earlier one valid.
        // Line ends travel along: "a\nb" becomes "ba\n", which also joins two lines.
        Replace(lines[second], a);
        Replace(lines[first], b);
        Note("line swapped with " + std::to_string(second), first);
    }

    void DuplicateLine()
    {
        const auto lines = Lines();
        if (lines.empty())
            return Binary();
        const std::size_t line = m_random.Below(lines.size());
        const Units copy = Slice(lines[line]);
        // The copy goes before the original, so a last line without a line feed is doubled within
        // one line: "a\nb" becomes "a\nbb".
        m_units.insert(m_units.begin() + static_cast<std::ptrdiff_t>(lines[line].first), copy.begin(), copy.end());
        // The line edits note line numbers from 0, where the other edits note offsets in units.
        Note("line doubled", line);
    }

    void DropLine()
    {
        const auto lines = Lines();
        // At least one line is left over; emptying the whole text is left to Truncate.
        if (lines.size() < 2)
            return Binary();
        const std::size_t line = m_random.Below(lines.size());
        Replace(lines[line], {});
        Note("line dropped", line);
    }

    static bool IsDigit(Unit unit) { return unit >= Unit('0') && unit <= Unit('9'); }

    // Runs of digits, with a sign, a point or an exponent that belong to them.
    std::vector<std::pair<std::size_t, std::size_t>> Numbers() const
    {
        std::vector<std::pair<std::size_t, std::size_t>> numbers;
        for (std::size_t i = 0; i < m_units.size();) {
            if (!IsDigit(m_units[i])) {
                ++i;
                continue;
            }
            std::size_t begin = i;
            // The sign lies before the first digit, so it is taken in by looking back. The run
            // before cannot have taken it, because a minus ends a run; spans therefore never
            // overlap.
            if (begin > 0 && m_units[begin - 1] == Unit('-'))
                --begin;
            // "-1.5e3" is one span of 6 units. A signed exponent is split: "1e-5" gives "1e" and
            // "-5", each replaceable by itself.
            while (i < m_units.size() && (IsDigit(m_units[i]) || m_units[i] == Unit('.') || m_units[i] == Unit('e')))
                ++i;
            numbers.emplace_back(begin, i - begin);
        }
        return numbers;
    }

    void ReplaceNumber(bool extreme)
    {
        const auto numbers = Numbers();
        if (numbers.empty())
            return Binary();
        const std::size_t number = m_random.Below(numbers.size());
        const std::string_view with = extreme ? kExtremeNumbers[m_random.Below(std::size(kExtremeNumbers))]
                                              : kNoNumbers[m_random.Below(std::size(kNoNumbers))];
        // The replacement may be empty, which takes the number out and leaves what surrounded it.
        Replace(numbers[number], Units(with.begin(), with.end()));
        Note("number replaced by \"" + std::string(with) + "\"", numbers[number].first);
    }

    // Start, end and empty tags, as spans from "<" to ">".
    std::vector<std::pair<std::size_t, std::size_t>> Tags() const
    {
        std::vector<std::pair<std::size_t, std::size_t>> tags;
        for (std::size_t i = 0; i < m_units.size(); ++i) {
            if (m_units[i] != Unit('<'))
                continue;
            const auto end = std::find(m_units.begin() + static_cast<std::ptrdiff_t>(i), m_units.end(), Unit('>'));
            // With no ">" from here on, no later "<" can be closed either.
            if (end == m_units.end())
                break;
            // "<a><b/>" gives (0, 3) and (3, 4). The first ">" ends the span, even one within a
            // quoted value.
            tags.emplace_back(i, std::size_t(end - m_units.begin()) + 1 - i);
            i = std::size_t(end - m_units.begin());
        }
        return tags;
    }

    void ChangeTag(bool drop) { ChangeSpan(Tags(), drop, drop ? "tag dropped" : "tag doubled"); }

    // Attributes as ` name="value"` or ` name='value'`.
    std::vector<std::pair<std::size_t, std::size_t>> Attributes() const
    {
        std::vector<std::pair<std::size_t, std::size_t>> attributes;
        // Starts at 1 to leave room for a name, and stops one early because the unit after "=" is
        // looked at.
        for (std::size_t i = 1; i + 1 < m_units.size(); ++i) {
            if (m_units[i] != Unit('=') || (m_units[i + 1] != Unit('"') && m_units[i + 1] != Unit('\'')))
                continue;
            std::size_t begin = i;
            // Walks back to the start of the name. Only a space may stand before it; a name that
            // follows "<" directly or begins the text is passed over.
            while (begin > 0 && m_units[begin - 1] != Unit(' ') && m_units[begin - 1] != Unit('<'))
                --begin;
            if (begin == 0 || m_units[begin - 1] != Unit(' '))
                continue;
            // The value ends at the same kind of quote that opened it, so the other kind may occur
            // inside.
            const auto close =
                std::find(m_units.begin() + static_cast<std::ptrdiff_t>(i + 2), m_units.end(), m_units[i + 1]);
            if (close == m_units.end())
                break;
            const std::size_t end = std::size_t(close - m_units.begin()) + 1;
            // The leading space belongs to the span, so that a doubled attribute stays separated
            // from its copy. In `<a b="c">` the span is (2, 6), from the space to the closing
            // quote.
            attributes.emplace_back(begin - 1, end - begin + 1);
            // Goes on behind the closing quote, so that an "=" within the value is not taken for
            // another attribute.
            i = end - 1;
        }
        return attributes;
    }

    void ChangeAttribute(bool drop)
    {
        ChangeSpan(Attributes(), drop, drop ? "attribute dropped" : "attribute doubled");
    }

    /// Drops one of the spans, or writes it twice.
    void ChangeSpan(const std::vector<std::pair<std::size_t, std::size_t>>& spans, bool drop, const char* what)
    {
        if (spans.empty())
            return Binary();
        const auto& span = spans[m_random.Below(spans.size())];
        if (drop) {
            Replace(span, {});
        } else {
            // Doubling a tag or an attribute mostly breaks the XML: a start tag is left without
            // its end, or a name occurs twice in one element.
            const Units copy = Slice(span);
            m_units.insert(m_units.begin() + static_cast<std::ptrdiff_t>(span.first), copy.begin(), copy.end());
        }
        Note(what, span.first);
    }

    CMutator& m_random;
    Units& m_units;
    std::string& m_changes;
};

template <class Unit>
void Change(CMutator& random, std::vector<Unit>& units, Shape shape, std::string& changes)
{
    // Changes() tells of the last Mutate only, even when a mutator is used more than once.
    changes.clear();
    // Mostly one change, so that the input stays close to what the reader expects; now and then a few.
    const std::size_t count = random.Below(4) == 0 ? 2 + random.Below(2) : 1;
    for (std::size_t i = 0; i < count; ++i) {
        // Each change looks for its lines, numbers and tags anew, as the one before may have moved
        // them.
        Changer<Unit> changer(random, units, changes);
        if (shape == Shape::Text)
            changer.Text();
        else
            changer.Binary();
    }
}

// Holds the two variables in the form in which they are set to repeat the input.
std::string Trace(std::uint64_t seed, std::uint64_t index, const std::string& changes)
{
    return "mutant: TARNO_MUTATION_SEED=" + std::to_string(seed) + " TARNO_MUTATION_INDEX=" + std::to_string(index) +
           " (" + changes + ")";
}

// There must be at least one sample, because the index is taken modulo their number. The index
// alone picks the sample, so a replay gets the same one.
template <class Sample>
void Run(const std::vector<Sample>& samples, int count, const std::function<Sample(CMutator&, const Sample&)>& mutate,
         const std::function<void(const Sample&, std::size_t)>& check)
{
    const std::uint64_t seed = MutationSeed();
    const std::optional<std::uint64_t> only = OnlyIndex();
    // TARNO_MUTATION_FROM=N skips the inputs before N, for a fault that needs those just before it.
    const std::uint64_t first = only.value_or(FromEnvironment(L"TARNO_MUTATION_FROM", 0));
    // A single index is run even if it lies beyond count; a starting index at or above count runs
    // nothing.
    for (std::uint64_t index = first; index < (only ? *only + 1 : std::uint64_t(count)); ++index) {
        // A new mutator for each index keeps an input independent of those before it, which lets
        // it be replayed alone.
        CMutator mutator(seed, index);
        const std::size_t sample = index % samples.size();
        // Comes before the trace, which needs the changes that were made.
        const Sample input = mutate(mutator, samples[sample]);
        SCOPED_TRACE(Trace(seed, index, mutator.Changes()));
        // Caught here, while the trace is still in scope, so that the failure names the input.
        try {
            check(input, sample);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << "thrown: " << failure.what();
        }
        // Also true for a failure from earlier in the same test; then one input is still run
        // before the loop ends.
        if (::testing::Test::HasFailure())
            return;
    }
}

// CRC-32 as in ZIP and PNG, bit by bit: the tests keep their own.
std::uint32_t Crc32(std::uint32_t crc, std::string_view bytes)
{
    // Inverting on entry and on return lets calls be chained: the result for "a", passed in with
    // "b", gives the result for "ab".
    crc = ~crc;
    for (const char byte : bytes) {
        // The cast keeps a byte of 0x80 or more from being sign-extended into the upper bits.
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Body looks for this and Sealed writes it, so the two must agree.
constexpr std::string_view kEndRecord = "end\t";

/// The records before the end record.
Bytes Body(const Bytes& file)
{
    const std::string text(file.begin(), file.end());
    // The last match counts, so a like line among the records stays in the body. "a\nend\t5\n"
    // leaves "a\n"; a file without a match is returned whole.
    const std::size_t end = text.rfind(std::string("\n") + std::string(kEndRecord));
    return end == std::string::npos ? file : Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(end + 1));
}

/// The records with an end record that fits them, as the writer makes it.
Bytes Sealed(Bytes body)
{
    // The end record needs a line of its own, and the loop below relies on finding a line feed for
    // every line.
    if (!body.empty() && body.back() != '\n')
        body.push_back('\n');
    std::uint32_t crc = 0;
    const std::string text(body.begin(), body.end());
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = text.find('\n', begin);
        std::string_view line(text.data() + begin, end - begin);
        // The sum leaves out the carriage return, though the body keeps it: "a\r\n" and "a\n" have
        // the same sum.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        crc = Crc32(Crc32(crc, line), "\n");
        begin = end + 1;
    }
    // The sum is written in decimal; an empty body gives "end\t0\n".
    const std::string end = std::string(kEndRecord) + std::to_string(crc) + "\n";
    body.insert(body.end(), end.begin(), end.end());
    return body;
}

} // namespace

// The multiplication comes before the exclusive or, so under one seed each index has a starting
// state of its own.
CMutator::CMutator(std::uint64_t seed, std::uint64_t index) : m_state(seed * 0x9E3779B97F4A7C15u ^ (index + 1))
{
    // One number is thrown away; the inputs behind recorded indexes depend on that too.
    Next();
}

// SplitMix64: the same numbers on every compiler and word size.
std::uint64_t CMutator::Next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

Bytes CMutator::Mutate(const Bytes& sample, Shape shape)
{
    // Works on a copy; the caller's sample is used again for later mutants.
    Bytes units = sample;
    Change(*this, units, shape, m_changes);
    return units;
}

std::wstring CMutator::Mutate(const std::wstring& sample)
{
    std::vector<wchar_t> units(sample.begin(), sample.end());
    Change(*this, units, Shape::Text, m_changes);
    return std::wstring(units.begin(), units.end());
}

std::uint64_t MutationSeed()
{
    return FromEnvironment(L"TARNO_MUTATION_SEED", kDefaultSeed);
}

void ForEachMutant(const Bytes& sample, Shape shape, int count, const std::function<void(const Bytes&)>& check)
{
    ForEachMutant(std::vector<Bytes>{sample}, shape, count, [&](const Bytes& input, std::size_t) { check(input); });
}

void ForEachMutant(const std::vector<Bytes>& samples, Shape shape, int count,
                   const std::function<void(const Bytes&, std::size_t)>& check)
{
    // The type is spelled out because it cannot be deduced from a lambda passed as a
    // std::function.
    Run<Bytes>(
        samples, count, [shape](CMutator& mutator, const Bytes& sample) { return mutator.Mutate(sample, shape); },
        check);
}

void ForEachMutant(const std::wstring& sample, int count, const std::function<void(const std::wstring&)>& check)
{
    ForEachMutant(std::vector<std::wstring>{sample}, count,
                  [&](const std::wstring& input, std::size_t) { check(input); });
}

Bytes ReadFile(const std::filesystem::path& file)
{
    // Binary mode keeps line ends as they are in the file; one that cannot be opened gives no
    // bytes.
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& file, const Bytes& bytes)
{
    // Replaces what the file held. The temporary stream is closed at the end of the statement, so
    // a reader can open the file right after.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void ForEachRecordFileMutant(const Bytes& sample, int count, const std::function<void(const Bytes&)>& check)
{
    Run<Bytes>(
        {sample}, count,
        [](CMutator& mutator, const Bytes& file) {
            // The first draw decides between damaging the whole file, end record included, and
            // damaging the records under a new, matching sum. The trace names only the damage, not
            // the sealing.
            return mutator.Below(2) == 0 ? mutator.Mutate(file, Shape::Text)
                                         : Sealed(mutator.Mutate(Body(file), Shape::Text));
        },
        [&](const Bytes& input, std::size_t) { check(input); });
}

void ForEachMutant(const std::vector<std::wstring>& samples, int count,
                   const std::function<void(const std::wstring&, std::size_t)>& check)
{
    Run<std::wstring>(
        samples, count, [](CMutator& mutator, const std::wstring& sample) { return mutator.Mutate(sample); }, check);
}

} // namespace test
