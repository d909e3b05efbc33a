// The channel's identity, parameters and protocols. CChannelForwarding.cpp has what it passes to its handlers.
#include "dtm/hart/channel/CChannel.h"

#include "dtm/base/CDTMBase.h"
#include "dtm/base/CPersistenceManager.h"
#include "dtm/hart/channel/IChannelHandler.h"
#include "dtm/runtime/CLogger.h"
#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/FdtTypes.h"
#include "dtm/runtime/Paths.h"
#include "platform/com/Bstr.h"

namespace {

// The element name is left open; in the basic template the attribute sits on FDTBasicChannel.
// FillIn writes through this path, and AcceptParameters compares through it.
constexpr wchar_t kIdPath[] = L"/FDT/*/@fdt:id";
constexpr wchar_t kBusCategoryPath[] = L"//fdt:BusCategory";

// FillIn overwrites CHANNEL_ID with the channel's own id whenever such a document is handed out.
constexpr wchar_t kBasicChannelTemplate[] =
    L"<?xml version='1.0'?>"
    L"<FDT xmlns='x-schema:FDTBasicChannelParameterSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
    L"\t<FDTChannelType>\t\t<fdt:VersionInformation name=''/>\t</FDTChannelType>"
    L"\t<FDTBasicChannel fdt:tag='CHANNEL_TAG' fdt:id='CHANNEL_ID'/></FDT>";

// Starts without any bus category. GetSupportedProtocolsXML reports NotInitialized until
// AddSupportedProtocol has appended one.
constexpr wchar_t kProtocolsTemplate[] =
    L"<?xml version='1.0'?><FDT xmlns='x-schema:DTMProtocolsSchema.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml'>"
    L"<fdt:BusCategories></fdt:BusCategories></FDT>";

// Puts the code into the low 16 bits of an interface-specific failure: a code of 5 would become
// 0x80040005.
HRESULT ToResult(ErrorCode code)
{
    return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, static_cast<WORD>(code));
}

// Sets the output to null before refusing, so that a caller that frees the string regardless does
// not free a stray pointer.
HRESULT Refuse(ErrorCode code, BSTR* text)
{
    if (!text)
        return E_POINTER;
    *text = nullptr;
    return ToResult(code);
}

// Parses a new document at each call. FillIn writes into what it is given, so the fallback in
// GetChannelParameters must not share a document with m_parameters.
xml::Document CreateBasicChannelDocument()
{
    return GetXMLLoader().LoadFromString(kBasicChannelTemplate);
}

// A slash would end the tag early wherever the frame builds a path from it.
xml::Document ValidateChannelParameters(const std::wstring& text, bool validate)
{
    // SetParameterXML loads without validation, AcceptParameters with it; the check for a slash
    // applies to both.
    const xml::Document document = GetXMLLoader().LoadFromString(text, validate);
    const std::wstring tag = document.TextAt(CChannelProperties::kTagPath);
    if (CStringUtilities::Contains(tag, L"/"))
        throw CBaseException(Here(L"CChannel::ValidateChannelParameters"), ErrorCode::InvalidTagCharacter, tag);
    return document;
}

} // namespace

com::Ptr<IFdtChannel> CChannel::Create(unsigned long kind, CDTMBase& owner,
                                       IChannelCommunicationHandler* communicationHandler,
                                       IChannelHandler* channelHandler, long scanContext)
{
    return com::Make<CChannel>(kind, owner, communicationHandler, channelHandler, scanContext);
}

// A new channel has no id yet, and SetParameterXML and GetParameterXML refuse until SetChannelId
// has given it one. The channel handler may be null, so it is tested before each use here.
CChannel::CChannel(unsigned long kind, CDTMBase& owner, IChannelCommunicationHandler* communicationHandler,
                   IChannelHandler* channelHandler, long scanContext)
    : m_kind(kind),
      m_owner(owner),
      m_ownerReference(owner.GetOwner()),
      m_communicationHandler(communicationHandler),
      m_channelHandler(channelHandler),
      m_scanContext(scanContext),
      m_parameters(CreateBasicChannelDocument()),
      m_protocols(GetXMLLoader().LoadFromString(kProtocolsTemplate))
{
}

