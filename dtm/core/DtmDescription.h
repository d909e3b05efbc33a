// How the DTM presents itself to the frame: its information document and its functions.
#pragma once

class CDTMBase;
class CDTMInformationDocumentImpl;
namespace xml {
class Document;
}

namespace DtmDescription {

inline constexpr int kConfigurationFunction = 2;
inline constexpr int kOnlineParameterizeFunction = 3;
inline constexpr int kIdentifyFunction = 12;

/// The control that serves the first two functions.
inline constexpr wchar_t kControlProgId[] = L"Trn610GUI.DiagnosticView";

void FillInformation(CDTMInformationDocumentImpl& document);

const wchar_t* FunctionsTemplate();
/// Enables the two user-interface functions as far as the DTM's state, its user and its open control allow.
void UpdateFunctionStatus(const CDTMBase& dtm, const xml::Document& functions);

} // namespace DtmDescription
