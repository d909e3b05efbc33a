#include "dtm/core/CIdentityCheck.h"

#include "dtm/device_model/IDeviceModel.h"
#include "dtm/device_model/IIdentificationService.h"
#include "dtm/hart/CHartAccessSynchron.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CUserDialog.h"
#include "dtm/runtime/CatchRule.h"

bool CIdentityCheck::IsExpectedDevice(bool forUser)
{
    // A verdict holds for the connection that it was found on: a check that a broken connection cut short, or whose
    // connect failed, heard nothing from the device, and the next connection may well reach it.
    const State state = m_state;
    if (state == State::NotChecked || (state == State::Mismatch && !m_access.IsConnected()))
        return Check(false, forUser || !m_mismatchShown);
    return state == State::Match;
}

bool CIdentityCheck::CheckDeviceIdentity(bool showMatch)
{
    return Check(showMatch, true);
}

bool CIdentityCheck::Check(bool showMatch, bool showMismatch)
{
    IIdentificationService* identification = m_model.GetIdentificationService();
    const bool matches = identification && identification->Identify();
    m_state = matches ? State::Match : State::Mismatch;
    if (matches)
        m_mismatchShown = false;

    if (matches ? showMatch : showMismatch) {
        TraceFailures({}, [&] {
            const CLanguageSupport& texts = GetLanguageSupport();
            CUserDialog(m_frame).ShowDialog(matches ? MessageType::Information : MessageType::Stop,
                                            texts.GetText(L"DTMCOREIMPL_DEVICE_IDENTITY_DLG_TITLE"),
                                            texts.GetText(matches ? L"DTMCOREIMPL_DEVICE_IDENTITY_DLG_OK_MSG"
                                                                  : L"DTMCOREIMPL_DEVICE_IDENTITY_DLG_ERROR_MSG"));
        });
        if (!matches)
            m_mismatchShown = true;
    }
    return matches;
}
