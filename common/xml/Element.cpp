/*
 * Reads a small XML text into a tree of shared element data and writes such a tree back as text.
 * Parse first checks the characters, then lets a Reader go through the text from left to right
 * with one position that its methods move on. Comments, references and elements are entered with
 * their opening mark already taken. A fault throws Malformed, which Parse turns into an empty
 * result. Reader builds the tree through the same AppendElement and SetAttribute that callers use,
 * and Write goes down it by recursion.
 */
#include "common/xml/Element.h"

#include "common/xml/Escape.h"

#include <algorithm>
#include <cstdint>

namespace xml {

namespace {

// Deeper nesting than this is no document of ours, and would only cost stack.
constexpr int kMaximumDepth = 64;

bool IsSpace(wchar_t character)
{
    return character == L' ' || character == L'\t' || character == L'\n' || character == L'\r';
}

// A character beyond 0xFFFF takes two wchar_t on Windows: a half from this range first, then one
// from 0xDC00 to 0xDFFF.
bool IsHighSurrogate(wchar_t character)
{
    return character >= 0xD800 && character <= 0xDBFF;
}
bool IsLowSurrogate(wchar_t character)
{
    return character >= 0xDC00 && character <= 0xDFFF;
}

// The multiplication sign 0xD7 and the division sign 0xF7 sit among the letters and are left out.
// Both surrogate halves count as name characters, which is enough because HasOnlyLegalCharacters
// has already made sure that they come in pairs.
bool IsNameStart(wchar_t character)
{
    if ((character >= L'a' && character <= L'z') || (character >= L'A' && character <= L'Z'))
        return true;
    // Beyond ASCII, every letter that a name may begin with, and a little more: the DOM decides the finer points
    // for the documents that it reads, and these are written by code.
    return character == L'_' || character == L':' ||
           (character >= 0xC0 && character != 0xD7 && character != 0xF7 && character < 0xFFFE);
}

// Digits, '-' and '.' may follow but not begin a name, so "a1" is one and "1a" is not.
bool IsNameCharacter(wchar_t character)
{
    return IsNameStart(character) || (character >= L'0' && character <= L'9') || character == L'-' ||
           character == L'.' || character == 0xB7;
}

// Leaves out the surrogates, 0xFFFE, 0xFFFF and the control characters below 0x20 except tab, line
// feed and carriage return. The range above 0xFFFF is there for Reference, where a number can name
// what no single wchar_t holds.
bool IsLegalCodePoint(std::uint32_t code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

// Whether every character is one that XML may carry, with surrogates only in pairs.
bool HasOnlyLegalCharacters(std::wstring_view text)
{
    for (std::size_t index = 0; index < text.size(); ++index) {
        const wchar_t character = text[index];
        if (IsHighSurrogate(character)) {
            // The size is tested first, so a high half at the very end is refused instead of
            // reading past the text.
            if (index + 1 == text.size() || !IsLowSurrogate(text[index + 1]))
                return false;
            // Steps over the low half, which the next turn would otherwise refuse as unpaired.
            ++index;
        } else if (IsLowSurrogate(character) || !IsLegalCodePoint(character)) {
            return false;
        }
    }
    return true;
}

// Carries no position or reason, because Parse answers all faults alike.
struct Malformed {};

// Recursive descent over one text, for a single call of Document. m_position stays at or below the
// length, since it moves only after a match or a test for the end. Starts relies on that: substr
// throws beyond the end.
class Reader {
public:
    explicit Reader(std::wstring_view text) : m_text(text) {}

    Element Document()
    {
        // The byte order mark is optional, so the answer is ignored.
        Take(L"\xFEFF");
        Misc();
        // Misc has passed over the comments, so what still begins this way is a document type.
        if (Starts(L"<!"))
            throw Malformed{};
        Expect(L'<');
        Element root = ReadElement(nullptr, 1);
        Misc();
        // A second root or stray text after the first stops Misc short of the end.
        if (m_position != m_text.size())
            throw Malformed{};
        return root;
    }

private:
    bool Starts(std::wstring_view what) const { return m_text.substr(m_position).starts_with(what); }

    // Moves only on a match, so callers can try one mark after another from the same place.
    bool Take(std::wstring_view what)
    {
        if (!Starts(what))
            return false;
        m_position += what.size();
        return true;
    }

    void Expect(wchar_t what)
    {
        if (m_position == m_text.size() || m_text[m_position] != what)
            throw Malformed{};
        ++m_position;
    }

    // Tells whether there was any, which ReadElement needs to know between attributes.
    bool SkipSpace()
    {
        const std::size_t start = m_position;
        while (m_position < m_text.size() && IsSpace(m_text[m_position]))
            ++m_position;
        return m_position != start;
    }

    void SkipPast(std::wstring_view end)
    {
        const std::size_t found = m_text.find(end, m_position);
        if (found == std::wstring_view::npos)
            throw Malformed{};
        m_position = found + end.size();
    }

    // White space, comments, processing instructions and the declaration, which is one of them here.
    void Misc()
    {
        for (;;) {
            SkipSpace();
            if (Take(L"<!--"))
                Comment();
            else if (Take(L"<?"))
                ProcessingInstruction();
            else
                return;
        }
    }

    // The first pair of dashes has to belong to the end mark, since XML allows none inside: "a --
    // b" is refused even when a proper end follows.
    void Comment()
    {
        const std::size_t dashes = m_text.find(L"--", m_position);
        if (dashes == std::wstring_view::npos || m_text.substr(dashes, 3) != L"-->")
            throw Malformed{};
        m_position = dashes + 3;
    }

    // The target name has to follow at once. The rest is skipped unread, so an encoding named in
    // the declaration has no effect on this text, which is already wide.
    void ProcessingInstruction()
    {
        Name();
        SkipPast(L"?>");
    }

    std::wstring Name()
    {
        const std::size_t start = m_position;
        if (m_position == m_text.size() || !IsNameStart(m_text[m_position]))
            throw Malformed{};
        while (m_position < m_text.size() && IsNameCharacter(m_text[m_position]))
            ++m_position;
        return std::wstring(m_text.substr(start, m_position - start));
    }

    // After the '&'.
    void Reference(std::wstring& out)
    {
        if (Take(L"#")) {
            const bool hexadecimal = Take(L"x");
            const std::uint32_t base = hexadecimal ? 16 : 10;
            std::uint32_t code = 0;
            std::size_t digits = 0;
            for (; m_position < m_text.size(); ++m_position, ++digits) {
                const wchar_t character = m_text[m_position];
                // Stays at base, which no digit reaches, when the character is not a digit of this
                // base, and so ends the loop.
                std::uint32_t digit = base;
                if (character >= L'0' && character <= L'9')
                    digit = character - L'0';
                else if (hexadecimal && character >= L'a' && character <= L'f')
                    digit = character - L'a' + 10;
                else if (hexadecimal && character >= L'A' && character <= L'F')
                    digit = character - L'A' + 10;
                if (digit >= base)
                    break;
                code = code * base + digit;
                // Tested at each digit, so code cannot overflow: it is at most 0x10FFFF before a
                // step, and 16 times that plus 15 still fits in 32 bits.
                if (code > 0x10FFFF)
                    throw Malformed{};
            }
            Expect(L';');
            // Refuses a reference without digits, and numbers such as 0 or 0xD800 that stand for
            // no legal character.
            if (digits == 0 || !IsLegalCodePoint(code))
                throw Malformed{};
            if (code < 0x10000) {
                out += static_cast<wchar_t>(code);
            } else {
                // Splits the 20 bits that remain into two halves. For 0x1F600 they are 0xF600: the
                // upper ten bits, 0x3D, give 0xD83D and the lower ten, 0x200, give 0xDE00.
                code -= 0x10000;
                out += static_cast<wchar_t>(0xD800 + (code >> 10));
                out += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
            }
            return;
        }
        // The semicolon is part of each name, so one Take checks and consumes both.
        static constexpr std::pair<std::wstring_view, wchar_t> kEntities[] = {
            {L"lt;", L'<'}, {L"gt;", L'>'}, {L"amp;", L'&'}, {L"quot;", L'"'}, {L"apos;", L'\''}};
        for (const auto& [name, character] : kEntities) {
            if (Take(name)) {
                out += character;
                return;
            }
        }
        throw Malformed{};
    }

    std::wstring AttributeValue()
    {
        if (m_position == m_text.size() || (m_text[m_position] != L'\'' && m_text[m_position] != L'"'))
            throw Malformed{};
        const wchar_t quote = m_text[m_position++];
        std::wstring value;
        for (;;) {
            if (m_position == m_text.size())
                throw Malformed{};
            const wchar_t character = m_text[m_position++];
            if (character == quote)
                return value;
            if (character == L'<')
                throw Malformed{};
            // What a reference yields is added as it is: "&#10;" stays a line feed, while a line
            // feed typed into the value becomes a blank. Escape counts on this to bring white
            // space through a round trip.
            if (character == L'&')
                Reference(value);
            else
                // A parser turns white space that is written as it stands into blanks.
                value += IsSpace(character) ? L' ' : character;
        }
    }

    // After the '<'. A child is appended to its parent before it is read: a fault anywhere refuses the whole text.
    Element ReadElement(const Element* parent, int depth)
    {
        // The root has depth 1, so 64 levels pass and the 65th is refused before it is built.
        if (depth > kMaximumDepth)
            throw Malformed{};
        const std::wstring name = Name();
        // AppendElement returns a handle on the data that now hangs in the parent, so what is set
        // through element below shows up in the tree.
        const Element element = parent ? parent->AppendElement(name) : Element(name);
        for (;;) {
            const bool spaced = SkipSpace();
            if (Take(L"/>"))
                return element;
            if (Take(L">"))
                break;
            // Comes after both tag ends, which need no space before them. A further attribute
            // does, so a="1"b="2" is refused.
            if (!spaced)
                throw Malformed{};
            const std::wstring attribute = Name();
            SkipSpace();
            Expect(L'=');
            SkipSpace();
            const std::wstring value = AttributeValue();
            // XML forbids the same name twice in a tag, and SetAttribute would quietly replace the
            // first value.
            if (element.FindAttribute(attribute))
                throw Malformed{};
            element.SetAttribute(attribute, value);
        }
        std::wstring discarded;
        for (;;) {
            if (m_position == m_text.size())
                throw Malformed{};
            // The longer marks are tried before the plain '<', which would match each of them.
            if (Take(L"</")) {
                if (Name() != element.Name())
                    throw Malformed{};
                SkipSpace();
                Expect(L'>');
                return element;
            }
            if (Take(L"<!--")) {
                Comment();
            } else if (Take(L"<![CDATA[")) {
                SkipPast(L"]]>");
            } else if (Take(L"<?")) {
                ProcessingInstruction();
            } else if (Take(L"<")) {
                // The result can be dropped, as the child already belongs to element.
                ReadElement(&element, depth + 1);
            } else if (Take(L"&")) {
                // Decoded only to find faults in it; the character itself goes nowhere.
                discarded.clear();
                Reference(discarded);
            } else if (Starts(L"]]>")) {
                throw Malformed{};
            } else {
                ++m_position;
            }
        }
    }

    // Only a view: the caller's text has to outlive the Reader. The tree holds its own copies of
    // names and values.
    std::wstring_view m_text;
    std::size_t m_position = 0;
};

} // namespace

Element::Element(std::wstring_view name) : m_data(std::make_shared<Data>())
{
    m_data->name = name;
}

// The character check comes first because Reader steps over text and comments without looking at
// single characters. Only Malformed is caught, so running out of memory still reaches the caller.
std::optional<Element> Element::Parse(std::wstring_view text)
{
    if (!HasOnlyLegalCharacters(text))
        return std::nullopt;
    try {
        return Reader(text).Document();
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

// Returns a copy of the value, which stays good when the attributes change later. The search is
// linear and compares case.
std::optional<std::wstring> Element::FindAttribute(std::wstring_view name) const
{
    const auto found = std::ranges::find(m_data->attributes, name, &std::pair<std::wstring, std::wstring>::first);
    if (found == m_data->attributes.end())
        return std::nullopt;
    return found->second;
}

std::wstring Element::Attribute(std::wstring_view name) const
{
    return FindAttribute(name).value_or(std::wstring());
}

// Const covers the handle, not the data behind it: the change shows in all copies of this element.
// A replaced value keeps its place in the order, and the returned reference allows chained calls.
const Element& Element::SetAttribute(std::wstring_view name, std::wstring_view value) const
{
    const auto found = std::ranges::find(m_data->attributes, name, &std::pair<std::wstring, std::wstring>::first);
    if (found == m_data->attributes.end())
        m_data->attributes.emplace_back(name, value);
    else
        found->second = value;
    return *this;
}

std::optional<Element> Element::ChildElement(std::wstring_view name) const
{
    const auto found =
        std::ranges::find_if(m_data->children, [&](const Element& child) { return child.Name() == name; });
    if (found == m_data->children.end())
        return std::nullopt;
    return *found;
}

// Goes through the whole subtree of one child before the next sibling, so a deep match in the
// first child wins over the second child itself.
std::optional<Element> Element::FindElement(std::wstring_view name) const
{
    if (Name() == name)
        return *this;
    for (const Element& child : m_data->children) {
        if (auto found = child.FindElement(name))
            return found;
    }
    return std::nullopt;
}

// The only way to add a child, and it makes a new one, so no element can end up inside itself and
// the recursions here come to an end. When the vector grows, handles move but the data stays where
// it is, so the returned one remains valid.
Element Element::AppendElement(std::wstring_view name) const
{
    return m_data->children.emplace_back(name);
}

std::wstring Element::Xml() const
{
    std::wstring text;
    Write(text);
    return text;
}

// Values are escaped but names go out as they are, so code that builds an element has to give
// names that XML accepts.
void Element::Write(std::wstring& text) const
{
    text.append(1, L'<').append(m_data->name);
    for (const auto& [name, value] : m_data->attributes)
        text.append(1, L' ').append(name).append(L"=\"").append(Escape(value)).append(1, L'"');
    if (m_data->children.empty()) {
        text.append(L"/>");
        return;
    }
    text.append(1, L'>');
    for (const Element& child : m_data->children)
        child.Write(text);
    text.append(L"</").append(m_data->name).append(1, L'>');
}

} // namespace xml
