#include "dtm/device_model/services/persistence/CPersistenceService.h"

#include "common/CConversions.h"
#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/parameters/CBinaryBuffer.h"
#include "dtm/device_model/parameters/CValueLock.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/services/CaughtFailure.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"

#include <vector>

namespace {

constexpr unsigned long kDataVersion = 1;
constexpr wchar_t kTemplate[] = L"<?xml version='1.0'?>\t\t\t <DeviceModel version='0'>\t\t\t <OnlineData/>\t\t\t "
                                L"<OfflineData/>\t\t\t </DeviceModel>";

struct Image {
    MemoryId memory;
    const wchar_t* path;
};

constexpr Image kImages[] = {{Memory::Diagnosis, L"//OnlineData"}, {Memory::Configuration, L"//OfflineData"}};

// A longer image comes from a later catalogue, which only appends; it is kept whole, and so saved again.
CBinaryBuffer ReadImage(IVirtualMemory& memory, const std::wstring& hex)
{
    CBinaryBuffer image;
    image.FromHexString(hex);
    if (image.GetSize() < memory.GetBuffer(EBuffer::Live).GetSize())
        throw std::length_error("The stored image is too short for its parameters");
    return image;
}

} // namespace

CPersistenceService::CPersistenceService(ICommonServices& common, IParameters& parameters,
                                         IDTMNotification& notification)
    : m_common(common), m_parameters(parameters), m_notification(notification)
{
}

void CPersistenceService::LoadFromXML(const std::wstring& text)
{
    try {
        Load(text);
    } catch (...) {
        Report(L"PERSISTENCE_SERVICE_ERROR_LOADING_DATA", L"Error during loading Device Model data.");
        // Half-read values would pass for the stored ones; an empty text never held any.
        if (!text.empty())
            throw;
    }
}

std::wstring CPersistenceService::WriteToXML() const
{
    try {
        return Write();
    } catch (...) {
        Report(L"PERSISTENCE_SERVICE_ERROR_SAVING_DATA", L"Error during saving Device Model data.",
               DescribeCaughtFailure());
        throw;
    }
}

bool CPersistenceService::IsDirty() const
{
    const CValueLock lock(m_parameters);
    return m_stored && m_stored->IsNotEqual(m_parameters.GetMemory(Memory::Configuration).GetBuffer(EBuffer::Live));
}

void CPersistenceService::ClearDirty()
{
    const CValueLock lock(m_parameters);
    m_stored = m_written;
}

void CPersistenceService::Load(const std::wstring& text)
{
    const xml::Document document = GetXMLLoader().LoadFromString(text);
    const std::wstring version = CXMLUtilities::GetAttributeValue(document, L"/DeviceModel", L"version", true);
    // The data set still opens, with the values as they were; the user hears that the stored ones were not taken.
    if (CConversions::to_ulong(version) != kDataVersion) {
        Report(L"PERSISTENCE_SERVICE_ERROR_DATA_VERSION_MISMATCH",
               L"Error during loading Device Model data: data version mismatch or invalid data!");
        return;
    }

    // Both images are read before either is replaced: a refused data set must leave both memories as they were, and
    // the one already replaced could not always be put back, since a longer image is kept whole.
    const CValueLock lock(m_parameters);
    std::vector<CBinaryBuffer> images;
    for (const Image& image : kImages)
        images.push_back(ReadImage(m_parameters.GetMemory(image.memory), document.Select(image.path).Text()));
    for (std::size_t i = 0; i < images.size(); ++i) {
        m_parameters.GetMemory(kImages[i].memory).GetBufferAdministration().SetLiveValues(images[i]);
        if (kImages[i].memory == Memory::Configuration)
            m_stored = m_parameters.GetMemory(Memory::Configuration).GetBuffer(EBuffer::Live);
    }
}

std::wstring CPersistenceService::Write() const
{
    const xml::Document document = GetXMLLoader().LoadFromString(kTemplate);
    document.Root().SetAttribute(L"version", std::to_wstring(kDataVersion));

    const CValueLock lock(m_parameters);
    for (const Image& image : kImages)
        document.Select(image.path)
            .SetText(m_parameters.GetMemory(image.memory).GetBuffer(EBuffer::Live).ToHexString());
    m_written = m_parameters.GetMemory(Memory::Configuration).GetBuffer(EBuffer::Live);
    return document.Xml();
}

void CPersistenceService::Report(const wchar_t* textKey, const wchar_t* message, const std::wstring& details) const
{
    m_notification.SignalError(Translate(textKey));
    m_common.GetDeviceModelLogger().LogError(message, details);
}
