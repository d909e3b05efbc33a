// Every picture that the product ships, as a file beside the components or as a resource inside them, is whole: as
// long as its header says, with rows that fill it. A picture that a text tool or a formatter has written is not, and
// Windows then shows its rows shifted, or refuses it.

#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

using namespace testing;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kIconDirectorySize = 6;
constexpr std::size_t kIconEntrySize = 16;
constexpr std::size_t kGroupEntrySize = 14;
constexpr int kLargestIconSide = 256; // written as 0 in a directory's byte
constexpr std::uint32_t kPlainRows = BI_RGB;
constexpr std::uint32_t kMaskedRows = BI_BITFIELDS;
constexpr std::size_t kMasksAfterPlainHeader = 3 * 4;

// Little-endian numbers of a picture's bytes; one asked for past their end throws.
class CReader {
public:
    explicit CReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::size_t Size() const { return m_bytes.size(); }
    std::uint32_t Byte(std::size_t at) const { return Take(at, 1)[0]; }
    std::uint32_t U16(std::size_t at) const
    {
        const auto bytes = Take(at, 2);
        return bytes[0] | bytes[1] << 8;
    }
    std::uint32_t U32(std::size_t at) const
    {
        const auto bytes = Take(at, 4);
        return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    }
    std::int32_t S32(std::size_t at) const { return static_cast<std::int32_t>(U32(at)); }
    CReader Slice(std::size_t at, std::size_t size) const { return CReader(Take(at, size)); }

private:
    std::span<const std::uint8_t> Take(std::size_t at, std::size_t size) const
    {
        if (at > m_bytes.size() || size > m_bytes.size() - at)
            throw std::out_of_range("ends after " + std::to_string(m_bytes.size()) + " bytes, before byte " +
                                    std::to_string(at + size));
        return m_bytes.subspan(at, size);
    }

    std::span<const std::uint8_t> m_bytes;
};

// Throws what is wrong with the header.
void Require(bool condition, const std::string& what)
{
    if (!condition)
        throw std::runtime_error(what);
}

// What a header calls for is counted in 64 bits, and refused where even those would wrap: counted in a size_t, an
// absurd header comes round to a plausible length on the 32-bit build.
using Length = std::uint64_t;

Length Product(Length a, Length b)
{
    Require(b == 0 || a <= std::numeric_limits<Length>::max() / b, "calls for more bytes than 64 bits count");
    return a * b;
}

Length Sum(Length a, Length b)
{
    Require(a <= std::numeric_limits<Length>::max() - b, "calls for more bytes than 64 bits count");
    return a + b;
}

Length Stride(std::int64_t width, std::uint32_t bitCount)
{
    return static_cast<Length>((width * bitCount + 31) / 32 * 4);
}

struct Dib {
    Length colours;   ///< where the pixels begin, after the header, the masks and the palette
    Length rowsBytes; ///< the rows that the header calls for
};

