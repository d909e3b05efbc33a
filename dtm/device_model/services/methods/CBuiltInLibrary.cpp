#include "dtm/device_model/services/methods/CBuiltInLibrary.h"

#include "common/CConversions.h"
#include "dtm/device_model/parameters/CParameterBase.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/device_model/services/methods/CBuiltInEmbedVarBase.h"
#include "dtm/device_model/services/methods/CBuiltInMasks.h"
#include "dtm/device_model/services/methods/CMethodEnvironment.h"
#include "dtm/device_model/services/methods/ILocalVariableAccess.h"
#include "dtm/device_model/services/methods/MethodExceptions.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/IUINotifier.h"

namespace {

using Buttons = CMethodPage::Buttons;

std::wstring Countdown(const std::wstring& message, unsigned seconds)
{
    return message + L"\nDelay for " + std::to_wstring(seconds) + L" s";
}

std::vector<std::wstring> SplitOptions(const std::wstring& options)
{
    std::vector<std::wstring> pieces;
    for (std::size_t start = options.find_first_not_of(L';'); start != options.npos;) {
        const std::size_t end = options.find(L';', start);
        pieces.push_back(options.substr(start, end - start));
        start = options.find_first_not_of(L';', end);
    }
    return pieces;
}

} // namespace

CBuiltInLibrary::CBuiltInLibrary(std::wstring title, CMethodEnvironment& environment)
    : m_title(std::move(title)), m_environment(environment)
{
}

void CBuiltInLibrary::Acknowledge(const std::wstring& message, Identifiers identifiers)
{
    ShowMessage(Expand(message, identifiers), Buttons::OkCancel);
}

void CBuiltInLibrary::PutMessage(const std::wstring& message, Identifiers identifiers)
{
    ShowMessage(Expand(message, identifiers), Buttons::Ok);
}

void CBuiltInLibrary::Info(const std::wstring& message)
{
    ShowMessage(message, Buttons::None);
}

void CBuiltInLibrary::Delay(unsigned seconds, const std::wstring& message, Identifiers identifiers)
{
    CMethodPage page(m_title);
    page.AddFittedMessage(Countdown(Expand(message, identifiers), seconds));
    // An answer that arrives meanwhile becomes the page that the countdown goes on with, and does nothing more.
    m_environment.Signal([&] { m_takesAnswers = true; });
    try {
        Show(page);
        while (seconds > 0) {
            m_environment.Pause(std::chrono::seconds(1));
            if (--seconds > 0) {
                if (const std::optional<std::wstring> answer = FetchAnswer())
                    page.TakeAnswer(*answer);
                page.SetMessage(Countdown(Expand(message, identifiers), seconds));
                Show(page);
            }
        }
    } catch (...) {
        FetchAnswer(false);
        throw;
    }
    FetchAnswer(false);
}

void CBuiltInLibrary::DelayTime(unsigned seconds)
{
    CMethodPage page(m_title);
    page.AddFittedMessage(Countdown({}, seconds));
    Show(page);
    m_environment.Pause(std::chrono::seconds(seconds));
}

CBuiltInLibrary::ValueResult CBuiltInLibrary::GetDevVarValue(const std::wstring& prompt, Identifiers identifiers,
                                                             CParameterBase& parameter)
{
    CMethodPage page(m_title);
    page.AddPrompt(Expand(prompt, identifiers), true);
    page.AddParameter(parameter, m_environment.GetParameters());
    return AskValue(page, &parameter);
}

CBuiltInLibrary::ValueResult CBuiltInLibrary::GetParameterValue(CParameterBase& parameter)
{
    CMethodPage page(m_title);
    page.AddParameter(parameter, m_environment.GetParameters());
    return AskValue(page, &parameter);
}

CBuiltInLibrary::ValueResult CBuiltInLibrary::GetLocalVarValue(const std::wstring& prompt, Identifiers identifiers,
                                                               const std::wstring& name)
{
    CParameterBase* variable = m_locals ? m_locals->GetLocalVariable(name) : nullptr;
    CMethodPage page(m_title);
    page.AddPrompt(Expand(prompt, identifiers), false);
    page.AddVariable(name, variable, m_environment.GetParameters());
    return AskValue(page, variable);
}

