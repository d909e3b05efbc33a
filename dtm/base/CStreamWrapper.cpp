/*
 * Turns numbers, strings and variants into bytes of an IStream and back. A variant is stored as
 * its type followed by one of three layouts: raw bytes, a persisted COM object or text.
 * SizeOfNumber and IsObject choose the layout for both writing and reading, so a change to either
 * alters the format. Failed calls on the stream go through CheckStream, which throws a
 * StreamError.
 */
#include "dtm/base/CStreamWrapper.h"

#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CLogger.h"
#include "dtm/runtime/CStringUtilities.h"
#include "platform/com/Bstr.h"

namespace {

void CheckStream(HRESULT result, const Here& where = {})
{
    // Only S_OK passes, so S_FALSE counts as a failure too.
    if (result != S_OK)
        throw CBaseException(where, ErrorCode::StreamError, std::to_wstring(result));
}

/// The size of the types that are stored as their bytes; 0 for the others.
ULONG SizeOfNumber(VARTYPE type)
{
    switch (type) {
    case VT_I1:
    case VT_UI1: return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL: return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR: return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE: return 8;
    default: return 0;
    }
}

bool IsObject(VARTYPE type)
{
    return type == VT_UNKNOWN || type == VT_DISPATCH;
}

com::Variant Converted(const VARIANT& value, VARTYPE type)
{
    com::Variant result(value);
    CheckStream(::VariantChangeType(&result, &result, VARIANT_NOVALUEPROP, type));
    return result;
}

} // namespace

com::Ptr<IStream> CStreamWrapper::CreateMemoryStream()
{
    com::Ptr<IStream> stream;
    // TRUE has the stream free its memory with its last release.
    if (FAILED(::CreateStreamOnHGlobal(nullptr, TRUE, stream.Out())))
        throw CBaseException(Here(), ErrorCode::ComObjectCreationFailed, L"IStream");
    return stream;
}

void CStreamWrapper::WriteDWORD(std::uint32_t value)
{
    Write(&value, sizeof value);
}

std::uint32_t CStreamWrapper::ReadDWORD()
{
    std::uint32_t value = 0;
    Read(&value, sizeof value);
    return value;
}

void CStreamWrapper::WriteString(const std::wstring& text)
{
    CStringUtilities::WriteToStream(text, &Stream());
}

std::wstring CStreamWrapper::ReadString()
{
    return CStringUtilities::ReadFromStream(&Stream());
}

void CStreamWrapper::WriteVariant(const VARIANT& value)
{
    Write(&value.vt, sizeof value.vt);
    // The number members of the union share one address, so llVal serves for all of them: a VT_I2
    // writes the first 2 bytes.
    if (const ULONG size = SizeOfNumber(value.vt))
        Write(&value.llVal, size);
    else if (IsObject(value.vt))
        WriteObject(value.punkVal);
    else
        WriteAsText(value);
}

com::Variant CStreamWrapper::ReadVariant()
{
    VARTYPE type = VT_EMPTY;
    Read(&type, sizeof type);
    const ULONG size = SizeOfNumber(type);
    if (size == 0)
        return IsObject(type) ? ReadObject(type) : ReadAsText(type);
    com::Variant value;
    Read(&value.llVal, size);
    // The type is set only after the bytes have arrived, so a failed read leaves an empty variant
    // to destroy.
    value.vt = type;
    return value;
}

void CStreamWrapper::StoreSeekPointer()
{
    m_storedPosition = Seek(0, STREAM_SEEK_CUR);
}

void CStreamWrapper::RestoreSeekPointer()
{
    Seek(m_storedPosition, STREAM_SEEK_SET);
}

// Keeps a position other than 0 unless it is the end: in a stream of 100 bytes, 40 stays 40 and
// 100 becomes 0.
void CStreamWrapper::FindInitialReadPosition()
{
    std::uint64_t position = Seek(0, STREAM_SEEK_CUR);
    if (position == 0)
        return;
    Trace(LogLevel::Warning, {}, L"Stream pointer is not 0!");
    if (Seek(0, STREAM_SEEK_END) == position) {
        Trace(LogLevel::Warning, {}, L"Stream pointer was at the end of the stream. Set pointer to 0!");
        position = 0;
    }
    // Measuring the end moved the pointer, so it has to be set again even when the position is
    // kept.
    Seek(position, STREAM_SEEK_SET);
}