// A device-independent bitmap as a resource or a file holds it after the file's own header. An icon's image has twice
// the rows of the icon: its colours, then a mask of one bit a pixel.
Dib ReadDib(const CReader& dib, bool icon)
{
    const std::uint32_t headerSize = dib.U32(0);
    Require(headerSize == sizeof(BITMAPINFOHEADER) || headerSize == sizeof(BITMAPV4HEADER) ||
                headerSize == sizeof(BITMAPV5HEADER),
            "has a header of " + std::to_string(headerSize) + " bytes");
    const std::int32_t width = dib.S32(4);
    const std::int32_t height = dib.S32(8);
    const std::uint32_t bitCount = dib.U16(14);
    const std::uint32_t compression = dib.U32(16);
    const std::uint32_t imageSize = dib.U32(20);
    const std::uint32_t coloursUsed = dib.U32(32);
    Require(width > 0 && height != 0, "is " + std::to_string(width) + " x " + std::to_string(height));
    Require(dib.U16(12) == 1, "has " + std::to_string(dib.U16(12)) + " planes");
    Require(bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 || bitCount == 32,
            "has " + std::to_string(bitCount) + " bits a pixel");
    Require(compression == kPlainRows || (compression == kMaskedRows && (bitCount == 16 || bitCount == 32)),
            "is compressed as " + std::to_string(compression));
    Require(!icon || height % 2 == 0, "is an icon of an odd number of rows");

    const Length paletteEntries = bitCount <= 8 && coloursUsed == 0 ? Length{1} << bitCount : coloursUsed;
    const Length masks =
        compression == kMaskedRows && headerSize == sizeof(BITMAPINFOHEADER) ? kMasksAfterPlainHeader : 0;
    const Length rows = std::abs(static_cast<std::int64_t>(height)) / (icon ? 2 : 1);
    const Length colourRows = Product(Stride(width, bitCount), rows);
    const Length maskRows = icon ? Product(Stride(width, 1), rows) : 0;
    Require(icon || imageSize == 0 || imageSize == colourRows,
            "says its rows take " + std::to_string(imageSize) + " bytes, where " + std::to_string(width) + " x " +
                std::to_string(rows) + " x " + std::to_string(bitCount) + " bits take " + std::to_string(colourRows));
    return {Sum(headerSize + masks, Product(4, paletteEntries)), Sum(colourRows, maskRows)};
}

// The DIB fills exactly the bytes given.
void CheckDib(const CReader& dib, bool icon)
{
    const Dib layout = ReadDib(dib, icon);
    const Length calledFor = Sum(layout.colours, layout.rowsBytes);
    Require(calledFor == dib.Size(), "is " + std::to_string(dib.Size()) + " bytes long, where its header calls for " +
                                         std::to_string(calledFor));
}

bool IsPng(const CReader& image)
{
    constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (image.Size() < std::size(kSignature))
        return false;
    for (std::size_t at = 0; at < std::size(kSignature); ++at) {
        if (image.Byte(at) != kSignature[at])
            return false;
    }
    return true;
}

int Side(std::uint32_t directoryByte)
{
    return directoryByte == 0 ? kLargestIconSide : static_cast<int>(directoryByte);
}

// An icon's image: a PNG, or a DIB of the size that its directory gives.
void CheckIconImage(const CReader& image, int width, int height)
{
    if (IsPng(image))
        return;
    CheckDib(image, true);
    Require(image.S32(4) == width && image.S32(8) == 2 * height,
            "holds an image of " + std::to_string(image.S32(4)) + " x " + std::to_string(image.S32(8) / 2) +
                " under an entry of " + std::to_string(width) + " x " + std::to_string(height));
}

void CheckBitmapFile(const CReader& file)
{
    Require(file.U16(0) == 'B' + ('M' << 8), "does not begin with BM");
    Require(file.U32(2) == file.Size(),
            "is " + std::to_string(file.Size()) + " bytes long, where its header says " + std::to_string(file.U32(2)));
    const CReader dib = file.Slice(kFileHeaderSize, file.Size() - kFileHeaderSize);
    const Dib layout = ReadDib(dib, false);
    Require(file.U32(10) == Sum(kFileHeaderSize, layout.colours),
            "has its rows at byte " + std::to_string(file.U32(10)) + ", after a header that ends at byte " +
                std::to_string(kFileHeaderSize + layout.colours));
    CheckDib(dib, false);
}

// The directory's images follow it, one after the other, up to the file's end.
void CheckIconFile(const CReader& file)
{
    Require(file.U16(0) == 0 && file.U16(2) == 1, "is no icon");
    const std::size_t count = file.U16(4);
    Require(count > 0, "holds no image");
    Length end = kIconDirectorySize + count * kIconEntrySize;
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t entry = kIconDirectorySize + index * kIconEntrySize;
        const std::size_t size = file.U32(entry + 8);
        const std::size_t offset = file.U32(entry + 12);
        Require(offset == end, "has image " + std::to_string(index) + " at byte " + std::to_string(offset) +
                                   ", where the one before ends at byte " + std::to_string(end));
        try {
            CheckIconImage(file.Slice(offset, size), Side(file.Byte(entry)), Side(file.Byte(entry + 1)));
        } catch (const std::exception& fault) {
            throw std::runtime_error("has an image " + std::to_string(index) + " that " + fault.what());
        }
        end = Sum(offset, size);
    }
    Require(end == file.Size(),
            "is " + std::to_string(file.Size()) + " bytes long, where its images end at byte " + std::to_string(end));
}