// Hides interfaces that do not fit the channel's kind, whose values are bits. A channel with only
// the communication bit offers IFdtCommunication but answers null for IFdtChannelScan. An
// interface not named here keeps offeredBy at 0 and is looked up without restriction. COM expects
// the same answer for an object's whole life, so the kind must not change after construction.
IUnknown* CChannel::FindInterface(REFIID iid)
{
    unsigned long offeredBy = 0;
    if (iid == __uuidof(IFdtCommunication) || iid == __uuidof(IFdtFunctionBlockData))
        offeredBy = EChannelKindTopology | EChannelKindCommunication;
    else if (iid == __uuidof(IFdtChannelSubTopology) || iid == __uuidof(IFdtChannelSubTopology2) ||
             iid == __uuidof(IFdtChannelScan))
        offeredBy = EChannelKindTopology;
    return offeredBy == 0 || (m_kind & offeredBy) != 0 ? Object::FindInterface(iid) : nullptr;
}

HRESULT CChannel::SetParameterXML(BSTR document)
{
    if (m_id.empty())
        return ToResult(ErrorCode::NotInitialized);

    // Stands for every failure that Run traces, a slash in the tag included; only the protection
    // check and the successful end replace it.
    HRESULT result = ToResult(ErrorCode::InvalidXmlFormat);
    Run({}, [&] {
        CChannelProperties properties = Properties();
        // A channel without the flag counts as unprotected here, and IsProtected is not asked.
        if (properties.HasProtectionFlag() && properties.IsProtected()) {
            result = ToResult(ErrorCode::ChannelProtected);
            return;
        }
        const xml::Document parameters = ValidateChannelParameters(com::ToString(document), false);
        // Stored before m_parameters is replaced: if storing throws, the channel keeps its former
        // document.
        properties.StoreFrom(parameters);
        m_parameters = parameters;
        result = S_OK;
    });
    return result;
}

HRESULT CChannel::GetParameterXML(BSTR* document)
{
    if (m_id.empty())
        return Refuse(ErrorCode::NotInitialized, document);
    return Answer({}, document, [&] { return FillIn(m_parameters); });
}

HRESULT CChannel::IsChannelProtected(VARIANT_BOOL* isProtected)
{
    return Answer({}, isProtected, [&] { return Properties().IsProtected(); });
}

HRESULT CChannel::GetChannelKind(long* kind)
{
    if (!kind)
        return E_POINTER;
    *kind = static_cast<long>(m_kind);
    return S_OK;
}

HRESULT CChannel::GetChannelId(BSTR* channelId)
{
    return Answer({}, channelId, [&] { return m_id; });
}

// The id can be set once. Repeating the same id does nothing, and a different one is traced and
// ignored; the caller gets S_OK in each case.
HRESULT CChannel::SetChannelId(BSTR channelId)
{
    Run({}, [&] {
        const std::wstring id = com::ToString(channelId);
        if (id == m_id)
            return;
        if (!m_id.empty()) {
            Trace(LogLevel::Warning, m_owner.GetTraceContext(), L"Channel ID ignored. Already set!", id,
                  Here(L"CChannel::SetChannelId"));
            return;
        }
        // Must come before Properties(), which is built with the current m_id; otherwise the
        // values would be stored under an empty id.
        m_id = id;
        Properties().StoreFrom(m_parameters);
    });
    return S_OK;
}

HRESULT CChannel::GetChannelTag(BSTR* tag)
{
    return Answer({}, tag, [&] { return Properties().GetTag(); });
}

HRESULT CChannel::SetChannelTag(BSTR tag)
{
    Run({}, [&] { Properties().SetTag(com::ToString(tag)); });
    return S_OK;
}