// Leaves the pointer at the end of the stream, so a caller that goes on reading has to seek first.
std::uint32_t CStreamWrapper::GetStreamSize()
{
    return static_cast<std::uint32_t>(Seek(0, STREAM_SEEK_END));
}

IStream& CStreamWrapper::Stream() const
{
    if (!m_stream)
        throw CBaseException(Here(), ErrorCode::NotInitialized, {});
    return *m_stream;
}

void CStreamWrapper::Write(const void* bytes, ULONG count)
{
    ULONG written = 0;
    CheckStream(Stream().Write(bytes, count, &written));
    CheckStream(written == count ? S_OK : STG_E_MEDIUMFULL);
}

void CStreamWrapper::Read(void* bytes, ULONG count)
{
    // Most streams answer S_OK also when they end early.
    ULONG read = 0;
    CheckStream(Stream().Read(bytes, count, &read));
    CheckStream(read == count ? S_OK : STG_E_READFAULT);
}

std::uint64_t CStreamWrapper::Seek(std::uint64_t offset, STREAM_SEEK origin)
{
    LARGE_INTEGER distance{};
    distance.QuadPart = static_cast<LONGLONG>(offset);
    ULARGE_INTEGER position{};
    CheckStream(Stream().Seek(distance, origin, &position));
    return position.QuadPart;
}

void CStreamWrapper::WriteObject(IUnknown* object)
{
    if (!object) {
        // OleSaveToStream writes a class id first, so the null id in the same place marks an
        // absent object.
        CheckStream(::WriteClassStm(&Stream(), CLSID_NULL));
        return;
    }
    const com::Ptr<IPersistStream> persistent = com::Query<IPersistStream>(object);
    CheckStream(persistent ? ::OleSaveToStream(persistent.Get(), &Stream()) : E_NOINTERFACE);
}

com::Variant CStreamWrapper::ReadObject(VARTYPE type)
{
    const std::uint64_t start = Seek(0, STREAM_SEEK_CUR);
    CLSID classId{};
    Read(&classId, sizeof classId);
    com::Variant value;
    if (classId != CLSID_NULL) {
        // OleLoadFromStream reads the class id itself, so the look ahead is undone.
        Seek(start, STREAM_SEEK_SET);
        CheckStream(::OleLoadFromStream(&Stream(), type == VT_UNKNOWN ? IID_IUnknown : IID_IDispatch, &value.byref));
    }
    // A null object gets its type back too.
    value.vt = type;
    return value;
}

// Unlike the other texts of a data set these end in a terminator, which tells an empty text from none.
void CStreamWrapper::WriteAsText(const VARIANT& value)
{
    const com::Variant text = value.vt == VT_BSTR ? com::Variant(value) : Converted(value, VT_BSTR);
    const bool isNull = value.vt == VT_BSTR && !value.bstrVal;
    // A null BSTR is stored as 0 bytes, an empty one as the 2 bytes of its terminator, and a text
    // of two characters as 6.
    const std::wstring stored = isNull ? std::wstring() : com::ToString(text.bstrVal) + L'\0';
    const auto size = static_cast<std::uint32_t>(stored.size() * sizeof(wchar_t));
    // ReadAsText takes this back through ReadString, so the byte count has to come first.
    WriteDWORD(size);
    Write(stored.data(), size);
}

com::Variant CStreamWrapper::ReadAsText(VARTYPE type)
{
    std::wstring stored;
    try {
        stored = ReadString();
    } catch (const std::runtime_error&) {
        CheckStream(STG_E_READFAULT);
    }
    com::Variant text;
    // No characters at all stand for a null BSTR; otherwise the last one, the terminator, is cut
    // off.
    if (stored.empty())
        text.vt = VT_BSTR;
    else
        text = com::Variant(std::wstring_view(stored).substr(0, stored.size() - 1));
    if (type == VT_BSTR)
        return text;
    // Only a value that can be written again is taken: a data set holding another could never be saved.
    com::Variant value = Converted(text, type);
    Converted(value, VT_BSTR);
    return value;
}
