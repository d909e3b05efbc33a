#include "dtm/documents/ChannelReferences.h"

#include "dtm/documents/ChannelKind.h"
#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "idl/Interfaces.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

#include <algorithm>

namespace {

// It is the topology channel that FDT calls "communication".
constexpr std::pair<long, const wchar_t*> kChannelModes[] = {
    {EChannelKindTopology, L"communication"},
    {EChannelKindCommunication, L"moduleSlot"},
    {EChannelKindProcess, L"processValue"},
};

std::wstring ChannelId(IFdtChannel& channel)
{
    com::Bstr path;
    channel.GetChannelPath(path.Out());
    return CStringUtilities::GetTextAfterLastOf(path.Str(), L"/");
}

bool IsReferenced(const xml::Document& parameters, const std::wstring& id)
{
    return std::ranges::any_of(parameters.SelectAll(L"//fdt:ChannelReference"),
                               [&](const xml::Node& reference) { return reference.FindAttribute(L"idref") == id; });
}

void AddBusCategories(const xml::Node& information, const xml::Document& protocols)
{
    const std::vector<xml::Node> categories = protocols.SelectAll(L"//fdt:BusCategory");
    if (categories.empty())
        return;
    const xml::Node list = information.AppendElement(L"fdt:BusCategories");
    for (const xml::Node& category : categories) {
        list.AppendElement(L"fdt:BusCategory")
            .SetAttribute(L"busCategory", CXMLUtilities::GetAttributeValue(category, {}, L"busCategory", false));
    }
}

// A channel that does not answer has no kind and no protocols.
void AddChannelInformation(IFdtChannel& channel, const xml::Node& reference)
{
    const auto configuration = com::Query<IChannelConfiguration>(&channel);
    if (!configuration)
        return;
    long kind = 0;
    if (FAILED(configuration->GetChannelKind(&kind)))
        kind = 0;
    com::Bstr protocols;
    if (FAILED(configuration->GetSupportedProtocolsXML(protocols.Out())) || protocols.Str().empty())
        return;

    const xml::Node information = reference.AppendElement(L"fdt:ChannelInformation");
    AddBusCategories(information, GetXMLLoader().LoadFromString(protocols.Str(), true));
    const xml::Node modes = information.AppendElement(L"fdt:ChannelModes");
    for (const auto& [flag, mode] : kChannelModes) {
        if (kind & flag)
            modes.AppendElement(L"fdt:ChannelMode").SetAttribute(L"channelMode", mode);
    }
}

} // namespace

void AddChannelReferences(const xml::Document& parameters, IFdtChannelCollection& channels)
{
    long count = 0;
    com::Check(channels.Count(&count));
    const bool hasInternalTopology = static_cast<bool>(parameters.Select(L"//InternalTopology"));

    xml::Node references;
    for (long position = 1; position <= count; ++position) {
        com::Variant index(position);
        com::Ptr<IFdtChannel> channel;
        if (FAILED(channels.Item(&index, channel.Out())) || !channel)
            continue;
        const std::wstring id = ChannelId(*channel);
        if (hasInternalTopology && IsReferenced(parameters, id))
            continue;
        if (!references) {
            references = parameters.CreateElement(L"fdt:ChannelReferences");
            CXMLUtilities::InsertChildBefore(parameters.Select(L"//DtmDevice"), references, {});
        }
        const xml::Node reference = parameters.CreateElement(L"fdt:ChannelReference");
        reference.SetAttribute(L"idref", id);
        AddChannelInformation(*channel, reference);
        references.Append(reference);
    }
}
