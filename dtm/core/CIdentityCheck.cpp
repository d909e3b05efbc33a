#include "dtm/core/CIdentityCheck.h"

#include "dtm/device_model/IDeviceModel.h"
#include "dtm/hart/CHartAccessSynchron.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CUserDialog.h"
#include "dtm/runtime/CatchRule.h"

CIdentityCheck::Verdict CIdentityCheck::Judge(bool forUser)
{
    // A verdict holds for the connection that it was found on: a check that a broken connection cut short, or whose
    // connect failed, heard nothing from the device, and the next connection may well reach it.
    const State before = m_state;
    if (before == State::NotChecked || (before == State::Mismatch && !m_access.IsConnected()))
        Check(false, forUser ? Audience::User : Audience::Dtm);
    switch (m_state.load()) {
    case State::Match: return Verdict::Expected;
    case State::Mismatch: return Verdict::Other;
    case State::NotChecked: break;
    }
    return Verdict::None;
}

bool CIdentityCheck::CheckDeviceIdentity(bool showMatch)
{
    return Check(showMatch, Audience::Asked);
}

bool CIdentityCheck::Check(bool showMatch, Audience audience)
{
    IIdentificationService* identification = m_model.GetIdentificationService();
    const IdentityAnswer identity = identification ? identification->Ask() : IdentityAnswer::Other;
    // A device that did not answer is no verdict: the next request asks it again.
    m_state = identity == IdentityAnswer::Expected ? State::Match
              : identity == IdentityAnswer::Other  ? State::Mismatch
                                                   : State::NotChecked;

    // A device that does not answer fails every request, and each window says so: the user hears it from here once,
    // and whenever they ask for the identity themselves.
    bool show = showMatch;
    if (identity == IdentityAnswer::Expected) {
        m_shown = Shown::Nothing;
    } else {
        const Shown failure = identity == IdentityAnswer::Other ? Shown::Mismatch : Shown::NoAnswer;
        const bool toldAlready = m_shown.exchange(failure) == failure;
        show = audience == Audience::Asked || !toldAlready ||
               (audience == Audience::User && identity == IdentityAnswer::Other);
    }

    if (show) {
        TraceFailures({}, [&] {
            const CLanguageSupport& texts = GetLanguageSupport();
            const wchar_t* text = identity == IdentityAnswer::Expected ? L"DTMCOREIMPL_DEVICE_IDENTITY_DLG_OK_MSG"
                                  : identity == IdentityAnswer::Other  ? L"DTMCOREIMPL_DEVICE_IDENTITY_DLG_ERROR_MSG"
                                                                       : L"DTMCOMMERR";
            CUserDialog(m_frame).ShowDialog(
                identity == IdentityAnswer::Expected ? MessageType::Information : MessageType::Stop,
                texts.GetText(L"DTMCOREIMPL_DEVICE_IDENTITY_DLG_TITLE"), texts.GetText(text));
        });
    }
    return identity == IdentityAnswer::Expected;
}
