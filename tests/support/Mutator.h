// Damages a valid sample in one of many small ways, the same way for the same seed and index, so that any input a
// reader mishandles can be made again.
//
//     test::ForEachMutant(saved, test::Shape::Binary, test::Scaled(300, 10000), [&](const test::Bytes& input) {
//         ... hand input to the reader, and check that it was accepted or refused cleanly ...
//     });
//
// A failure names the seed and the index; TARNO_MUTATION_SEED=S TARNO_MUTATION_INDEX=N runs that input alone, and
// TARNO_MUTATION_FROM=N the inputs from that one on. Inputs are bytes or texts of the sample: one that holds a path
// is replayed in a folder of the same length.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace test {

using Bytes = std::vector<std::uint8_t>;

enum class Shape {
    Binary, ///< bits, bytes, 32-bit fields, truncation, chunks inserted, removed, doubled or moved
    Text,   ///< all of those, and lines swapped, doubled or dropped, numbers replaced, XML tags and attributes
            ///< dropped or doubled
};

class CMutator {
public:
    CMutator(std::uint64_t seed, std::uint64_t index);

    /// One to three changes; never the sample itself, unless every change happened to undo itself.
    Bytes Mutate(const Bytes& sample, Shape shape);
    /// The same for a text held as UTF-16 units, such as an XML document that passes through COM.
    std::wstring Mutate(const std::wstring& sample);

    /// What the last Mutate did, for the failure message.
    const std::string& Changes() const { return m_changes; }

    std::uint64_t Next();
    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : static_cast<std::size_t>(Next() % limit); }

private:
    std::uint64_t m_state;
    std::string m_changes;
};

/// The seed of a run: TARNO_MUTATION_SEED, or a fixed one.
std::uint64_t MutationSeed();

/// Calls check for count mutants of the sample (or only for TARNO_MUTATION_INDEX), each under a trace that names its
/// seed, index and changes, and stops at the first input that fails.
void ForEachMutant(const Bytes& sample, Shape shape, int count, const std::function<void(const Bytes&)>& check);
void ForEachMutant(const std::wstring& sample, int count, const std::function<void(const std::wstring&)>& check);

/// Several samples, taken in turn; check learns which sample an input was made from.
void ForEachMutant(const std::vector<Bytes>& samples, Shape shape, int count,
                   const std::function<void(const Bytes&, std::size_t sample)>& check);
void ForEachMutant(const std::vector<std::wstring>& samples, int count,
                   const std::function<void(const std::wstring&, std::size_t sample)>& check);

/// A file's bytes, for a sample that the product saved and for the mutants that take its place.
Bytes ReadFile(const std::filesystem::path& file);
void WriteFile(const std::filesystem::path& file, const Bytes& bytes);

/// For record files, whose last line "end<TAB>CRC" refuses nearly any damage: every other input has its lines before
/// that damaged and then sealed again, so that it reaches the reader's checks of what the records mean.
void ForEachRecordFileMutant(const Bytes& sample, int count, const std::function<void(const Bytes&)>& check);

} // namespace test
