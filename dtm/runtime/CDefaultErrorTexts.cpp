/*
 * Copies a compiled-in table of error texts into a map, which then answers every lookup and takes
 * later additions. The table itself never changes, so a replaced text lasts only as long as the
 * map that holds it. Lookups and additions take the same lock, so threads may mix them freely.
 * Callers share one instance through GetDefaultErrorTexts, which builds it on first use; an
 * instance constructed separately starts from the same table but does not see the other's
 * additions.
 */
#include "dtm/runtime/CDefaultErrorTexts.h"

namespace {

// These texts reach the frame and the log, so their spelling stays as it is.
constexpr std::pair<ErrorCode, const wchar_t*> kTexts[] = {
    {ErrorCode::NotSpecified, L"Not specified"},
    {ErrorCode::InvalidIndex, L"Invalid index"},
    {ErrorCode::InvalidConversion, L"Invalid conversion"},
    {ErrorCode::OutOfMemory, L"Out of memory"},
    {ErrorCode::Unknown, L"Unknwon error"},
    {ErrorCode::InternalError, L"Internal implementation error"},
    {ErrorCode::InvalidStateTransition, L"Invalid state transition"},
    {ErrorCode::MissingResource, L"Missing Resource"},
    {ErrorCode::LanguageNotSupported, L"Language is not supported"},
    {ErrorCode::MissingRegistryEntry, L"Missing Registry Entry"},
    {ErrorCode::StreamError, L"Stream error"},
    {ErrorCode::InvalidKey, L"Invalid Key"},
    {ErrorCode::ItemNotFound, L"Item was not found in the collection"},
    {ErrorCode::RejectedByStateMachine, L"Operation rejected by the state machine"},
    {ErrorCode::InvalidXmlFormat, L"Invalid XML format"},
    {ErrorCode::SchemaPathNotAvailable, L"FDT schema path is not available"},
    {ErrorCode::NotInitialized, L"Class is not initialized"},
    {ErrorCode::DataSetLocked, L"DataSet is locked"},
    {ErrorCode::FunctionNotFound, L"Function not found"},
    {ErrorCode::NotSupported, L"Not supported"},
    {ErrorCode::FunctionWithoutActiveX, L"Function does not support an ActiveX control"},
    {ErrorCode::FunctionWithoutDocumentation, L"Function does not support documentation"},
    {ErrorCode::ComObjectCreationFailed, L"Failed to create a COM object"},
    {ErrorCode::InvalidProgId, L"The ActiveX ProgId is not valid"},
    {ErrorCode::NoProtocols, L"No protocols available"},
    {ErrorCode::OpenViews, L"DTM has open view(s)"},
    {ErrorCode::Busy, L"DTM is busy"},
    {ErrorCode::DtmNotFound, L"DTM is not found in the topology"},
    {ErrorCode::InterfaceNotSupported, L"Requested interface is not supported"},
    {ErrorCode::ParametersNotAccepted, L"The parameter document was not accepted"},
    {ErrorCode::InvalidCommunicationPointer, L"Invalid Communication Pointer"},
    {ErrorCode::CannotCreateObject, L"Cannot create object"},
    {ErrorCode::ThreadCreationFailed, L"Failed to create thread"},
    {ErrorCode::MissingAttribute, L"Missing attribute in XML"},
    {ErrorCode::InvalidCommunicationReference, L"Invalid communication reference"},
    {ErrorCode::InvokeIdModified, L"InvokeId was modified"},
    {ErrorCode::GitRegistrationFailed, L"Interface cannot be registered to the global interface table"},
    {ErrorCode::ComException, L"Catched COM wrapper exception"},
    {ErrorCode::StandardException, L"Catched standard C++ exception"},
    {ErrorCode::InvalidArgument, L"Invalid function argument"},
    {ErrorCode::ElementNotFound, L"Expected Xml element not found"},
    {ErrorCode::TypeMismatch, L"Type mismatch"},
    {ErrorCode::UnknownType, L"Unknown type"},
    {ErrorCode::InvalidCommunicationData, L"Invalid communication data"},
    {ErrorCode::InformationNotAvailable, L"Requested information is not available"},
    {ErrorCode::ProtocolNotSupported, L"Protocol is not supported"},
    {ErrorCode::InvalidXPath, L"Invalid XPath"},
    {ErrorCode::InvalidTagCharacter, L"Tag contains an invalid character"},
    {ErrorCode::UnknownParameter, L"Unknown Parameter"},
    {ErrorCode::CannotLockDataSet, L"DataSet cannot be locked"},
    {ErrorCode::CannotUnlockDataSet, L"DataSet cannot be unlocked"},
    {ErrorCode::CommunicationError, L"FDT communication error"},
    {ErrorCode::Dpv1Error, L"DPV1 error code"},
    {ErrorCode::Timeout, L"Timeout"},
    {ErrorCode::ConnectionAborted, L"Connection aborted"},
    {ErrorCode::RequestDenied, L"Request denied"},
    {ErrorCode::NoResponse, L"No response available"},
    {ErrorCode::ChannelParametersNotAccepted, L"Channel parameters not accepted"},
    {ErrorCode::NoJobForRequest, L"No job found for request"},
    {ErrorCode::UnsupportedFdtVersion, L"Unsupported FDT version"},
    {ErrorCode::MissingFile, L"Missing File"},
    {ErrorCode::SchemaVersionError, L"Schema version error"},
    {ErrorCode::ProtocolSchemaNotFound, L"Protocol specific schema not found"},
    {ErrorCode::DeviceTypeNotSupported, L"Device type not supported"},
    {ErrorCode::ChannelScanFailed, L"Channel scan operation failed"},
    {ErrorCode::ChannelProtected, L"Channel is protected and cannot be modified"},
    {ErrorCode::NoConnection, L"No connection is established"},
    {ErrorCode::UnexpectedResponse, L"Unexpected response received"},
    {ErrorCode::InsufficientMarshaling, L"Insufficient COM marshaling"},
};

} // namespace

// Each literal is converted to a std::wstring here. Should a code be listed twice in the table,
// the map keeps the first entry and ignores the second, unlike Add, where the last text wins.
CDefaultErrorTexts::CDefaultErrorTexts() : m_texts(std::begin(kTexts), std::end(kTexts)) {}

// Works for codes in the table and for new ones alike. An empty text is stored as given, and Get
// then returns it empty rather than falling back to the marker.
void CDefaultErrorTexts::Add(ErrorCode code, const std::wstring& text)
{
    CAutoLock lock(m_lock);
    // For a new code the index operator first creates an empty text and then assigns to it; the
    // lock keeps Get from seeing the moment in between.
    m_texts[code] = text;
}

// Returns a copy and not a reference, so the caller's text stays intact when another thread
// replaces the entry straight afterwards. The copy is complete before the lock is released.
std::wstring CDefaultErrorTexts::Get(ErrorCode code) const
{
    CAutoLock lock(m_lock);
    const auto found = m_texts.find(code);
    // Uses find because the index operator would insert an empty text for an unknown code, and
    // could not be called in a const method. A missing code yields a marker and not an empty
    // string, so testing the result for emptiness does not detect it.
    return found != m_texts.end() ? found->second : L"_not_found_";
}

CDefaultErrorTexts& GetDefaultErrorTexts()
{
    // Constructed on the first call, which the language makes safe when several threads arrive at
    // once. The table it reads is a compile-time constant, so this also works for a call made
    // while other static objects are still being initialised.
    static CDefaultErrorTexts texts;
    return texts;
}
