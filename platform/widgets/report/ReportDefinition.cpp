/*
 * Turns a report template, an XML file parsed by MSXML, into a ReportDefinition, and keeps the
 * results for reuse. Read looks in its cache first and otherwise builds a CTemplateFile, whose
 * ReadReport finds the report by name and sends its sections through ReadItems. An include opens
 * another CTemplateFile one level deeper, which appends to the same rows. All of these files add
 * their snapshots to one list, by which Read later tells whether the cached definition still
 * holds. Faults in the template end in Refuse, which throws CWidgetError.
 */
#include "platform/widgets/report/ReportDefinition.h"

#include "platform/com/Bstr.h"
#include "platform/com/Ptr.h"
#include "platform/com/Variant.h"
#include "platform/widgets/CWidgetError.h"
#include "platform/widgets/Text.h"
#include "platform/window/CFileSnapshot.h"

#include <msxml2.h>
#include <shlwapi.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

namespace widgets {
namespace {

using Element = com::Ptr<IXMLDOMElement>;
using Kind = ReportRow::Kind;

// The report's own file has depth 0 and an include at depth 8 is refused, so eight includes can
// nest.
constexpr int kDeepestInclude = 8;
constexpr std::uintmax_t kLargestTemplate = 16 << 20; // bytes; a report template is a few kilobytes
constexpr double kPictureHeight = 80;
constexpr double kSpaceHeight = 3;
constexpr std::wstring_view kBlanks = L" \t\r\n";

std::wstring TagOf(const Element& element)
{
    com::Bstr tag;
    com::Check(element->get_tagName(tag.Out()));
    return tag.Str();
}

std::wstring TextOf(const Element& element)
{
    com::Bstr text;
    com::Check(element->get_text(text.Out()));
    return text.Str();
}

std::wstring AttributeOf(const Element& element, std::wstring_view name)
{
    com::Variant value;
    com::Check(element->getAttribute(com::Bstr(name), value.Out()));
    return value.Str();
}

// Leaves out child nodes that are not elements, such as comments and the text between tags.
std::vector<Element> ChildrenOf(const Element& parent)
{
    std::vector<Element> children;
    com::Ptr<IXMLDOMNode> node;
    com::Check(parent->get_firstChild(node.Out()));
    // The copy keeps the current node alive while node is overwritten with its sibling; a null
    // sibling ends the loop.
    while (const com::Ptr<IXMLDOMNode> current = node) {
        if (Element element; SUCCEEDED(current->QueryInterface(IID_IXMLDOMElement, element.OutVoid())))
            children.push_back(element);
        com::Check(current->get_nextSibling(node.Out()));
    }
    return children;
}

// Split at blanks that stand outside double quotes.
std::vector<std::wstring> WordsOf(std::wstring_view text)
{
    // Starts with one empty word so that back() is valid from the first character. Runs of blanks
    // leave further empty words, which are erased at the end.
    std::vector<std::wstring> words(1);
    bool quoted = false;
    for (const wchar_t c : text) {
        // Flips at each quote, and the quote itself stays in the word for ReadCell to see: "Net
        // weight" total*2 gives two words, the first with its quotes and its blank. A quote left
        // open takes in the rest of the text.
        quoted ^= c == L'"';
        if (quoted || kBlanks.find(c) == std::wstring_view::npos)
            words.back() += c;
        else
            words.emplace_back();
    }
    std::erase(words, L"");
    return words;
}

/// The files that a report was read from, with what they held then.
using FileContents = std::vector<win::CFileSnapshot>;

class CTemplateFile {
public:
    CTemplateFile(std::filesystem::path path, int depth, FileContents& read)
        : m_path(std::move(path)), m_depth(depth), m_read(read)
    {
        std::optional<win::CFileSnapshot> file =
            win::CFileSnapshot::Take(m_path, win::CFileSnapshot::Mode::Binary, kLargestTemplate);
        if (!file)
            Refuse(L"the file cannot be opened");
        // The snapshot joins the list before parsing, so the list describes the very bytes that
        // are parsed. The reference is good only until the list grows, which an include can cause;
        // by then the stream has its own copy of the bytes.
        const std::string& bytes = m_read.emplace_back(std::move(*file)).Content();
        const auto stream = com::Ptr<IStream>::Adopt(
            SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size())));
        if (!stream)
            Refuse(L"the file cannot be opened");