unsigned CBuiltInLibrary::SelectFromList(const std::wstring& prompt, Identifiers identifiers,
                                         const std::wstring& options)
{
    CMethodPage page(m_title);
    page.AddSelection(Expand(prompt, identifiers), SplitOptions(options));
    return CConversions::to_uint(Ask(page));
}

bool CBuiltInLibrary::GetDictionaryString(const std::wstring& key, std::wstring& text, std::size_t maxLength)
{
    text = Translate(key).substr(0, maxLength);
    return GetLanguageSupport().HasText(key);
}

bool CBuiltInLibrary::GetDictionaryString(const std::wstring& key, std::span<char> buffer)
{
    if (!buffer.empty())
        buffer[CStringUtilities::ToAnsi(Translate(key)).copy(buffer.data(), buffer.size() - 1)] = '\0';
    return GetLanguageSupport().HasText(key);
}

// Only the text changes threads: a document belongs to the apartment that parsed it.
void CBuiltInLibrary::Response(const std::wstring& answer)
{
    m_environment.Signal([&] {
        if (!m_takesAnswers)
            return;
        GetXMLLoader().LoadFromString(answer);
        m_answer = answer;
    });
}

void CBuiltInLibrary::Cancel()
{
    m_environment.Signal([&] { m_cancelled = true; });
}

void CBuiltInLibrary::ClearCancel()
{
    m_environment.Signal([&] { m_cancelled = false; });
}

CBuiltInMasks CBuiltInLibrary::GetMasks() const
{
    return m_masks ? *m_masks : CBuiltInMasks();
}

void CBuiltInLibrary::ShowMessage(const std::wstring& text, Buttons buttons)
{
    CMethodPage page(m_title);
    page.AddMessage(text);
    if (buttons == Buttons::None)
        Show(page);
    else
        Ask(page, buttons);
}

std::wstring CBuiltInLibrary::Expand(const std::wstring& text, Identifiers identifiers) const
{
    return CBuiltInEmbedVarBase(m_environment.GetParameters(), m_locals, identifiers).ExpandMessage(text);
}

void CBuiltInLibrary::Show(const CMethodPage& page)
{
    m_environment.GetUserInterfaces().NotifyAll(Notification::MethodPage, page.GetPageXml());
}

std::wstring CBuiltInLibrary::Ask(CMethodPage& page, Buttons buttons)
{
    page.AddButtons(buttons);
    m_environment.Signal([&] { m_takesAnswers = true; });
    try {
        Show(page);
        m_environment.WaitUntil([&] { return m_answer || m_cancelled; });
    } catch (...) {
        StopWaiting();
        throw;
    }

    const std::optional<std::wstring> text = StopWaiting();
    if (!text)
        throw cancel_exception();
    const xml::Document answer = GetXMLLoader().LoadFromString(*text);
    if (answer.TextAt(L"//@clicked") == L"cancel")
        throw cancel_exception();
    return answer.TextAt(L"//Response/Value/@value");
}

// An answer counts before a cancel, which then stays for the next page.
std::optional<std::wstring> CBuiltInLibrary::StopWaiting()
{
    std::optional<std::wstring> answer;
    m_environment.Signal([&] {
        m_takesAnswers = false;
        answer.swap(m_answer);
        if (!answer)
            m_cancelled = false;
    });
    return answer;
}

// A delay leaves a cancel alone: it is for the next page that waits.
std::optional<std::wstring> CBuiltInLibrary::FetchAnswer(bool goOnTaking)
{
    std::optional<std::wstring> answer;
    m_environment.Signal([&] {
        m_takesAnswers = goOnTaking;
        answer.swap(m_answer);
    });
    return answer;
}

CBuiltInLibrary::ValueResult CBuiltInLibrary::AskValue(CMethodPage& page, CParameterBase* variable)
{
    const std::wstring value = Ask(page);
    std::wstring reason;
    return variable && variable->SetValueFromText(value, reason) ? ValueResult::Stored : ValueResult::NotStored;
}
