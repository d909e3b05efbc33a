/*
 * Each connect or command goes out as a request with a fresh GUID, and the calling thread blocks
 * until the client has the answer to that GUID. AwaitResponse hands the answer to
 * ValidateResponseXML, which loads it into m_extractor, and DataExchange then reads status and
 * data from there, so one answer is held at a time. No step here takes the access lock by itself:
 * the caller must hold it from the connection check to the end of the exchange. Reconnect works
 * from the stored connection parameters, so these must be set before the first exchange.
 */
#include "dtm/hart/CHartAccessSynchron.h"

#include "dtm/documents/CBusInformation.h"
#include "dtm/hart/CCommunicationProvider.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CIdGenerator.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/CommunicationError.h"

// Nothing is sent here: the values take effect at the next Reconnect. This is also the one place
// where the schema version can rise again, because connecting only ever lowers it.
void CHartAccessSynchron::SetConnectionParameters(const std::wstring& tag, std::uint8_t slaveAddress,
                                                  const std::wstring& systemTag, const SchemaVersion& schemaVersion)
{
    m_tag = tag;
    m_slaveAddress = slaveAddress;
    m_systemTag = systemTag;
    m_schemaVersion = schemaVersion;
}

bool CHartAccessSynchron::ObtainOwnership(DWORD milliseconds)
{
    return Provider().WaitForAccess(milliseconds);
}

void CHartAccessSynchron::ReleaseOwnership()
{
    Provider().ReleaseAccess();
}

bool CHartAccessSynchron::IsConnected() const
{
    return Provider().IsOnline();
}

void CHartAccessSynchron::Connect(const std::wstring& tag, std::uint8_t slaveAddress, const std::wstring& systemTag,
                                  const SchemaVersion& schemaVersion)
{
    SetConnectionParameters(tag, slaveAddress, systemTag, schemaVersion);
    Reconnect();
}

void CHartAccessSynchron::Reconnect()
{
    WithLocation(
        [&] {
            CCommunicationProvider& provider = Provider();
            // Nothing of an earlier connection may be taken for an answer of this one.
            provider.ClearPending();
            // HasAnswered also asks IsConnected, but once the new connection is up a flag left
            // from the old one would count for it.
            m_answered = false;
            // Must precede BuildConnectRequest, since the builder writes with the version that
            // LimitSchemaVersion gave it last.
            LimitSchemaVersion(ReadTemplateSchemaVersion());

            const std::wstring invokeId = CIdGenerator::CreateGuidString();
            provider.ConnectRequest(invokeId, kHartBusCategory,
                                    m_builder.BuildConnectRequest(m_tag, m_slaveAddress, m_systemTag));
            AwaitResponse(invokeId);
            // An answer without a communication error does not yet prove a connection. Every later
            // data exchange request carries the reference, so an empty one fails here and not at
            // the first command.
            if (provider.GetCommunicationReference().empty() ||
                provider.GetConnectionState() != CCommunicationProvider::ConnectionState::Online)
                throw CBaseException(Here(), ErrorCode::NoConnection);

            // The connect request has already gone out under the first limit; this second one
            // governs the data exchange requests that follow.
            LimitSchemaVersion(provider.GetParentFdtVersion());
        },
        Here(L"CHartAccessSynchron::Connect"));
}

std::wstring CHartAccessSynchron::DataExchange(std::uint8_t commandNumber, const std::wstring& requestData,
                                               HartResponseStatus& status)
{
    return WithLocation([&] {
        std::wstring invokeId;
        try {
            invokeId = SendDataExchange(commandNumber, requestData);
        } catch (const CBaseException&) {
            // The frame ended the connection after the caller found it up, and the request did not go: the device has
            // not had it, so a new connection carries it, as it carries every request that comes after the end.
            if (Provider().GetConnectionState() != CCommunicationProvider::ConnectionState::Aborted)
                throw;
            // One new attempt only: if Reconnect or the second send throws, the exception goes to
            // the caller.
            Reconnect();
            invokeId = SendDataExchange(commandNumber, requestData);
        }
        // The wait stays outside the try block: once a request has gone, the device may have
        // carried it out, and sending it again could run a write twice.
        AwaitResponse(invokeId);
        status = m_extractor.GetStatus();
        // A garbled request says that the line is still noisy; any response code says that it carries commands.
        if (status.kind == HartResponseStatus::Kind::CommandResponse)
            m_answered = true;
        return m_extractor.GetByteArray();
    });
}

// The communication reference is read at each call, so a repeat after Reconnect names the new
// connection and gets an identifier of its own.
std::wstring CHartAccessSynchron::SendDataExchange(std::uint8_t commandNumber, const std::wstring& requestData)
{
    CCommunicationProvider& provider = Provider();
    std::wstring invokeId = CIdGenerator::CreateGuidString();
    provider.TransactionRequest(
        invokeId, m_builder.BuildDataExchangeRequest(commandNumber, provider.GetCommunicationReference(), requestData));
    return invokeId;
}

void CHartAccessSynchron::ValidateResponseXML(const std::wstring& response)
{
    WithLocation([&] {
        // Checked before loading, so an answer that reports an error leaves the extractor's
        // current answer in place.
        if (HasCommunicationError(response))
            throw CBaseException(Here(), ErrorCode::CommunicationError, response);
        m_extractor.LoadXML(response);
    });
}

CCommunicationProvider& CHartAccessSynchron::Provider() const
{
    if (!m_provider)
        throw CBaseException(Here(), ErrorCode::NotInitialized);
    return *m_provider;
}

// The request names no version itself: it has one only where the frame's schema supplies a default.
SchemaVersion CHartAccessSynchron::ReadTemplateSchemaVersion()
{
    SchemaVersion version;
    try {
        // This request is only parsed, never sent, so its tag, address and system tag reach no
        // device.
        const std::wstring request = m_builder.BuildConnectRequest(L"tag", 1, L"systag");
        if (const std::wstring text = GetXMLLoader().LoadFromString(request).TextAt(L"//FDT/@schemaVersion");
            !text.empty())
            version.Parse(text);
    } catch (...) {
        // The lowest version suits every frame.
    }
    return version;
}

// The limit can only fall: with 1.2.1 stored, a limit of 1.2.0 lowers it to 1.2.0, and a later
// limit of 1.2.1 leaves it there.
void CHartAccessSynchron::LimitSchemaVersion(const SchemaVersion& highest)
{
    m_schemaVersion = std::min(m_schemaVersion, highest);
    m_builder.SetSchemaVersion(m_schemaVersion);
}

void CHartAccessSynchron::AwaitResponse(const std::wstring& invokeId)
{
    CCommunicationResponse response;
    const auto result = Provider().WaitForResponse(invokeId, response, INFINITE);
    // A response can be received and still stand for an abort, so both are tested before its text
    // is parsed. The exception text is the number of the wait result.
    if (result != CResponseMailbox::Result::Received || response.IsAborted())
        throw CBaseException(Here(), ErrorCode::NoResponse, std::to_wstring(static_cast<int>(result)));
    ValidateResponseXML(response.GetResponse());
}