HRESULT CChannel::GetSupportedProtocolsXML(BSTR* document)
{
    // Starts as true so that a null output pointer, for which the work never runs, still returns
    // E_POINTER and not NotInitialized.
    bool hasProtocols = true;
    const HRESULT result = Answer({}, document, [&, where = Here()] {
        hasProtocols = CXMLUtilities::NodeExists(m_protocols, kBusCategoryPath);
        const std::wstring text = hasProtocols ? m_protocols.Xml() : std::wstring();
        // A document that the frame's schemas refuse is traced, and handed out all the same.
        if (hasProtocols)
            Run(
                {}, [&] { GetXMLLoader().Validate(L"CChannel::GetSupportedProtocolsXML", text); }, where);
        return text;
    });
    return hasProtocols ? result : ToResult(ErrorCode::NotInitialized);
}

// The calls are chained on the element appended last, so CommunicationTypeEntry ends up inside the
// new BusCategory. Adding a category twice leaves two entries, which makes no difference to
// IsProtocolSupported.
HRESULT CChannel::AddSupportedProtocol(BSTR busCategoryId, BSTR busCategoryName)
{
    Run({}, [&] {
        m_protocols.Select(L"//fdt:BusCategories")
            .AppendElement(L"fdt:BusCategory")
            .SetAttribute(L"busCategory", com::ToString(busCategoryId))
            .SetAttribute(L"busCategoryName", com::ToString(busCategoryName))
            .AppendElement(L"fdt:CommunicationTypeEntry")
            .SetAttribute(L"communicationType", CommunicationTypeToText(CommunicationType::Supported));
    });
    return S_OK;
}

HRESULT CChannel::GetChannelPath(BSTR* result)
{
    return Answer(Condition::FdtChannel, result, [&] { return CombineUrlPath(m_owner.GetSystemTag(), m_id); });
}

HRESULT CChannel::GetChannelParameters(BSTR, BSTR protocolId, BSTR* result)
{
    return Answer(Condition::FdtChannel, result, [&, where = Here()]() -> std::wstring {
        const std::wstring protocol = com::ToString(protocolId);
        if (m_channelHandler) {
            // An empty text from the handler means that it leaves the answer to the channel.
            if (std::wstring text = m_channelHandler->GetChannelParameters(m_id, protocol); !text.empty())
                return text;
        }
        if (IsProtocolSupported(protocol))
            return m_id.empty() ? std::wstring() : FillIn(m_parameters);

        Trace(LogLevel::Warning, m_owner.GetTraceContext(),
              L"Protocol is not supported. Did you forget to call AddSupportedProtocol()?", protocol, where);
        // The frame still gets a document for an unsupported protocol: the basic template with
        // this channel's id and properties, not the stored parameters.
        return FillIn(CreateBasicChannelDocument());
    });
}

// The return value tells only whether the output pointer was usable; success or failure is in the
// result. That is true only when the lock, the acceptance and the save request all went through
// without an exception.
HRESULT CChannel::SetChannelParameters(BSTR, BSTR protocolId, BSTR document, VARIANT_BOOL* result)
{
    if (!result)
        return E_POINTER;

    // The DTM's end waits for the unlock, however the frame answers the save request.
    const CPersistenceManager::Work work(m_owner.GetPersistenceManager());
    // Declared outside the work so that the unlock below knows whether this call took the lock,
    // even if a later step threw.
    bool locked = false;
    Answer(Condition::FdtChannel, result, [&, where = Here()] {
        locked = m_owner.GetPersistenceManager().LockDataSet();
        if (!locked)
            throw CBaseException(where, ErrorCode::CannotLockDataSet);
        AcceptParameters(com::ToString(protocolId), com::ToString(document));
        // Through the data set's own requests, which ask the frame one thing at a time: the frame may be setting the
        // parameters inside its answer to one of them, and then hears of this save once that answer is over.
        m_owner.GetPersistenceManager().RequestSaveIfDirty();
        return true;
    });
    // A second Run, because an exception in the first one skips the rest of its work and the lock
    // must be given back all the same. It names no condition, so a state that refused the request
    // cannot block the unlock. It is also reached when the lock was never granted, and then only
    // signals the error.
    Run({}, [&] {
        if (locked)
            m_owner.GetPersistenceManager().UnlockDataSet();
        if (*result == VARIANT_FALSE)
            m_owner.SignalError(L"SetChannelParameters failed!");
    });
    return S_OK;
}

