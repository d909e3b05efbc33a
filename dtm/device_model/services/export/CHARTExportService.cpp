/*
 * Adds a HART process channel to the DTM for a parameter. AddChannel derives the channel id and
 * the parameter document, configures a new channel with them and hands it to the DTM as the last
 * step. The document comes from an XML template that is loaded on first use and then filled again
 * for each channel.
 */
#include "dtm/device_model/services/export/CHARTExportService.h"

#include "dtm/base/CDTMBase.h"
#include "dtm/device_model/parameters/CPrimitiveParameter.h"
#include "dtm/device_model/parameters/IVirtualMemory.h"
#include "dtm/device_model/services/ValueTypeTraits.h"
#include "dtm/documents/CBusInformation.h"
#include "dtm/documents/ChannelKind.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/Paths.h"
#include "idl/Interfaces.h"
#include "platform/com/Bstr.h"

namespace {

constexpr wchar_t kChannelTemplateFile[] = L".\\XML\\Command3XML.xml";

// The same id goes to the channel, into its document and to the DTM, so all three take it from
// here. "Pressure" gives "Pressure_Id".
std::wstring GetChannelId(const CPrimitiveParameter& parameter)
{
    return parameter.GetName() + L"_Id";
}

} // namespace

CHARTExportService::CHARTExportService(ICommonServices& common, IParameters& parameters, IAuditService* audit,
                                       CDTMBase& dtm, std::wstring directory)
    : CExportServiceBase(common, parameters, audit, dtm), m_dtm(dtm), m_directory(std::move(directory))
{
}

bool CHARTExportService::AddChannel(ParameterId id)
{
    // Every exception becomes false, without a log entry. As the channel is registered last, an
    // earlier failure leaves the DTM without it.
    try {
        const CPrimitiveParameter& parameter = DataSet().GetPrimitiveParameter(id);
        const std::wstring channelId = GetChannelId(parameter);
        const std::wstring document = BuildChannelParameters(parameter);

        const com::Ptr<IFdtChannel> channel = m_dtm.CreateChannel(EChannelKindProcess, nullptr, nullptr, 0);
        const auto configuration = channel.Require<IChannelConfiguration>();
        com::Check(configuration->AddSupportedProtocol(com::Bstr(kHartBusCategory), com::Bstr(L"HART")));
        com::Check(configuration->SetChannelId(com::Bstr(channelId))); // a channel without an id takes no parameters
        com::Check(configuration->SetParameterXML(com::Bstr(document)));
        m_dtm.AddChannel(channelId, channel.Get());
        return true;
    } catch (...) {
        return false;
    }
}

std::wstring CHARTExportService::BuildChannelParameters(const CPrimitiveParameter& parameter)
{
    // If loading throws, the template stays empty and the next call tries again.
    if (!m_template)
        m_template = GetXMLLoader().LoadFromFile(CombinePath(m_directory, kChannelTemplateFile));
    const ValueTypeTraits& traits = GetTraits(parameter.GetValueType());
    // The template is shared by all channels, so whatever depends on the parameter has to be set
    // in this list; otherwise the value of the previous channel would remain. For EUInt16 the last
    // two entries are the text of Unsigned and "2".
    const std::pair<const wchar_t*, std::wstring> values[] = {
        {L"/FDT/FDTChannelType/fdt:VersionInformation/@name", parameter.GetName() + L"_ProcessChannel"},
        {L"/FDT/FDTChannel/@fdt:tag", parameter.GetName() + L"_Tag"},
        {L"/FDT/FDTChannel/@fdt:id", GetChannelId(parameter)},
        {L"/FDT/FDTChannel/@fdt:dataType", DataTypeToText(traits.channelType)},
        {L"/FDT/FDTChannel/@byteLength", traits.channelLength},
    };
    for (const auto& [path, value] : values)
        CXMLUtilities::SetNodeValue(m_template, path, value);
    return m_template.Xml();
}
