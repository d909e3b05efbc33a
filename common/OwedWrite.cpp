/*
 * Carries owed writes between their structure and an XML document, and compares the values they
 * hold. Write and Read use the same element and attribute names, so a change to one needs the same
 * change in the other. Read throws at the first thing it does not accept, so a caller gets every
 * write of a document or none. List turns the values of a single write into a ParameterList
 * instead.
 */
#include "common/OwedWrite.h"

#include "common/CConversions.h"
#include "common/CParameterListBuilder.h"
#include "common/OwedWriteKind.h"
#include "common/xml/Element.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

constexpr wchar_t kRoot[] = L"OwedWrites";
constexpr wchar_t kWrite[] = L"Write";
constexpr wchar_t kParameter[] = L"Parameter";

// Parses as unsigned so that a minus sign is refused, then checks that the number fits
// ParameterId. Both failures end in the one throw at the bottom.
ParameterId ParameterOf(const std::wstring& id)
{
    try {
        const unsigned int number = CConversions::to_uint(id);
        if (number <= static_cast<unsigned int>(std::numeric_limits<ParameterId>::max()))
            return static_cast<ParameterId>(number);
    } catch (const std::exception&) {
        // Said below, with what it is about.
    }
    throw std::runtime_error("An owed write of a parameter that is not named by a number");
}

// Judges the spelling, not the value: "42" is whole, "42.0" and "4e1" are not.
bool IsWholeNumber(const std::wstring& text)
{
    return text.find_first_of(L".eE") == std::wstring::npos;
}

} // namespace

bool OwedWrite::Holds(ParameterId id) const
{
    return std::ranges::any_of(values, [&](const Value& value) { return value.id == id; });
}

std::wstring OwedWrite::List() const
{
    CParameterListBuilder list;
    for (const Value& value : values)
        list.AddParameter(value.id, value.value);
    return list.GetXml();
}

std::wstring OwedWrite::Write(const std::vector<OwedWrite>& writes)
{
    const xml::Element root(kRoot);
    for (const OwedWrite& write : writes) {
        const xml::Element element = root.AppendElement(kWrite);
        element.SetAttribute(L"mode", write.modeKey);
        element.SetAttribute(L"modeValue", write.modeValue);
        element.SetAttribute(L"stillOn", write.stillOnKey);
        element.SetAttribute(L"told", write.told ? L"1" : L"0");
        // An identity of 0 means that the write has none; its onItsWay and waits flags are then
        // left out and do not survive a round trip.
        if (write.id != 0) {
            element.SetAttribute(L"id", std::to_wstring(write.id));
            element.SetAttribute(L"onItsWay", write.onItsWay ? L"1" : L"0");
            element.SetAttribute(L"waits", write.waits ? L"1" : L"0");
        }
        for (const Value& value : write.values)
            element.AppendElement(kParameter)
                .SetAttribute(L"id", std::to_wstring(value.id))
                .SetAttribute(L"value", value.value);
    }
    return root.Xml();
}

std::vector<OwedWrite> OwedWrite::Read(std::wstring_view document)
{
    // Any caller that holds the DTM can hand a document: its size is bounded before it is parsed.
    if (document.size() > kMostCharacters)
        throw std::runtime_error("A document of owed writes longer than " + std::to_string(kMostCharacters) +
                                 " characters");
    const std::optional<xml::Element> root = xml::Element::Parse(document);
    if (!root || root->Name() != kRoot)
        throw std::runtime_error("Not a document of owed writes");
    const std::span<const OwedWriteKind> kinds = OwedWriteKind::All();
    // The longest parameter list of any kind bounds the values of one write. std::ranges::max
    // needs at least one kind to exist.
    const std::size_t mostValues =
        std::ranges::max(kinds, {}, [](const OwedWriteKind& kind) { return kind.parameters.size(); }).parameters.size();
    std::vector<OwedWrite> writes;
    for (const xml::Element& element : root->ChildElements()) {
        if (element.Name() != kWrite)
            throw std::runtime_error("An element of a document of owed writes that is no write");
        // Checked before the write is added, so a document with exactly MostKept() writes passes
        // and one more throws.
        if (writes.size() == OwedWriteKind::MostKept())
            throw std::runtime_error("More owed writes than the DTM ever keeps");
        OwedWrite write{.modeKey = element.Attribute(L"mode"),
                        .modeValue = element.Attribute(L"modeValue"),
                        .stillOnKey = element.Attribute(L"stillOn"),
                        .told = element.Attribute(L"told") == L"1"};
        // Without an identity, the two flags are not looked at and keep their defaults.
        if (const auto id = element.FindAttribute(L"id")) {
            write.id = CConversions::to_uint(*id);
            write.onItsWay = element.Attribute(L"onItsWay") == L"1";
            write.waits = element.Attribute(L"waits") == L"1";
        }
        for (const xml::Element& parameter : element.ChildElements()) {
            if (parameter.Name() != kParameter)
                throw std::runtime_error("An element of an owed write that is no parameter");
            if (write.values.size() == mostValues)
                throw std::runtime_error("An owed write of more parameters than any kind has");
            // The parameters keep the order of the document, and repeated identifiers are not
            // merged.
            write.values.push_back({ParameterOf(parameter.Attribute(L"id")), parameter.Attribute(L"value")});
            if (write.values.back().value.size() > kMostValueCharacters)
                throw std::runtime_error("An owed write of a value longer than any number");
        }
        // A write without a value would write whatever the model happens to hold.
        if (write.values.empty() || std::ranges::any_of(write.values, [](const Value& v) { return v.value.empty(); }))
            throw std::runtime_error("An owed write without its values");
        writes.push_back(std::move(write));
    }
    return writes;
}

// Compares by value, so "1" and "1.0" agree. Text that is no number agrees with nothing, not even
// with an identical text, because the conversion throws and the answer is false.
bool OwedWrite::IsSameNumber(const std::wstring& shown, const std::wstring& normal)
{
    try {
        const double value = CConversions::to_double(shown);
        const double wanted = CConversions::to_double(normal);
        if (value == wanted)
            return true;
        // A whole number is kept whole, to its last digit.
        return !(IsWholeNumber(shown) && IsWholeNumber(normal)) &&
               static_cast<float>(value) == static_cast<float>(wanted);
    } catch (const std::exception&) {
        return false;
    }
}
