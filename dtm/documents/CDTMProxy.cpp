/*
 * Gets another DTM from the frame by its system tag, holds it while it is used and gives it back
 * at the latest on destruction. Parameters travel as whole documents: they are read, changed and
 * written back, and a change of the bus information is then checked by reading once more.
 */
#include "dtm/documents/CDTMProxy.h"

#include "dtm/documents/CBusInformation.h"
#include "dtm/documents/CDTMParameterDocumentImpl.h"
#include "dtm/documents/IContainerServices.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/VariantBool.h"
#include "idl/Interfaces.h"
#include "platform/com/Bstr.h"

namespace {

constexpr wchar_t kWholeDocument[] = L"FDT";

com::Ptr<IDtmParameter> ParametersOf(const com::Ptr<IDtm>& dtm, const Here& where = {})
{
    const auto parameters = dtm.As<IDtmParameter>();
    if (!parameters)
        throw CBaseException(where, ErrorCode::InterfaceNotSupported, L"IDtmParameter");
    return parameters;
}

} // namespace

CDTMProxy::CDTMProxy(IContainerServices& owner, std::wstring systemTag)
    : m_owner(owner), m_systemTag(std::move(systemTag))
{
}

CDTMProxy::~CDTMProxy()
{
    // An exception must not leave a destructor, so a failed release is traced and goes no further.
    TraceFailures({}, [this] { ReleaseDTM(); });
}

com::Ptr<IDtm> CDTMProxy::LoadDTM()
{
    // Only a DTM that was found is kept; after a failure the next call asks the frame again.
    if (!m_dtm)
        m_dtm = m_owner.GetDTMForSystemTag(m_systemTag);
    if (!m_dtm)
        throw CBaseException(Here(), ErrorCode::DtmNotFound);
    return m_dtm;
}

void CDTMProxy::ReleaseDTM()
{
    // The member is emptied before the frame is told, so a release by hand followed by the
    // destructor gives the DTM back once. The local pointer keeps it alive until the frame's call
    // has returned.
    if (const com::Ptr<IDtm> held = std::move(m_dtm))
        m_owner.ReleaseDTMForSystemTag(m_systemTag);
}

void CDTMProxy::GetBusInformation(CDTMParameterDocumentImpl& document)
{
    // A failed request leaves no text, which then fails to load.
    com::Bstr text;
    ParametersOf(LoadDTM())->GetParameters(com::Bstr(kWholeDocument), text.Out());
    document.LoadFromXML(text.Str());
}

void CDTMProxy::SetParameterDocument(const CDTMParameterDocumentImpl& document)
{
    VARIANT_BOOL accepted = VARIANT_FALSE;
    const HRESULT result =
        ParametersOf(LoadDTM())->SetParameters(com::Bstr(kWholeDocument), com::Bstr(document.GetXML()), &accepted);
    // Both answers count: a call that succeeds but leaves accepted at VARIANT_FALSE is a refusal.
    if (FAILED(result) || !IsVariantTrue(accepted))
        throw CBaseException(Here(), ErrorCode::ParametersNotAccepted);
}

void CDTMProxy::SetBusInformation(const CBusInformation& busInformation)
{
    WithLocation([&] {
        CDTMParameterDocumentImpl document;
        // The present document is read first, so that the other parameters go back along with the
        // new address.
        GetBusInformation(document);
        document.SetBusInformation(busInformation);
        SetParameterDocument(document);

        GetBusInformation(document);
        // The clone supplies an object of the same kind to parse into; its copied values are
        // replaced. As IsEqual leaves out access rights, a DTM that changes only those still
        // passes.
        const std::unique_ptr<CBusInformation> stored = busInformation.Clone();
        document.GetBusInformation(*stored);
        if (!stored->IsEqual(&busInformation))
            throw CBaseException(Here(), ErrorCode::ParametersNotAccepted);
    });
}