        CLSID parser{};
        com::Check(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &parser));
        com::Check(CoCreateInstance(parser, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, m_document.OutVoid()));
        // Makes load return after the whole document is parsed, so that the root can be asked for
        // right away.
        com::Check(m_document->put_async(VARIANT_FALSE));
        // Keeps the parser from fetching external definitions and entities that the template may
        // refer to.
        com::Check(m_document->put_resolveExternals(VARIANT_FALSE));
        VARIANT_BOOL loaded = VARIANT_FALSE;
        m_document->load(com::Variant(static_cast<IUnknown*>(stream.Get())), &loaded);
        if (!loaded || m_document->get_documentElement(m_root.Out()) != S_OK)
            Refuse(L"it is not well-formed XML");
        if (TagOf(m_root) != L"Reports" || AttributeOf(m_root, L"version") != L"1")
            Refuse(L"<Reports version=\"1\"> expected");
    }

    ReportDefinition ReadReport(const std::wstring& name) const
    {
        constexpr std::wstring_view kSections[] = {section::kHeader, section::kPageHeader, section::kDetail,
                                                   section::kPageFooter};
        ReportDefinition definition;
        for (const Element& element : ChildrenOf(Find(L"Report", name))) {
            const std::wstring sectionName = AttributeOf(element, L"name");
            if (TagOf(element) != L"Section" || !std::ranges::count(kSections, sectionName))
                Refuse(L"unknown section " + sectionName);
            // Items are appended, so two Section elements of the same name become one section in
            // document order. A section that the template leaves out has no entry in the map.
            ReadItems(element, definition[sectionName]);
        }
        return definition;
    }