// Only the properties are taken from the frame's document; the rest of it is the DTM's to decide.
void CChannel::AcceptParameters(const std::wstring& protocolId, const std::wstring& text)
{
    const xml::Document parameters = ValidateChannelParameters(text, true);
    // A document meant for another channel is refused before the handler sees it.
    if (parameters.TextAt(kIdPath) != m_id)
        throw CBaseException(Here(L"CChannel::ValidateChannelParameters"), ErrorCode::InvalidXmlFormat, text);
    if (m_channelHandler && !m_channelHandler->SetChannelParameters(m_id, protocolId, text))
        throw CBaseException(Here(), ErrorCode::ChannelParametersNotAccepted, m_id);
    VerifyProtocol(protocolId);
    // Comes last, so a document refused by any check above changes no property here. Unlike
    // SetParameterXML, this leaves m_parameters as it is.
    Properties().StoreFrom(parameters);
}

// The condition is verified inside the traced work, so an unfit state is reported like any other
// failure and the work does not start. Callers carry on after Run to return their HRESULT, so they
// depend on failures ending in the trace.
bool CChannel::Run(State condition, const std::function<void()>& work, const Here& where)
{
    const auto checkedWork = [&] {
        if (condition)
            m_owner.VerifyCondition(*condition);
        work();
    };
    return TraceFailures(m_owner.GetTraceContext(), checkedWork, where);
}

// The result is set to false before the work runs, so a traced failure reads as "no" beside S_OK.
// SetChannelParameters relies on this when it reads the result afterwards.
HRESULT CChannel::Answer(State condition, VARIANT_BOOL* result, const std::function<bool()>& work, const Here& where)
{
    if (!result)
        return E_POINTER;
    *result = VARIANT_FALSE;
    const auto answer = [&] { *result = com::ToVariantBool(work()); };
    Run(condition, answer, where);
    return S_OK;
}

// The output is null first and stays so when the work fails or returns an empty text; COM treats a
// null BSTR as an empty string, so the caller cannot tell the two apart.
HRESULT CChannel::Answer(State condition, BSTR* result, const std::function<std::wstring()>& work, const Here& where)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    const auto answer = [&] {
        // Detach passes the string to the caller, who must free it; without it the temporary Bstr
        // would release it at the end of the statement.
        if (const std::wstring text = work(); !text.empty())
            *result = com::Bstr(text).Detach();
    };
    Run(condition, answer, where);
    return S_OK;
}

// For requests that the channel turns down: the condition is still verified, so an unfit state is
// traced, but the answer is false either way.
HRESULT CChannel::Decline(State condition, VARIANT_BOOL* result, const Here& where)
{
    const auto decline = [] { return false; };
    return Answer(condition, result, decline, where);
}

// Built anew at each call, so it works with the id that the channel has at that moment.
CChannelProperties CChannel::Properties() const
{
    return {m_owner.GetPersistenceManager().GetRepository(), m_id, (m_kind & EChannelKindProcess) != 0};
}

// Writes into the document it is given in spite of the const reference: called with m_parameters,
// it brings the stored document itself up to the current id and properties before returning its
// text.
std::wstring CChannel::FillIn(const xml::Document& parameters) const
{
    CXMLUtilities::SetNodeValue(parameters, kIdPath, m_id);
    Properties().LoadInto(parameters);
    return parameters.Xml();
}

bool CChannel::IsProtocolSupported(const std::wstring& protocolId) const
{
    // Before the first AddSupportedProtocol there is nothing to search, so no protocol is
    // supported and VerifyProtocol throws for whatever it is given.
    return std::ranges::any_of(m_protocols.SelectAll(kBusCategoryPath), [&](const xml::Node& category) {
        return CStringUtilities::IsEqual(category.Attribute(L"busCategory"), protocolId, true);
    });
}

void CChannel::VerifyProtocol(const std::wstring& protocolId, const Here& where) const
{
    if (!IsProtocolSupported(protocolId))
        throw CBaseException(where, ErrorCode::ProtocolNotSupported, protocolId);
}
