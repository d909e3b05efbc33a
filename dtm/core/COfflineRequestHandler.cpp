/*
 * Sends each request, by its type, to the data set's buffers, the documentation service or the
 * audit service, all reached through the model. An edit session spans two requests: the first
 * refreshes the before image and discards the cached audit events, the second copies the before
 * image into the live values and commits the events cached by then. If there were edits, the data
 * set is also marked dirty and a save requested.
 */
#include "dtm/core/COfflineRequestHandler.h"

#include "common/CConversions.h"
#include "dtm/base/CDTMBase.h"
#include "dtm/base/CPersistenceManager.h"
#include "dtm/device_model/IAuditService.h"
#include "dtm/device_model/IDeviceModel.h"
#include "dtm/device_model/parameters/CValueLock.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/services/documentation/IDocumentation.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"

namespace {

/// Makes the user's edits the data set's values, and answers whether there were any.
bool ApplyEdits(IVirtualMemory& dataSet)
{
    CValueLock lock(dataSet);
    IParameterBufferAdministration& buffers = dataSet.GetBufferAdministration();
    const bool edited = buffers.IsModified();
    buffers.CopyBeforeImageToLive();
    return edited;
}

} // namespace

void COfflineRequestHandler::HandleOfflineRequest(const CommandRequest& request)
{
    switch (request.type) {
    case RequestType::CommitEditSession: EndEditSession(request.memory); break;
    case RequestType::RestartEditSession: BeginEditSession(request.memory); break;
    case RequestType::PrintDocumentation:
        m_model.GetDocumentationService()->RequestPrinting(CConversions::to_long(request.text));
        break;
    case RequestType::RegisterDocumentation: RegisterDocumentation(request.text); break;
    case RequestType::WriteAuditEvent: WriteAuditEvent(request.text); break;
    default: break;
    }
}

void COfflineRequestHandler::BeginEditSession(MemoryId memory)
{
    m_model.GetParameters()->GetMemory(memory).GetBufferAdministration().RefreshBeforeImage();
    m_model.GetAuditService()->DiscardCachedAuditEvents();
}

void COfflineRequestHandler::EndEditSession(MemoryId memory)
{
    // Ending a session has an effect only for the configuration. For another memory the buffers
    // and the cached audit events stay as they are.
    if (memory != Memory::Configuration)
        return;
    const bool edited = ApplyEdits(m_model.GetParameters()->GetMemory(memory));

    IAuditService& audit = *m_model.GetAuditService();
    audit.StartAuditTransaction();
    audit.CommitCachedAuditEvents();
    audit.StopAuditTransaction();

    // The state is set even when nothing was edited; the dirty mark and the save request depend on
    // edits.
    m_dtm.SetDataSetState(DataSetState::ValidModified);
    if (edited) {
        m_dtm.GetPersistenceManager().SetDirty();
        // The frame is asked by its own thread, so the worker goes on meanwhile with what the frame may ask of it.
        m_dtm.GetPersistenceManager().PostSaveRequest();
    }
}

void COfflineRequestHandler::RegisterDocumentation(const std::wstring& document)
{
    // A UserDocumentation element with functionId "3" registers its DocumentationData children,
    // passed on as XML text, under function 3.
    const xml::Document request = GetXMLLoader().LoadFromString(document);
    const std::wstring function =
        CXMLUtilities::GetAttributeValue(request, L"//UserDocumentation", L"functionId", true);
    m_model.GetDocumentationService()->RegisterFunctionDocumentation(
        static_cast<IDocumentation::FunctionId>(CConversions::to_ulong(function)),
        request.Select(L"//UserDocumentation/DocumentationData").Xml());
}

void COfflineRequestHandler::WriteAuditEvent(const std::wstring& event)
{
    IAuditService& audit = *m_model.GetAuditService();
    // If no transaction starts, the event is not logged, and there is none to stop.
    if (audit.StartAuditTransaction()) {
        audit.LogStandardAuditEvent(event);
        audit.StopAuditTransaction();
    }
}
