// Stands for another DTM of the frame's topology, for the length of one call.
#pragma once

#include "platform/com/Ptr.h"

#include <string>

class CBusInformation;
class CDTMParameterDocumentImpl;
class IContainerServices;
struct IDtm;

class CDTMProxy {
public:
    CDTMProxy(IContainerServices& owner, std::wstring systemTag);
    ~CDTMProxy();
    CDTMProxy(const CDTMProxy&) = delete;
    CDTMProxy& operator=(const CDTMProxy&) = delete;

    // Asks the frame on first use; raises ErrorCode::DtmNotFound.
    com::Ptr<IDtm> LoadDTM();
    void ReleaseDTM();

    // Loads the other DTM's parameters into the document.
    void GetBusInformation(CDTMParameterDocumentImpl& document);
    // Both raise ErrorCode::ParametersNotAccepted; the second reads back what it wrote.
    void SetParameterDocument(const CDTMParameterDocumentImpl& document);
    void SetBusInformation(const CBusInformation& busInformation);

private:
    IContainerServices& m_owner;
    std::wstring m_systemTag;
    com::Ptr<IDtm> m_dtm;
};