private:
    [[noreturn]] void Refuse(const std::wstring& reason) const
    {
        throw CWidgetError(L"Cannot load the report template " + m_path.wstring() + L": " + reason);
    }

    // Searches just the direct children of the root and takes the first match; it never returns
    // without an element.
    Element Find(const std::wstring& tag, const std::wstring& name) const
    {
        for (const Element& element : ChildrenOf(m_root)) {
            if (TagOf(element) == tag && AttributeOf(element, L"name") == name)
                return element;
        }
        Refuse(L"it has no " + tag + L" " + name);
    }

    // Accepts numbers above 0 and up to 1000, always with a point as the decimal sign. The whole
    // text must be consumed: "1.5" passes, while "1,5" stops at the comma and is refused. Empty
    // text is refused too, since number is then still 0.
    double PositiveNumber(std::wstring_view text) const
    {
        constexpr double kLargest = 1000;
        const std::string digits = ToUtf8(text);
        const char* const end = digits.data() + digits.size();
        double number = 0;
        if (std::from_chars(digits.data(), end, number).ptr != end || !(number > 0 && number <= kLargest))
            Refuse(L"\"" + std::wstring(text) + L"\" is no size");
        return number;
    }

    double NumberOf(const Element& element, std::wstring_view attribute, double otherwise) const
    {
        const std::wstring text = AttributeOf(element, attribute);
        return text.empty() ? otherwise : PositiveNumber(text);
    }

    // "3 1r 2cb": a weight, then any of r(ight), c(entre) and b(old).
    std::vector<ReportColumn> ReadColumns(const Element& element, std::size_t countOtherwise) const
    {
        std::vector<ReportColumn> columns;
        for (const std::wstring& word : WordsOf(AttributeOf(element, L"columns"))) {
            const auto has = [&](wchar_t letter) { return word.find(letter) != std::wstring::npos; };
            // The weight is what precedes the trailing letters: "2cb" gives 2, centred and bold.
            // Letters alone leave an empty text, which PositiveNumber refuses. With both r and c,
            // right wins.
            columns.push_back({PositiveNumber(word.substr(0, word.find_last_not_of(L"rcb") + 1)),
                               has(L'r')   ? Alignment::Right
                               : has(L'c') ? Alignment::Centre
                                           : Alignment::Left,
                               has(L'b')});
        }
        // Without the attribute the columns are equal in weight, left-aligned and not bold, and
        // there is at least one even for a row without cells.
        return columns.empty() ? std::vector<ReportColumn>(std::max<std::size_t>(countOtherwise, 1)) : columns;
    }

    ReportCell ReadCell(std::wstring word) const
    {
        ReportCell cell;
        // A star counts as a span only if no quote follows it. In "a*b" the last of the two signs
        // is the closing quote, so the star is text; "a*b"*2 is the same text across two columns.
        if (const auto star = word.find_last_of(L"*\""); star != std::wstring::npos && word[star] == L'*') {
            // Fractions are cut off, and the result is at least 1: 2.7 spans two columns and 0.5
            // spans one.
            cell.span = std::max(1, static_cast<int>(PositiveNumber(word.substr(star + 1))));
            word.erase(star);
        }
        const auto isBetween = [&](wchar_t open, wchar_t close) {
            return word.size() >= 2 && word.front() == open && word.back() == close;
        };
        if (isBetween(L'"', L'"')) {
            cell.value = word.substr(1, word.size() - 2);
        } else if (isBetween(L'[', L']')) {
            cell.kind = ReportCell::Kind::CheckBox;
            cell.name = word.substr(1, word.size() - 2);
        } else if (word.find_first_of(L"\"[]") != std::wstring::npos) {
            // Comes after the two well-formed cases, so it catches a lone quote, an unclosed
            // bracket or a sign in the middle of a name.
            Refuse(L"malformed cell " + word);
        } else if (word != L"-") {
            // A single "-" gets neither name nor value: an empty cell that still takes up its
            // column.
            cell.name = word;
        }
        return cell;
    }

    // Without columns of a table it has its own.
    ReportRow ReadRow(const Element& element, Kind kind, std::vector<ReportColumn> columns = {}) const
    {
        ReportRow row{kind};
        std::size_t spanned = 0;
        for (const std::wstring& word : WordsOf(TextOf(element)))
            spanned += row.cells.emplace_back(ReadCell(word)).span;
        // A row with its own columns gets one for each column spanned, unless its attribute says
        // otherwise: the words Name and total*2 make three equal columns.
        row.columns = columns.empty() ? ReadColumns(element, spanned) : std::move(columns);
        // Too few cells are allowed; too many would have no column to stand in.
        if (spanned > row.columns.size())
            Refuse(L"more cells than columns in: " + TextOf(element));
        return row;
    }

    void ReadTable(const Element& table, ReportSection& rows) const
    {
        const std::vector<ReportColumn> columns = ReadColumns(table, 2);
        const Kind kind = AttributeOf(table, L"lines") == L"yes" ? Kind::RuledRow : Kind::Row;
        for (const Element& element : ChildrenOf(table)) {
            const std::wstring tag = TagOf(element);
            if (tag != L"Head" && tag != L"Row")
                Refuse(L"a table cannot hold " + tag);
            rows.push_back(ReadRow(element, tag == L"Head" ? Kind::Head : kind, columns));
        }
        // Closes even an empty table, and carries its columns and row kind for rows that are added
        // at run time.
        rows.push_back({.kind = Kind::TableEnd, .columns = columns, .kindOfRows = kind});
    }

    ReportRow ReadPicture(const Element& element) const
    {
        const std::wstring file = AttributeOf(element, L"file");
        // The path is relative to the folder of the file that holds this element, which may be an
        // included one. An empty name stays empty, because joining it would give the folder
        // itself.
        const ReportCell cell{ReportCell::Kind::Picture, AttributeOf(element, L"name"),
                              file.empty() ? file : (m_path.parent_path() / file).wstring()};
        return {.kind = Kind::Picture, .cells = {cell}, .millimetres = NumberOf(element, L"height", kPictureHeight)};
    }

    ReportRow ReadSideBySide(const Element& element) const
    {
        // A ReportRow starts with one column by default. It is emptied here so that column i
        // belongs to stack i.
        ReportRow row{.kind = Kind::Columns, .columns = {}};
        for (const Element& column : ChildrenOf(element)) {
            if (TagOf(column) != L"Column")
                Refuse(L"Columns cannot hold " + TagOf(column));
            row.columns.push_back({NumberOf(column, L"weight", 1)});
            ReadItems(column, row.stacks.emplace_back());
        }
        return row;
    }

    void ReadInclude(const Element& element, ReportSection& rows) const
    {
        // Loops are noticed by depth and not by name, so a block that includes itself is read
        // again until the limit is reached, and a chain of nine different blocks is refused as
        // well.
        if (m_depth == kDeepestInclude)
            Refuse(L"a block includes itself");
        const std::wstring file = AttributeOf(element, L"file");
        // Without a file attribute the block is looked up in this same file, which is opened and
        // parsed once more. The shared list gets a snapshot for this reading too.
        const CTemplateFile other(file.empty() ? m_path : m_path.parent_path() / file, m_depth + 1, m_read);
        other.ReadItems(other.Find(L"Block", AttributeOf(element, L"block")), rows);
    }

    void ReadItems(const Element& parent, ReportSection& rows) const
    {
        for (const Element& element : ChildrenOf(parent)) {
            const std::wstring tag = TagOf(element);
            if (tag == L"Title")
                rows.push_back(ReadRow(element, Kind::Title));
            else if (tag == L"Heading")
                rows.push_back(ReadRow(element, Kind::Heading));
            else if (tag == L"Text")
                rows.push_back(ReadRow(element, Kind::Text));
            else if (tag == L"Table")
                ReadTable(element, rows);
            else if (tag == L"Picture")
                rows.push_back(ReadPicture(element));
            else if (tag == L"Columns")
                rows.push_back(ReadSideBySide(element));
            else if (tag == L"Space")
                rows.push_back({.kind = Kind::Space, .millimetres = NumberOf(element, L"height", kSpaceHeight)});
            else if (tag == L"Line")
                rows.push_back({Kind::Line});
            else if (tag == L"PageBreak")
                rows.push_back({Kind::PageBreak});
            else if (tag == L"Include")
                ReadInclude(element, rows);
            else
                Refuse(L"unknown element " + tag);
        }
    }

    std::filesystem::path m_path;
    int m_depth;
    // Belongs to the caller, must outlive this object, and is shared with the files it includes.
    FileContents& m_read;
    com::Ptr<IXMLDOMDocument> m_document;
    Element m_root;
};

