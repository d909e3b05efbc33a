// One request to the frame's communication channel together with its answer.
#pragma once

#include <string>

class CCommunicationResponse {
public:
    enum class Kind : int { Connect = 0, Disconnect = 1, Transaction = 2, Any = 3 };

    CCommunicationResponse() = default;
    CCommunicationResponse(Kind kind, std::wstring invokeId, std::wstring request, bool keep);

    void SetResponse(std::wstring response);
    void SetAborted();
    void SetInvokeId(std::wstring invokeId) { m_invokeId = std::move(invokeId); }
    void SetKind(Kind kind) { m_kind = kind; }

    const std::wstring& GetRequest() const { return m_request; }
    const std::wstring& GetResponse() const { return m_response; }
    const std::wstring& GetInvokeId() const { return m_invokeId; }
    Kind GetKind() const { return m_kind; }
    bool GetKeepFlag() const { return m_keep; }
    bool IsAborted() const { return m_aborted; }
    bool IsReceived() const { return m_received; }

    // Whether this arriving record is what `expected` waits for: by invoke identifier, else by kind. A record with
    // neither takes anything.
    bool Matches(const CCommunicationResponse& expected) const;

private:
    std::wstring m_request;
    std::wstring m_response;
    std::wstring m_invokeId;
    Kind m_kind = Kind::Any;
    bool m_keep = false;
    bool m_aborted = false;
    bool m_received = false;
};