void CheckJpegFile(const CReader& file)
{
    constexpr std::uint32_t kStart = 0xD8FF;
    constexpr std::uint32_t kEnd = 0xD9FF;
    Require(file.U16(0) == kStart, "does not begin as a JPEG");
    Require(file.U16(file.Size() - 2) == kEnd, "does not end as a JPEG");
}

std::vector<std::uint8_t> ReadFile(const fs::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// The lower-case extension of a picture, or nothing for any other file.
std::wstring PictureKind(const fs::path& path)
{
    std::wstring extension = path.extension().wstring();
    std::ranges::transform(extension, extension.begin(), [](wchar_t c) { return static_cast<wchar_t>(towlower(c)); });
    return extension == L".bmp" || extension == L".ico" || extension == L".jpg" ? extension : std::wstring();
}

// Every picture that the installation holds beside the components, by its path there. The test bed and the test's own
// folder are not shipped.
std::map<std::wstring, std::wstring> PictureFiles()
{
    std::map<std::wstring, std::wstring> pictures;
    const fs::path installed = test::InstallFolder();
    for (auto entry = fs::recursive_directory_iterator(installed); entry != fs::recursive_directory_iterator();
         ++entry) {
        const fs::path relative = fs::relative(entry->path(), installed);
        if (entry->is_directory() && (relative == L"testbed" || relative == L"temp")) {
            entry.disable_recursion_pending();
            continue;
        }
        if (entry->is_regular_file() && !PictureKind(entry->path()).empty())
            pictures.emplace(relative.wstring(), PictureKind(entry->path()));
    }
    return pictures;
}

std::string Narrow(const std::wstring& text)
{
    return {text.begin(), text.end()};
}

// Each of a module's resources of a type, by its number or name.
class CResources {
public:
    explicit CResources(const fs::path& path)
        : m_module(::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {
        if (!m_module)
            throw std::runtime_error("Cannot open " + Narrow(path.wstring()));
    }
    ~CResources() { ::FreeLibrary(m_module); }
    CResources(const CResources&) = delete;
    CResources& operator=(const CResources&) = delete;

    std::vector<std::wstring> Names(const wchar_t* type) const
    {
        std::vector<std::wstring> names;
        ::EnumResourceNamesW(m_module, type, &Found, reinterpret_cast<LONG_PTR>(&names));
        return names;
    }

    // Empty when the module has no such resource.
    std::span<const std::uint8_t> Bytes(const wchar_t* type, const std::wstring& name) const
    {
        const HRSRC found = ::FindResourceW(m_module, name.c_str(), type);
        const HGLOBAL loaded = found ? ::LoadResource(m_module, found) : nullptr;
        const auto* bytes = loaded ? static_cast<const std::uint8_t*>(::LockResource(loaded)) : nullptr;
        return bytes ? std::span(bytes, ::SizeofResource(m_module, found)) : std::span<const std::uint8_t>();
    }

private:
    static BOOL CALLBACK Found(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names)
    {
        reinterpret_cast<std::vector<std::wstring>*>(names)->push_back(
            IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name);
        return TRUE;
    }

    HMODULE m_module;
};

// The little-endian bytes of a made-up picture, field by field.
class CBytes {
public:
    CBytes& U8(std::uint32_t value) { return Put(value, 1); }
    CBytes& U16(std::uint32_t value) { return Put(value, 2); }
    CBytes& U32(std::uint32_t value) { return Put(value, 4); }
    CBytes& Zeros(std::size_t count)
    {
        m_bytes.resize(m_bytes.size() + count);
        return *this;
    }
    CBytes& Append(const std::vector<std::uint8_t>& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    CBytes& Put(std::uint32_t value, int bytes)
    {
        for (int at = 0; at < bytes; ++at)
            m_bytes.push_back(static_cast<std::uint8_t>(value >> 8 * at));
        return *this;
    }

    std::vector<std::uint8_t> m_bytes;
};

// A DIB of plain rows whose header gives no size of its own, and the bytes that follow its header.
std::vector<std::uint8_t> MadeDib(std::int32_t width, std::int32_t height, std::uint32_t bitCount,
                                  std::uint32_t coloursUsed, std::size_t after)
{
    return CBytes()
        .U32(sizeof(BITMAPINFOHEADER))
        .U32(width)
        .U32(height)
        .U16(1)
        .U16(bitCount)
        .U32(kPlainRows)
        .Zeros(3 * 4) // its image size and resolution
        .U32(coloursUsed)
        .Zeros(4 + after) // its important colours, and what follows
        .Bytes();
}

// A bitmap file that says its rows follow the DIB's header, with no palette between.
std::vector<std::uint8_t> MadeBitmapFile(const std::vector<std::uint8_t>& dib)
{
    return CBytes()
        .U16('B' + ('M' << 8))
        .U32(static_cast<std::uint32_t>(kFileHeaderSize + dib.size()))
        .U32(0)
        .U32(kFileHeaderSize + sizeof(BITMAPINFOHEADER))
        .Append(dib)
        .Bytes();
}

// An icon file of one square image of 32 bits a pixel.
std::vector<std::uint8_t> MadeIconFile(std::uint32_t side, const std::vector<std::uint8_t>& image)
{
    return CBytes()
        .U16(0)
        .U16(1)
        .U16(1)
        .U8(side)
        .U8(side)
        .U16(0) // no palette
        .U16(1)
        .U16(32)
        .U32(static_cast<std::uint32_t>(image.size()))
        .U32(kIconDirectorySize + kIconEntrySize)
        .Append(image)
        .Bytes();
}

// What is wrong with each picture, by where it is; the test shows them all at once.
class ShippedPictures : public Test {
protected:
    template <class Check>
    void Expect(const std::string& where, Check check)
    {
        try {
            check();
        } catch (const std::exception& fault) {
            m_faults.push_back(where + " " + fault.what());
        }
        ++m_checked;
    }

    std::vector<std::string> m_faults;
    int m_checked = 0;
};

TEST_F(ShippedPictures, BesideTheComponentsAreAsLongAsTheirHeadersSay)
{
    const auto pictures = PictureFiles();
    for (const auto& [path, kind] : pictures) {
        const std::vector<std::uint8_t> bytes = ReadFile(test::InstallFolder() / path);
        const CReader file(bytes);
        Expect(Narrow(path), [&] {
            if (kind == L".bmp")
                CheckBitmapFile(file);
            else if (kind == L".ico")
                CheckIconFile(file);
            else
                CheckJpegFile(file);
        });
    }
    EXPECT_THAT(m_faults, IsEmpty());
    // The branding pictures and the marks of the limits at least.
    EXPECT_THAT(pictures, Contains(Pair(L"Image\\CompanyLogo.bmp", L".bmp")));
    EXPECT_THAT(pictures, Contains(Pair(L"Device.ico", L".ico")));
    EXPECT_GE(m_checked, 10);
}

TEST_F(ShippedPictures, InsideTheComponentsAreAsLongAsTheirHeadersSay)
{
    for (const auto& file : fs::directory_iterator(test::InstallFolder())) {
        if (file.path().extension() != L".dll")
            continue;
        const CResources module(file.path());
        const std::string name = Narrow(file.path().filename().wstring());
        for (const std::wstring& bitmap : module.Names(RT_BITMAP))
            Expect(name + " bitmap " + Narrow(bitmap),
                   [&] { CheckDib(CReader(module.Bytes(RT_BITMAP, bitmap)), false); });

        // A group names its images, which the module holds as icons of their own.
        for (const std::wstring& group : module.Names(RT_GROUP_ICON)) {
            const CReader directory(module.Bytes(RT_GROUP_ICON, group));
            Expect(name + " icon " + Narrow(group), [&] {
                Require(directory.U16(0) == 0 && directory.U16(2) == 1 && directory.U16(4) > 0, "is no icon group");
                for (std::size_t index = 0; index < directory.U16(4); ++index) {
                    const std::size_t entry = kIconDirectorySize + index * kGroupEntrySize;
                    const std::wstring image = L"#" + std::to_wstring(directory.U16(entry + 12));
                    const CReader bytes(module.Bytes(RT_ICON, image));
                    Require(bytes.Size() == directory.U32(entry + 8),
                            "names image " + Narrow(image) + " of " + std::to_string(directory.U32(entry + 8)) +
                                " bytes, which has " + std::to_string(bytes.Size()));
                    CheckIconImage(bytes, Side(directory.Byte(entry)), Side(directory.Byte(entry + 1)));
                }
            });
        }
    }
    EXPECT_THAT(m_faults, IsEmpty());
    // The pages' illustrations and the icons of the navigation tree at least.
    EXPECT_GE(m_checked, 20);
}

// The checks themselves, on pictures made up to fool them: each length that a header calls for made so large that,
// counted in 32 or 64 bits, it would wrap round to the bytes that the picture has.
TEST_F(ShippedPictures, RefuseHeadersThatCallForOtherBytesThanThePictureHas)
{
    constexpr std::uint32_t kColours2To30 = 1u << 30; // 4 bytes each: 2^32 bytes of palette
    // 16 rows of 16 pixels of 4 bytes, then the mask's 16 rows of 4 bytes.
    constexpr std::size_t kIconRows = 16 * 16 * 4 + 16 * 4;
    const auto dib = [](const CReader& bytes) { CheckDib(bytes, false); };
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
        void (*check)(const CReader&);
        std::string fault; ///< empty for a whole picture
    } cases[] = {
        // Two rows of two pixels of 3 bytes, each row in 8 bytes.
        {"a whole bitmap file", MadeBitmapFile(MadeDib(2, 2, 24, 0, 2 * 8)), CheckBitmapFile, ""},
        {"a whole icon file", MadeIconFile(16, MadeDib(16, 32, 32, 0, kIconRows)), CheckIconFile, ""},
        {"a bitmap file short of a byte", MadeBitmapFile(MadeDib(2, 2, 24, 0, 2 * 8 - 1)), CheckBitmapFile,
         "is 55 bytes long, where its header calls for 56"},
        {"a bitmap file with a palette of 2^32 bytes", MadeBitmapFile(MadeDib(1, 1, 32, kColours2To30, 4)),
         CheckBitmapFile, "has its rows at byte 54, after a header that ends at byte 4294967350"},
        {"an icon with a palette of 2^32 bytes", MadeIconFile(16, MadeDib(16, 32, 32, kColours2To30, kIconRows)),
         CheckIconFile, "has an image 0 that is 1128 bytes long, where its header calls for 4294968424"},
        {"rows of 2^32 bytes", MadeDib(1 << 16, 1 << 14, 32, 0, 0), dib,
         "is 40 bytes long, where its header calls for 4294967336"},
        {"a row of 2^32 bytes", MadeDib(1 << 30, 1, 32, 0, 0), dib,
         "is 40 bytes long, where its header calls for 4294967336"},
        // Rows of 2^64 - 2^33 bytes and a palette of 2^33.
        {"2^64 bytes in all",
         MadeDib(std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(), 32, 1u << 31, 0),
         dib, "calls for more bytes than 64 bits count"},
    };
    for (const auto& each : cases) {
        std::string fault;
        try {
            each.check(CReader(each.bytes));
        } catch (const std::exception& error) {
            fault = error.what();
        }
        EXPECT_EQ(fault, each.fault) << each.what;
    }
}

} // namespace