// A page checks its template each time it is made and reads it again to print: parsing it costs more than making the
// page's windows. So a report read once is given again for as long as its files hold what they held then.
std::shared_ptr<const ReportDefinition> Read(const std::wstring& path, const std::wstring& reportName)
{
    struct Reading {
        FileContents files;
        std::shared_ptr<const ReportDefinition> definition;
    };
    static std::mutex guard;
    static std::map<std::pair<std::wstring, std::wstring>, Reading> readings;
    // The path counts as it is spelled, so two spellings of one file are read and kept separately.
    const auto key = std::pair(path, reportName);
    {
        const std::scoped_lock lock(guard);
        const auto found = readings.find(key);
        // The list covers the included files too, so a change in any of them causes a new reading.
        // The check runs under the lock because it works on the cached snapshots themselves.
        if (found != readings.end() &&
            std::ranges::all_of(found->second.files, [](win::CFileSnapshot& file) { return file.StillHolds(); }))
            return found->second.definition;
    }
    try {
        Reading fresh;
        // Parsing happens outside the lock, so other threads are not held up. Two threads may then
        // read the same report, and the later one replaces the entry; a definition already handed
        // out lives on through its shared pointer. If reading throws, nothing is stored.
        fresh.definition =
            std::make_shared<const ReportDefinition>(CTemplateFile(path, 0, fresh.files).ReadReport(reportName));
        const std::scoped_lock lock(guard);
        return readings.insert_or_assign(key, std::move(fresh)).first->second.definition;
    } catch (const com::Error& error) {
        throw CWidgetError(L"Cannot read the report template " + path + L": " + error.Message());
    }
}

} // namespace

ReportDefinition ReadReportTemplate(const std::wstring& path, const std::wstring& reportName)
{
    // Returns a copy, so a caller can add rows or fill in values without touching the cached
    // definition.
    return *Read(path, reportName);
}

void CheckReportTemplate(const std::wstring& path, const std::wstring& reportName)
{
    // The definition stays in the cache, so a later ReadReportTemplate with the same path and name
    // need not parse again while the files are unchanged.
    Read(path, reportName);
}

} // namespace widgets
