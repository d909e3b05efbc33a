// The one way to the device: it lets one thread talk at a time, connects on demand and exchanges a command.
#pragma once

#include "dtm/documents/CHartXMLBuilder.h"
#include "dtm/documents/CHartXMLExtractor.h"
#include "dtm/documents/SchemaVersion.h"
#include "dtm/runtime/HartResponseStatus.h"

#include <atomic>
#include <cstdint>
#include <string>

class CCommunicationProvider;

/// Users take the lock through CAutoHARTAccessRelease, call Reconnect unless IsConnected, and exchange.
/// Everything that needs the client throws CBaseException while there is none.
class CHartAccessSynchron {
public:
    void SetProvider(CCommunicationProvider* provider) { m_provider = provider; }
    void SetConnectionParameters(const std::wstring& tag, std::uint8_t slaveAddress, const std::wstring& systemTag,
                                 const SchemaVersion& schemaVersion = {});

    /// The owning thread may obtain the lock again, and must release it as often.
    bool ObtainOwnership(DWORD milliseconds);
    void ReleaseOwnership();

    bool IsConnected() const;
    /// Whether the connection is up and the device has answered a command on it, so that the line holds again after
    /// one that broke.
    bool HasAnswered() const { return m_answered && m_provider && IsConnected(); }
    void Connect(const std::wstring& tag, std::uint8_t slaveAddress, const std::wstring& systemTag,
                 const SchemaVersion& schemaVersion);
    void Reconnect();

    /// Request and response data are hexadecimal text. Waits for the frame's answer as long as the client does. A
    /// request that does not go because the frame has just ended the connection goes once more on a new one.
    std::wstring DataExchange(std::uint8_t commandNumber, const std::wstring& requestData, HartResponseStatus& status);

    /// Throws for an answer that reports a communication error; any other becomes the current answer.
    void ValidateResponseXML(const std::wstring& response);

private:
    CCommunicationProvider& Provider() const;
    SchemaVersion ReadTemplateSchemaVersion();
    void LimitSchemaVersion(const SchemaVersion& highest);
    /// The invoke identifier of the request that the client has handed to the frame.
    std::wstring SendDataExchange(std::uint8_t commandNumber, const std::wstring& requestData);
    void AwaitResponse(const std::wstring& invokeId);

    CCommunicationProvider* m_provider = nullptr;
    std::wstring m_tag;
    std::uint8_t m_slaveAddress = 0;
    std::wstring m_systemTag;
    SchemaVersion m_schemaVersion;
    CHartXMLExtractor m_extractor;
    CHartXMLBuilder m_builder;
    /// Since the connection was last made. The DTM's own work reads it from whichever thread it ends on.
    std::atomic<bool> m_answered = false;
};
